/*
 * Builds and edits the fixed-column lines of Lst_EROTIMES, which run parallel to Lst_ETOP: line i
 * of one belongs to line i of the other. Scenario_Time_Lines clears the list and so has to come
 * before the rest. Put_Time_Field then overwrites single fields in place, and Complete_Time_Lines
 * fills those still blank, so it belongs after the last such write. Alternates_Section appends its
 * lines at the end, which keeps the shared indexes intact.
 */
#include "planner/scenario/erops/erops_times.h"

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/program.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/time/hhmm.h"

namespace planner {

namespace {

// These 38 characters follow the 10 of the scenario line, which puts the dots at columns 23 and
// 31, the dash at 27 and the slash at 42.
constexpr const char* kTimeFields = "        :   .   -   .          /      ";
// These follow a 4-character ICAO, so the dots and the dash stand in the same columns 23, 31 and
// 27 as in the scenario lines.
constexpr const char* kAlternateFields = "                  .   -   .  ";

std::string Hhmm(double minutes) {
    return shared::Min_HHMM(minutes);
}

bool Blank(std::string_view line, int first, int last) {
    return shared::Cols(line, first, last).find_first_not_of(' ') == std::string_view::npos;
}

// Two hours on from (or back from, `hours` -2) the time at columns first..first+4, as "HH.MM".
std::string Shifted(std::string_view line, int first, int hours) {
    // Only the hour is calculated; the separator and minutes are copied. "23.15" shifted by 2
    // gives 25, less 24, so "01.15"; "01.15" shifted by -2 gives -1, plus 24, so "23.15". One
    // correction is enough for shifts of less than a day.
    double h = shared::Cols_Val(line, first, first + 1) + hours;
    if (h > 23) h -= 24;
    if (h < 0) h += 24;
    return shared::Format(h, "00") + std::string(shared::Cols(line, first + 2, first + 4));
}

} // namespace

std::string New_Time_Line(std::string_view scenario_line) {
    return shared::Fit(scenario_line, 10) + kTimeFields;
}

void Put_Time_Field(Program& prg, int index, int first, int last, std::string_view text) {
    ui::ListBox& times = prg.frm_dbg().Lst_EROTIMES;
    if (index < 0 || index >= times.ListCount()) return;
    std::string line = times.List(index);
    shared::Put_Cols(line, first, last, text);
    // The line was edited as a copy, so it has to be stored back into the list.
    times.List(index, line);
}

void Scenario_Time_Lines(Program& prg) {
    Frm_DBG& dbg = prg.frm_dbg();
    const ui::ListBox& etop = dbg.Lst_ETOP;
    dbg.Lst_EROTIMES.Clear();
    const int last = etop.ListCount() - 1;
    for (int k = 0; k <= last; ++k) {
        std::string line = New_Time_Line(etop.List(k));
        if (k == 0) {
            // The take-off field holds minutes, which are added to dep_min before the conversion
            // to a clock time.
            const std::string off =
                Hhmm(prg.fman.dep_min + shared::Val(prg.frm_manager().Txt_Toff.Text()));
            shared::Put_Cols(line, 13, 17, off);
            shared::Put_Cols(line, 21, 25, off);
            shared::Put_Cols(line, 36, 38, "DEP");
        }
        // Tested separately from the first line, so a scenario of one line carries both "DEP" and
        // "DEST".
        if (k == last) shared::Put_Cols(line, 44, 47, "DEST");
        dbg.Lst_EROTIMES.AddItem(line);
    }
}

void Alternates_Section(Program& prg) {
    const frm_MANAGER& m = prg.frm_manager();
    if (m.Opt_ALTno.Value()) return;
    ui::ListBox& times = prg.frm_dbg().Lst_EROTIMES;
    times.AddItem("");
    times.AddItem("ALTERNATES");
    const double taxi = shared::Val(m.Txt_Toff.Text());
    const double arrival = prg.fman.dep_min + prg.fman.trip_time;
    for (int i = 0; i < m.Lst_AltApt.ListCount(); ++i) {
        const std::string& row = m.Lst_AltApt.List(i);
        // An unfilled alternate slot holds kNone and gets no line.
        if (shared::Cols(row, 1, 5) == kNone) continue;
        const double a = shared::HHMM_Min(shared::Cols(row, 19, 23));
        std::string line = shared::Fit(row, 4) + kAlternateFields;
        // With an arrival at minute 600, 45 minutes to the alternate and 10 of taxi, the window
        // runs from 600 + 45 - 60 = 585 to 600 + 10 + 45 + 60 = 715.
        shared::Put_Cols(line, 21, 25, Hhmm(arrival + a - 60));
        shared::Put_Cols(line, 29, 33, Hhmm(arrival + taxi + a + 60));
        times.AddItem(line);
    }
}

void Complete_Time_Lines(Program& prg) {
    Frm_DBG& dbg = prg.frm_dbg();
    for (int i = 0; i < dbg.Lst_ETOP.ListCount(); ++i) {
        if (dbg.Lst_ETOP.List(i).size() < 44) break;
        std::string line = dbg.Lst_EROTIMES.List(i);
        if (line.empty()) continue;
        // The filler is five characters wide, so it also covers the field's last column.
        if (Blank(line, 13, 14)) shared::Put_Cols(line, 13, 17, "N.C. ");
        // The "." of an unwritten time stands in the fresh line, so a field counts as written by
        // its hour digits.
        if (!Blank(line, 21, 22) && Blank(line, 29, 30))
            shared::Put_Cols(line, 29, 33, Shifted(line, 21, 2));
        // At most one of the two shifts applies to a line. When neither end of the window is
        // known, both fields keep their bare dots.
        if (Blank(line, 21, 22) && !Blank(line, 29, 30))
            shared::Put_Cols(line, 21, 25, Shifted(line, 29, -2));
        if (Blank(line, 36, 40)) shared::Put_Cols(line, 36, 40, "N.C. ");
        if (Blank(line, 44, 48)) shared::Put_Cols(line, 44, 48, "N.C. ");
        dbg.Lst_EROTIMES.List(i, line);
    }
}

} // namespace planner
