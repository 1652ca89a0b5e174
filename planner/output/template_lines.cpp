#include "planner/output/template_lines.h"

#include "planner/data/program.h"
#include "planner/output/block_directives.h"
#include "planner/output/field_placeholders.h"
#include "planner/output/report_context.h"
#include "platform/ui/list_control.h"

namespace planner {

namespace {

bool Starts(std::string_view line, std::string_view head) {
    return line.substr(0, head.size()) == head;
}

void Directive(Report_Context& cx, const std::string& line, std::int16_t flag) {
    if (line == "!INFLT") return Dir_INFLT(cx, flag);
    if (line == "!PBR") return Dir_PBR(cx, flag);
    if (line == "!WARN") return Dir_WARN(cx, flag);
    if (line == "!NOTES") return Dir_NOTES(cx, flag);
    if (line == "!VIA") return Dir_VIA(cx, flag);
    if (line == "!PROF") return Dir_PROF(cx, flag);
    // The waypoint log ("!AWY...") and the waypoint and wind list ("!ICAO...") are row
    // templates; their sections are not written yet, so such a line gives nothing for now.
    if (Starts(line, "!AWY") || Starts(line, "!ICAO")) return;
    if (line == "!SYS") return Dir_SYS(cx);
    // Any other "!" line is no directive and writes nothing.
}

} // namespace

void OUT_Add(Report_Context& cx, const std::string& line, std::int16_t flag) {
    ui::ListBox* l = flag == -1 ? cx.rep().Lst_OS : cx.rep().Lst_OUT;
    if (l) l->AddItem(line);
}

bool FLP_Line(Report_Context& cx, std::string& line, std::int16_t flag) {
    if (line.empty()) {
        OUT_Add(cx, line, flag);
        return true;
    }
    if (line.front() == '!') {
        Directive(cx, line, flag);
        return true;
    }
    if (!Fill_Fields(cx, line)) return false;
    if (line.back() == '<') line.pop_back();
    OUT_Add(cx, line, flag);
    return true;
}

std::int16_t FF_Check(const Report_Context& cx, std::string_view key) {
    const std::string file = std::string(kReportFolder) + "FF.CFG";
    if (!cx.prg.install().file_exists(file)) return 0;
    const auto lines = cx.prg.install().read_lines(file);
    if (!lines) return 0;
    for (const std::string& l : lines->lines)
        if (l.find(key) != std::string::npos) return !l.empty() && l.back() == '!' ? -1 : 0;
    return 0;
}

} // namespace planner
