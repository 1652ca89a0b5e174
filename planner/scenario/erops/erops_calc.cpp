/*
 * Runs the whole STOPS/EROPS analysis and turns each critical point into list rows. EROPS_Calc
 * prepares the time lines and the headings, then the scan calls Erops_Result_Output for each point
 * it finds. The time lines are completed last, because the points write fields into them during
 * the scan. The steps share the lists of Frm_DBG and ero_fuel.
 */
#include "planner/scenario/erops/erops_calc.h"

#include <string>

#include "planner/data/frm_dbg.h"
#include "planner/data/program.h"
#include "planner/engine/calc_context.h"
#include "planner/engine/calc_error.h"
#include "planner/engine/command/calc_io.h"
#include "planner/engine/command/calc_neighbours.h"
#include "planner/scenario/erops/erops_point.h"
#include "planner/scenario/erops/erops_times.h"
#include "platform/ui/list_control.h"
#include "shared/numbers/format.h"
#include "shared/text/columns.h"

namespace planner {

std::string Range_Warning_Row(const std::string& status, double dist, const std::string& leg_row,
                              const std::string& behind, const std::string& ahead) {
    if (status != "O" && status != "R") return "";
    // With status "O", dist 412.3, waypoint ABCDE and airports EINN and CYQX the row reads "OUT OF
    // STOPS RANGE AT D412 ABCDE / EINN-CYQX".
    return std::string(status == "O" ? "OUT OF STOPS RANGE AT D" : "OUT OF EROPS RANGE AT D") +
           shared::Format(dist, "0") + " " + shared::Fit(shared::Cols(leg_row, 8, 12), 5) + " / " +
           shared::Fit(shared::Cols(behind, 1, 4), 4) + "-" +
           shared::Fit(shared::Cols(ahead, 1, 4), 4);
}

std::string Overlay_Row(const std::string& kind, const std::string& point,
                        const std::string& behind, const std::string& ahead) {
    // Starting from 81 blanks keeps the columns between the fields, such as 5 and 32, blank; the
    // last field ends at column 81.
    std::string row(81, ' ');
    shared::Put_Cols(row, 1, 4, shared::Cols(behind, 1, 4));
    shared::Put_Cols(row, 6, 27, shared::Cols(behind, 50, 71));
    shared::Put_Cols(row, 28, 31, kind);
    shared::Put_Cols(row, 33, 49, point);
    shared::Put_Cols(row, 55, 58, shared::Cols(ahead, 1, 4));
    shared::Put_Cols(row, 60, 81, shared::Cols(ahead, 50, 71));
    return row;
}

void Erops_Result_Output::EROPS_Point(int j, int k, double L, double esad_next, double esad_prev,
                                      double dist, const std::string& point,
                                      const std::string& mode, std::string& status,
                                      const std::string& kind) {
    // Must run before the warning is built: it may turn status "E" into "R", which
    // Range_Warning_Row then reads.
    planner::EROPS_Point(prg_, j, k, L, esad_next, esad_prev, dist, point, mode, status, kind);
    Frm_DBG& dbg = prg_.frm_dbg();
    const std::string& behind = dbg.Lst_ETOP.List(k - 1);
    const std::string& ahead = dbg.Lst_ETOP.List(k);
    const std::string warning =
        Range_Warning_Row(status, dist, dbg.Lst_EWPT.List(j), behind, ahead);
    // The report window's lists are optional: a null pointer drops the row there, while the group
    // in Lst_ETOUT is still written.
    if (!warning.empty() && rep_.Lst_EROWARN) rep_.Lst_EROWARN->AddItem(warning);
    dbg.Lst_ETOUT.AddItem("");
    if (rep_.Lst_EROMAP) rep_.Lst_EROMAP->AddItem(Overlay_Row(kind, point, behind, ahead));
}

bool EROPS_Calc(Calc_Context& cx, CalcNeighbours& nb) {
    Program& prg = cx.prg;
    Frm_DBG& dbg = prg.frm_dbg();
    const ReportControls& rep = nb.report();
    // Taken before the guarded run, since the points raise ero_fuel in place and a failed run
    // needs the earlier value.
    const double ero_fuel_before = prg.fman.ero_fuel;
    Status_Add(nb, "- Calculating EROPS Scenario ...\r\n");
    const bool done = Calc_Guard(cx, [&] {
        Scenario_Time_Lines(prg);
        dbg.Lst_ETOUT.Clear();
        dbg.Lst_ETOUT.AddItem(kEtoutHeading1);
        dbg.Lst_ETOUT.AddItem(kEtoutHeading2);
        dbg.Lst_ETOUT.AddItem(kEtoutRule);
        Erops_Result_Output out(prg, rep);
        EROPS_Scan(cx, out);
        Alternates_Section(prg);
        Complete_Time_Lines(prg);
    });
    if (done) return true;
    // Half an analysis must not pass for a whole one, nor its extra fuel start a recalculation.
    dbg.Lst_ETOUT.Clear();
    dbg.Lst_EROTIMES.Clear();
    Clear_List(rep.Lst_EROWARN);
    Clear_List(rep.Lst_EROMAP);
    prg.fman.ero_fuel = ero_fuel_before;
    return false;
}

} // namespace planner
