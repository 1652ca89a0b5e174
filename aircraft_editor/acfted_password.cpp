// frm_ACFTED: the password question of a protected aircraft, for every command that reads or
// replaces it: OPEN, DELETE and an IMPORT over it.
#include <memory>
#include <set>

#include "aircraft_editor/frm_acfted.h"
#include "aircraft_editor/program.h"
#include "platform/text/compare.h"
#include "platform/ui/host.h"
#include "platform/ui/types.h"
#include "shared/aircraft/aircraft_paths.h"
#include "shared/text/trim.h"

namespace aircraft_editor {

std::optional<std::string> frm_ACFTED::Password_Answer(const std::optional<std::string>& typed) {
    if (!typed) return std::nullopt;
    // One rule for setting and asking: the author record keeps the password without
    // surrounding blanks.
    const std::string answer(shared::Trim(*typed));
    if (answer.size() > kPasswordLength) {
        host().MsgBox("PASSWORD to long :  Max. Length = " + std::to_string(kPasswordLength) +
                          " !   ",
                      ui::vbCritical, "STRING TO LONG!");
        return std::nullopt;
    }
    return platform::text::to_upper(answer);
}

bool frm_ACFTED::Passwords_Given(const std::vector<std::string>& passwords) {
    for (const std::string& password : passwords) {
        const std::optional<std::string> typed = host().masked_input_box(
            "This aircraft is protected by encoding!    \r\rInput the Password please !",
            "USER PASSWORD..", "");
        const std::optional<std::string> answer = Password_Answer(typed.value_or(""));
        if (!answer) return false;
        if (*answer != password) {
            host().MsgBox("Invalid Password!    ", ui::vbCritical, "PROTECTION");
            return false;
        }
    }
    return true;
}

bool frm_ACFTED::Aircraft_Password_Given(const std::string& id) {
    return Passwords_Given(aircraft::Read_Passwords(prg_.installation(), id));
}

shared::container::BeforeFile
frm_ACFTED::Import_Password_Check(std::shared_ptr<std::vector<std::string>> given) {
    // Each aircraft the import replaces is asked for once; which one is judged on the file the
    // entry resolves to, however it is spelled.
    auto asked = std::make_shared<std::set<std::string>>();
    return [this, asked, given](const std::string&, const std::string& target) {
        const std::optional<std::string> id = aircraft::Aircraft_Of_Path(target);
        if (!id) return true;
        const std::string key = platform::text::to_upper(*id);
        if (asked->count(key) > 0) return true;
        const std::vector<std::string> passwords =
            aircraft::Read_Passwords(prg_.installation(), *id);
        if (!Passwords_Given(passwords)) return false;
        asked->insert(key);
        given->insert(given->end(), passwords.begin(), passwords.end());
        return true;
    };
}

} // namespace aircraft_editor
