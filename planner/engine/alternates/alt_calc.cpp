/*
 * Works out fuel, time and cruise level for each alternate and writes them back into its list row.
 * ALT_Calc picks the method: a stored route is loaded into Lst_Calc and run through the normal
 * passes by ALT_RteCalc, and anything else goes to ALT_DirCalc. Both first search the level table
 * for a cruise level that suits the distance. Results travel through the shared planning state,
 * where the table lookups leave leg_time, leg_fuel and gc_dist, so each must be used before the
 * next lookup overwrites it.
 */
#include "planner/engine/alternates/alt_calc.h"

#include <cmath>

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loaders.h"
#include "planner/data/program.h"
#include "planner/engine/calc_context.h"
#include "planner/engine/calc_error.h"
#include "planner/engine/command/calc_io.h"
#include "planner/engine/command/calc_neighbours.h"
#include "planner/engine/command/main_calc.h"
#include "planner/engine/fuel/fuel_calc.h"
#include "planner/engine/passes/passes.h"
#include "planner/engine/tables/performance.h"
#include "shared/numbers/format.h"
#include "shared/text/columns.h"
#include "shared/time/hhmm.h"

namespace planner {

namespace {

double Floor(double x) {
    return std::floor(x);
}

// The speed of the direct leg's cruise pieces: the aircraft's second speed, 250 kt at most
// below FL 100.
double Dir_Speed(const MDL_FMAN& s) {
    double v = shared::Cols_Val(s.acft_rec, 100, 102);
    if (v > 250 && s.cru_fl < 100) v = 250;
    return v;
}

// Fuel and time of `dist` NM of cruise at cru_fl from weight index w, into leg_time and
// leg_fuel.
void Dir_Cruise(Calc_Context& cx, double dist, double w) {
    MDL_FMAN& s = cx.prg.fman;
    double v = Dir_Speed(s);
    std::string none;
    Get_CRU(cx, s.cru_fl, w, v, none);
    // v divides both results below, so zero or less is refused.
    if (v <= 0) Calc_Fail("No cruise speed for the direct alternate leg.");
    s.ff_fac = shared::Cols_Val(cx.prg.frm_dbg().Lst_CRU.List(0), 32, 32);
    s.leg_time = dist * 60 / v;
    // leg_fuel on the right is the flow Get_CRU left, and the product replaces it. With a flow of
    // 3000, 50 NM at 250 kt takes 12 minutes and burns 600 before the two factors.
    s.leg_fuel = dist * s.leg_fuel * s.ff_fac * s.bias_fac / v;
}

} // namespace

void ALT_RteCalc(Calc_Context& cx, CalcNeighbours& nb, const std::string& row) {
    MDL_FMAN& s = cx.prg.fman;
    frm_MANAGER& m = cx.prg.frm_manager();
    const ui::ListBox& levels = cx.prg.frm_dbg().Lst_CRU_FL;
    const double D = shared::Cols_Val(row, 6, 10);
    s.cru_fl = Num(m.Txt_CruFL.Text());
    s.trip_time = 0;
    s.trip_fuel = 0;
    double w = Floor(s.pass_wt / s.perf_fac);
    for (int i = 1; i < levels.ListCount(); ++i) {
        double sum = 0;
        s.cru_fl = shared::Cols_Val(levels.List(i), 1, 3);
        Get_DEC(cx, s.cru_fl);
        if (s.gc_dist > D / 4) {
            // Scales the level down so that the descent takes about a quarter of the distance,
            // rounded down to ten levels. With D 100, level 200 and a descent of 50 NM, 100 * 200
            // / 50 / 40 is 10, which gives FL 100.
            s.cru_fl = Floor(D * s.cru_fl / s.gc_dist / 40) * 10;
            break;
        }
        sum += s.gc_dist;
        w += Floor(s.leg_fuel / s.wab_fac);
        Get_CLI(cx, s.cru_fl, shared::Cols_Val(row, 144, 148) / 100, w, "0");
        sum += s.gc_dist;
        // From FL 100 up, climb and descent may fill only about half the distance. With D 200, 70
        // NM for both gives 170 and the search goes on, while 90 NM gives 210 and stops it. The
        // level that stops the search is the one kept.
        sum = s.cru_fl < 100 ? sum + 30 : 2 * sum + 30;
        if (sum > D) break;
    }
    s.alt_fl = s.cru_fl;
    s.pass_first = 1;
    DES_Calc(cx);
    Hold_Flow(cx);
    // Contingency fuel divided by the holding flow gives its time; a zero flow gives 0 instead of
    // a division by zero.
    s.cont_time = s.hold_fuel != 0 ? s.cont_fuel / s.hold_fuel : 0;
    s.tow = s.pass_wt;
    s.req_res = s.fix_fuel + s.fres_fuel;
    s.pass_last = static_cast<std::int16_t>(s.tod_idx - 1);
    std::uint8_t kind = kAltRoute;
    Fuel_Calc(cx, nb, kind);
    s.alt_fl = 0;
}

void ALT_DirCalc(Calc_Context& cx, double start_level, double distance) {
    MDL_FMAN& s = cx.prg.fman;
    const ui::ListBox& levels = cx.prg.frm_dbg().Lst_CRU_FL;
    const double E = start_level, D = distance;
    s.trip_time = 0;
    s.cont_fuel = s.cont_min;
    s.trip_fuel = s.cont_fuel;
    s.pass_wt = s.lw;
    double w = Floor(s.pass_wt / s.perf_fac);
    double L = 0;
    for (int i = 1; i < levels.ListCount(); ++i) {
        double sum = 0;
        L = shared::Cols_Val(levels.List(i), 1, 3);
        Get_DEC(cx, L);
        if (s.gc_dist > D / 4) {
            L = Floor(D * L / s.gc_dist / 40) * 10;
            break;
        }
        sum += s.gc_dist;
        w += Floor(s.leg_fuel / s.wab_fac);
        Get_CLI(cx, L, E, w, "");
        sum += s.gc_dist;
        sum = L < 100 ? sum + 50 : 2 * sum + 50;
        // Stricter than the route search: the sum, with its margin of 50, is held against half the
        // distance.
        if (sum > D / 2) break;
    }
    // The search above only chose the level. The flight itself starts again from the landing
    // weight, since the search had raised w.
    s.cru_fl = L;
    s.trip_time = 0;
    s.cont_fuel = s.cont_min;
    s.pass_wt = s.lw;
    w = Floor(s.pass_wt / s.perf_fac);

    Get_DEC(cx, s.cru_fl);
    const double d = s.gc_dist;
    s.trip_fuel = s.cont_fuel + s.leg_fuel;
    s.trip_time = s.leg_time;

    // Cruise is first counted over everything before the descent, climb included, because the
    // climb is looked up with the weight index found at the end of this loop. With D 200 and a
    // descent of 60, the pieces are 50, 50 and 40 NM.
    double rest = D - d;
    while (rest > 0) {
        const double piece = rest > 50 ? 50 : rest;
        rest -= piece;
        Dir_Cruise(cx, piece, w);
        s.trip_time += s.leg_time;
        s.trip_fuel += s.leg_fuel;
        s.pass_wt += s.leg_fuel;
        // Going backwards the aircraft gets heavier, so the next piece needs a new index.
        w = Floor(s.pass_wt / s.perf_fac);
    }

    Get_CLI(cx, s.cru_fl, E, w, "0");
    s.trip_time += s.leg_time;
    s.trip_fuel += s.leg_fuel;
    s.pass_wt += s.leg_fuel;

    // The climb covers c NM that the loop already counted as cruise, so that much cruise is taken
    // out again. With 140 NM counted and a climb of 45, 95 NM of cruise remain.
    const double c = s.gc_dist;
    w = Floor(s.pass_wt / s.perf_fac);
    Dir_Cruise(cx, c, w);
    s.trip_time -= s.leg_time;
    s.trip_fuel -= s.leg_fuel;
    s.pass_wt -= s.leg_fuel;
}

void ALT_Calc(Calc_Context& cx, CalcNeighbours& nb) {
    MDL_FMAN& s = cx.prg.fman;
    frm_MANAGER& m = cx.prg.frm_manager();
    Frm_DBG& dbg = cx.prg.frm_dbg();
    if (!m.Opt_ALTno.Value()) Status_Add(nb, "- Calculating Alternate Airports ...\r\n");
    const bool via = m.Opt_ALT12.Value() && m.Opt_ALT12.Caption().find("via") != std::string::npos;
    // ALT 2 must come before ALT 1: in the "via" case ALT 1 adds the fuel that this loop has just
    // written into columns 12-17 of the ALT 2 row.
    for (const int slot : {kAlt2, kAlt1, kDv1, kDv2}) {
        std::string row = m.Lst_AltApt.List(slot);
        if (row == kNone || row.empty()) continue;
        s.pass_wt = Num(m.Txt_ZFWEXP.Text()) * s.wab_fac + s.req_res;
        if (slot == kAlt1 && via) s.pass_wt += shared::Cols_Val(m.Lst_AltApt.List(kAlt2), 12, 17);
        s.trip_fuel = 0;

        // The two DV slots have no stored route, so they are always flown direct.
        ui::ListBox* stored = slot == kAlt2   ? &dbg.Lst_ALT2
                              : slot == kAlt1 ? &dbg.Lst_ALT1
                                              : nullptr;
        bool by_route = stored && stored->ListCount() > 0;
        if (by_route) {
            cx.frm_Wind->form().Caption(s.wind_title +
                                        (slot == kAlt2 ? " - Alternate 2" : " - Alternate 1"));
            // Lst_Calc is the list the passes work on; its earlier rows are lost here.
            dbg.Lst_Calc.Clear();
            for (int i = 0; i < stored->ListCount(); ++i) dbg.Lst_Calc.AddItem(stored->List(i));
            // A stored route that the route index refuses is flown as a direct leg instead.
            by_route = RTE_Index(cx.ld, 0) >= 0;
        }
        if (by_route) {
            ALT_RteCalc(cx, nb, row);
            // The calculated rows replace the stored ones, so the list keeps the results.
            stored->Clear();
            for (int i = 0; i < dbg.Lst_Calc.ListCount(); ++i)
                stored->AddItem(dbg.Lst_Calc.List(i));
        } else {
            // Columns 124-128 divided by 100 give the start level, so 1500 becomes 15. cru_fl only
            // carries it into the call, which then sets the real cruise level.
            s.cru_fl = shared::Cols_Val(row, 124, 128) / 100;
            ALT_DirCalc(cx, s.cru_fl, shared::Cols_Val(row, 6, 10));
        }

        shared::Put_Cols(row, 12, 17, shared::Format(s.trip_fuel, "000000"));
        double minutes = s.trip_time;
        shared::Put_Cols(row, 19, 23, shared::Min_HHMM(minutes));
        shared::Put_Cols(row, 25, 27, shared::Format(s.cru_fl, "000"));
        m.Lst_AltApt.List(slot, row);
    }
    s.alt_fuel = 0;
}

} // namespace planner
