// Load_CRT: the cruising-level rules of a country; FLProf_Set: the user's level profile.
#include <utility>
#include <vector>

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loader_util.h"
#include "planner/data/loaders/loaders.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/loaders/rule_files.h"
#include "planner/data/program.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace planner {

namespace {

std::string Rule_File(std::string_view code) {
    return "NAVDB\\CRT\\" + std::string(code) + ".CRT";
}

// A rule-file code names a file in NAVDB\CRT and nothing else.
bool Usable_Code(std::string_view code) {
    return !code.empty() && platform::fs::is_plain_name(std::string(code) + ".CRT");
}

// A rule line holds the lowest track in 1-3, the highest in 5-7 and the level in 12-15; a line
// that ends before its level (a file cut short) would read as a rule for level 0.
bool Rule_Readable(std::string_view rule) {
    const std::string_view trimmed = shared::RTrim(rule);
    if (trimmed.size() < 15) return false;
    for (const auto& [first, last] : {std::pair{1, 3}, std::pair{5, 7}, std::pair{12, 15}}) {
        const std::string_view f = shared::Trim(shared::Cols(trimmed, first, last));
        if (f.empty() || f.find_first_not_of("0123456789") != std::string_view::npos) return false;
    }
    return true;
}

// The rules of a code's file; none when the file is missing; a refusal for a damaged one. A
// file that holds no rule (a header alone, or one line, which the lookup never takes on its
// own) is loaded as it is: the plan then says that its levels went unchecked.
std::optional<Rules> Read_Rules(Program& prg, const std::string& code, std::string& refused) {
    // A missing file fails its read: the read is the test.
    if (!Usable_Code(code)) return std::nullopt;
    const auto lines = Read_Lines(prg, Rule_File(code));
    if (!lines) return std::nullopt;
    Rules r;
    r.head = lines->empty() ? std::string() : lines->front();
    for (std::size_t i = 1; i < lines->size(); ++i) {
        std::string rule = (*lines)[i];
        // Empty lines among the rules carry no range and are left out.
        if (shared::Trim(rule).empty()) continue;
        if (!Rule_Readable(rule)) {
            refused = "File : " + Rule_File(code) + ", line " + std::to_string(i + 1) +
                      " is cut short : Cruising-Level Rules not loaded ..";
            return std::nullopt;
        }
        if (shared::Val(shared::Mid(rule, 1, 4)) == 3600) shared::Put_Cols(rule, 1, 4, "0000");
        r.lines.push_back(std::move(rule));
    }
    return r;
}

// The read of a code's file, kept for the rest of a calculation.
const Rules_Read& Kept_Rules(Loading& ld, const std::string& code) {
    if (const Rules_Read* kept = ld.crt_files.find(code)) return *kept;
    Rules_Read read;
    read.rules = Read_Rules(ld.prg, code, read.refused);
    return ld.crt_files.keep(code, std::move(read));
}

} // namespace

std::optional<std::string> Load_CRT(Loading& ld, std::string& code) {
    Program& prg = ld.prg;
    Frm_DBG& dbg = prg.frm_dbg();
    const Rules_Read* read = &Kept_Rules(ld, code);
    if (!read->refused.empty()) return read->refused;
    if (!read->rules) {
        code = code.size() >= 2 && code[1] == 'O' ? "AO" : "AA";
        read = &Kept_Rules(ld, code);
        if (!read->refused.empty()) return read->refused;
        if (!read->rules) return std::nullopt;
    }
    dbg.Lst_ODD.Clear();
    dbg.Lst_EVEN.Clear();
    prg.fman.crt_head = read->rules->head;
    for (const std::string& rule : read->rules->lines) dbg.Lst_ODD.AddItem(rule);
    ld.crt_files.filled();
    return std::nullopt;
}

void FLProf_Set(Loading& ld) {
    frm_MANAGER& m = ld.prg.frm_manager();
    ui::ComboBox& prof = m.Cbo_FLProf;
    m.Txt_FLProf.Text("");
    const int selected = prof.ListIndex();
    int first = selected;
    if (shared::Trim(shared::Cols(prof.List(0), 14, 16)).empty()) first = 0;
    // With no point selected and a profile already there, the level goes from the first point.
    if (first < 0) first = 0;
    const double level = shared::Val(m.Txt_CruFL.Text());
    for (int i = first; i < prof.ListCount(); ++i) {
        std::string item = prof.List(i);
        if (i == selected) shared::Put_Cols(item, 17, 17, "<");
        if (level == 0)
            shared::Put_Cols(item, 14, 17, "    ");
        else
            shared::Put_Cols(item, 14, 16, shared::Format(level, "000"));
        prof.List(i, std::move(item));
    }
    std::string summary;
    for (int i = 0; i < prof.ListCount(); ++i) {
        const std::string& item = prof.List(i);
        if (shared::Cols(item, 17, 17) != "<") continue;
        summary += " - " + std::string(shared::RTrim(shared::Cols(item, 8, 12))) + "/" +
                   std::string(shared::Cols(item, 14, 16));
    }
    m.Txt_FLProf.Text(summary);
}

} // namespace planner
