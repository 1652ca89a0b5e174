// The report kinds composed into Txt_OUT, the caption dispatch that chooses among them, and the
// switch between the text view and the map view.
#include <algorithm>
#include <string>

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/program.h"
#include "planner/data/report_banner.h"
#include "planner/scenario/frm_report.h"
#include "platform/text/lines.h"
#include "shared/numbers/val.h"
#include "shared/time/hhmm.h"

namespace planner {

namespace {

// Builds the report texts and keeps the window's view in step with them. Each builder that
// composes a text here returns at once when its source list is empty, leaving caption, text and
// view as they were. Otherwise it sets the caption, collects the rows in a local string, fills
// Txt_OUT and calls CMD_SWITCH(0) to bring the text forward. The caption is thus the record of
// which report is shown, and Caption_Dispatch reads it back to build the same one again.
constexpr std::size_t kRemarkShown = 75, kNameShown = 15, kEropsRow = 79, kTimesRow = 70;

// Writes `name` (at most 15 characters) over the row from the 7th character counted from the
// first `marker`; the row never grows.
void Put_Name(std::string& row, const char* marker, const std::string& name) {
    const auto at = row.find(marker);
    if (at == std::string::npos) return;
    // The offset is the same for both markers: "DISP:" found at 10 puts the name at 16 to 30. A
    // shorter name leaves the rest of those characters as they stood.
    const std::size_t from = at + 6;
    const std::size_t n = std::min(name.size(), kNameShown);
    for (std::size_t k = 0; k < n && from + k < row.size(); ++k) row[from + k] = name[k];
}

std::string Text_Of(const ui::TextBox& box) {
    return box.Text();
}

} // namespace

// A row with neither marker comes back unchanged, so every row of the plan can be passed through
// here.
std::string Frm_REPORT::Named_Row(std::string row) const {
    Put_Name(row, "DISP:", Txt_Disp.Text());
    Put_Name(row, "PIC:", Txt_Pilot.Text());
    return row;
}

// Adds one blank line and then a line for each remark that is filled in; with both empty not even
// the blank line is added. The cut to 75 characters does not count the "REM: " prefix.
void Frm_REPORT::Remark_Lines(std::string& text) const {
    const std::string r1 = Text_Of(Txt_Rem1), r2 = Text_Of(Txt_Rem2);
    if (r1.empty() && r2.empty()) return;
    platform::text::append_crlf(text, "");
    for (const std::string* r : {&r1, &r2})
        if (!r->empty()) platform::text::append_crlf(text, "REM: " + r->substr(0, kRemarkShown));
}

void Frm_REPORT::Banner(std::string& text) const {
    if (prg_.fman.info_only == -1) Append_Banner(text);
}

void Frm_REPORT::OS_DO() {
    if (Lst_OS.ListCount() == 0) return;
    Caption(kCaptionShort);
    std::string text;
    for (int i = 0; i < Lst_OS.ListCount(); ++i) {
        platform::text::append_crlf(text, Lst_OS.List(i));
        // The remarks stand directly below the first row, ahead of the rest of the plan.
        if (i == 0) Remark_Lines(text);
    }
    Banner(text);
    Txt_OUT.Text(text);
    CMD_SWITCH(0);
}

void Frm_REPORT::RC_DO() {
    if (Lst_RC.ListCount() == 0) return;
    Caption(kCaptionCompare);
    std::string text;
    for (int i = 0; i < Lst_RC.ListCount(); ++i) platform::text::append_crlf(text, Lst_RC.List(i));
    Banner(text);
    Txt_OUT.Text(text);
    CMD_SWITCH(0);
}

void Frm_REPORT::FLP_DO() {
    if (Lst_OUT.ListCount() == 0) return;
    Caption(kCaptionFlightPlan);
    std::string text;
    for (int i = 0; i < Lst_OUT.ListCount(); ++i) {
        const std::string row = Named_Row(Lst_OUT.List(i)); // the list keeps the template row
        platform::text::append_crlf(text, row);
        // The remarks follow each row that contains CRSM; a plan without such a row shows none.
        if (row.find("CRSM") != std::string::npos) Remark_Lines(text);
    }
    Banner(text);
    Txt_OUT.Text(text);
    CMD_SWITCH(0);
}

void Frm_REPORT::ATC_DO() {
    // The message composer sets the caption and the text itself; the view stays.
    if (links.ICAO_FPL) links.ICAO_FPL();
}

void Frm_REPORT::ETO_DO() {
    const Frm_DBG& dbg = prg_.frm_dbg();
    if (dbg.Lst_ETOUT.ListCount() == 0) return;
    Caption(kCaptionErops);
    // The short plan's first row both opens and closes this report.
    const std::string first = Lst_OS.List(0);
    std::string text;
    for (const std::string& l :
         {first, std::string(), std::string("STOPS/EROPS ANALYSIS RESULTS AND AIRPORT LIST"),
          std::string()})
        platform::text::append_crlf(text, l);
    for (int i = 0; i < dbg.Lst_ETOUT.ListCount(); ++i)
        platform::text::append_crlf(text, dbg.Lst_ETOUT.List(i).substr(0, kEropsRow));
    platform::text::append_crlf(text, "");
    double out = prg_.fman.dep_min;
    // Both times are in minutes: a dep_min of 600 with 15 in Txt_Toff gives 600 for OUT and 615
    // for OFF.
    double off = prg_.fman.dep_min + shared::Val(prg_.frm_manager().Txt_Toff.Text());
    platform::text::append_crlf(text, "SCHEDULED OUT " + shared::Min_HHMM(out) + "  ASSUMED OFF " +
                                          shared::Min_HHMM(off));
    for (int i = 0; i < dbg.Lst_EROTIMES.ListCount(); ++i)
        platform::text::append_crlf(text, dbg.Lst_EROTIMES.List(i).substr(0, kTimesRow));
    platform::text::append_crlf(text, "");
    platform::text::append_crlf(text, first);
    Banner(text);
    Txt_OUT.Text(text);
    CMD_SWITCH(0);
}

void Frm_REPORT::Caption_Dispatch() {
    const std::string& c = Caption();
    // COMPARING may stand anywhere in the caption, while the other kinds need the whole caption to
    // match. Any caption not recognised falls through to the short plan.
    if (c.find("COMPARING") != std::string::npos)
        RC_DO();
    else if (c == kCaptionFlightPlan)
        FLP_DO();
    else if (c == kCaptionAtc)
        ATC_DO();
    else if (c == kCaptionErops)
        ETO_DO();
    else
        OS_DO();
}

// The button's caption is the only record of the view, so Show_Map and Show_Text must go on
// setting it, and only the map's may contain "OUT".
bool Frm_REPORT::Map_View() const {
    return Cmd_MAP.Caption().find("OUT") != std::string::npos;
}

void Frm_REPORT::Show_Map() {
    picMAP.ZOrder(0);
    Cmd_PRT.ToolTipText("Plot actual Map ..");
    Cmd_MAP.Caption("OUT");
}

void Frm_REPORT::Show_Text() {
    Txt_OUT.ZOrder(0);
    Cmd_PRT.ToolTipText("Print actual Output List ..");
    Cmd_MAP.Caption("MAP");
}

// Mode 0 shows the text whatever the view was. Any other mode toggles: from the text to the map,
// and from the map back to the text.
void Frm_REPORT::CMD_SWITCH(int mode) {
    if (!Map_View() && mode != 0)
        Show_Map();
    else
        Show_Text();
}

} // namespace planner
