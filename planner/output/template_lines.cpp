/*
 * Turns one template line at a time into report rows. FLP_Line passes an empty line through, hands
 * a line starting with "!" to Directive and fills the fields of the rest; its own rows go through
 * OUT_Add, which picks the list by the flag. FF_Check is separate: the section writers ask it
 * whether to begin on a new page.
 */
#include "planner/output/template_lines.h"

#include "planner/data/program.h"
#include "planner/output/block_directives.h"
#include "planner/output/field_placeholders.h"
#include "planner/output/report_context.h"
#include "planner/output/waypoint_log.h"
#include "planner/output/wind_list.h"
#include "platform/ui/list_control.h"

namespace planner {

namespace {

bool Starts(std::string_view line, std::string_view head) {
    return line.substr(0, head.size()) == head;
}

// False when the directive's section failed (what it wrote so far stays).
bool Directive(Report_Context& cx, const std::string& line, std::int16_t flag) {
    if (line == "!INFLT")
        Dir_INFLT(cx, flag);
    else if (line == "!PBR")
        Dir_PBR(cx, flag);
    else if (line == "!WARN")
        Dir_WARN(cx, flag);
    else if (line == "!NOTES")
        Dir_NOTES(cx, flag);
    else if (line == "!VIA")
        Dir_VIA(cx, flag);
    else if (line == "!PROF")
        Dir_PROF(cx, flag);
    // The two row templates write into the flight plan whatever the flag.
    else if (Starts(line, "!AWY"))
        return Dir_AWY(cx, line);
    else if (Starts(line, "!ICAO"))
        return Dir_ICAO(cx, line);
    else if (line == "!SYS")
        Dir_SYS(cx);
    // Any other "!" line is no directive and writes nothing.
    return true;
}

} // namespace

void OUT_Add(Report_Context& cx, const std::string& line, std::int16_t flag) {
    // A missing list is no error: the row is dropped.
    ui::ListBox* l = flag == -1 ? cx.rep().Lst_OS : cx.rep().Lst_OUT;
    if (l) l->AddItem(line);
}

bool FLP_Line(Report_Context& cx, std::string& line, std::int16_t flag) {
    if (line.empty()) {
        OUT_Add(cx, line, flag);
        return true;
    }
    if (line.front() == '!') return Directive(cx, line, flag);
    if (!Fill_Fields(cx, line)) return false;
    // One closing "<" goes after the fields are filled, and blanks before it stay: "ABC  <" gives
    // "ABC  ".
    if (line.back() == '<') line.pop_back();
    OUT_Add(cx, line, flag);
    return true;
}

std::int16_t FF_Check(const Report_Context& cx, std::string_view key) {
    const std::string file = std::string(kReportFolder) + "FF.CFG";
    const auto lines = cx.prg.install().read_lines(file);
    if (!lines) return 0;
    // The search ends at the first line holding the key at any place, so a later line ending in
    // "!" has no effect.
    for (const std::string& l : lines->lines)
        if (l.find(key) != std::string::npos) return !l.empty() && l.back() == '!' ? -1 : 0;
    return 0;
}

} // namespace planner
