// The simulator plans' title and description: rebuilt from the six boxes of Txt_PLN_Desc, the
// departure-position choice and the loaded plan's labels, and the boxes' key and focus handlers.
#include "platform/text/compare.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/text/trim.h"
#include "simexport/app/frm_xvk_fs.h"

namespace simexport {

namespace {

constexpr int kEnter = 13;

std::string First4(const std::string& caption) {
    return caption.substr(0, 4);
}

} // namespace

void frm_XVK_FS::Make_PLN_Desc() {
    std::string desc;
    std::string sep = " - ";
    for (int i = 1; i <= 5; ++i) {
        if (i == 1)
            Txt_PLN_Title.Text(Txt_PLN_Desc(1).Text() + " - " + First4(Lbl_DEPAPT.Caption()) +
                               " to " + First4(Lbl_DESAPT.Caption()));
        if (i == 3) desc += "Departure Time ";
        if (i == 4) desc += "Flightlevel ";
        if (i == 5) {
            desc += Lbl_ACFT.Caption() + " - ";
            sep.clear();
        }
        desc += Txt_PLN_Desc(i).Text() + sep;
    }
    if (!Txt_PLN_Desc(6).Text().empty()) desc += " - REM. " + Txt_PLN_Desc(6).Text();
    Txt_PLN_Desc(0).Text(desc);
}

void frm_XVK_FS::Make_PLN_Pos() {
    const int k = Cbo_Pos.ListIndex();
    if (k <= 0) {
        Txt_PLN_Desc(5).Text("at Runway " + Txt_SRWY.Text());
    } else {
        std::string pos = "at " + Cbo_Pos.List(k);
        if (!Txt_Pos.Text().empty()) pos += " " + Txt_Pos.Text();
        Txt_PLN_Desc(5).Text(pos);
    }
    Make_PLN_Desc();
}

void frm_XVK_FS::Cbo_Pos_Click() {
    Make_PLN_Pos();
}

void frm_XVK_FS::Txt_PLN_Desc_KeyDown(int index, int key_code) {
    if (key_code != kEnter) return;
    if (index <= 5)
        Txt_PLN_Desc(index + 1).SetFocus();
    else
        Cmd_FS2K_Pref.SetFocus();
}

void frm_XVK_FS::Txt_PLN_Desc_LostFocus(int index) {
    // Box 0 is the built description itself.
    if (index >= 1 && index <= 6) Make_PLN_Desc();
}

void frm_XVK_FS::Txt_Pos_KeyDown(int key_code) {
    if (key_code == kEnter) Txt_PLN_Desc(1).SetFocus();
}

void frm_XVK_FS::Txt_Pos_LostFocus() {
    if (!Txt_Pos.Text().empty()) {
        const std::string text = platform::text::to_upper(Txt_Pos.Text());
        Txt_Pos.Text(text);
        const std::size_t p = text.find_first_of("0123456789");
        // Without a number the section stands as typed, and nothing is rebuilt.
        if (p == std::string::npos) return;
        if (p > 0)
            Txt_Pos.Text(std::string(shared::Trim(std::string_view(text).substr(0, p))) + " " +
                         shared::Format(shared::Plain_Val(std::string_view(text).substr(p)), "0"));
        else
            Txt_Pos.Text(std::string(shared::Trim(text)));
    }
    Make_PLN_Pos();
}

} // namespace simexport
