/*
 * Plans one route from the rows in Lst_MAIN. MAIN_Calc copies them to the working table Lst_Calc,
 * sums the reserves into a landing weight, and takes the cruise level and holding fuel from that
 * weight around its calls to DES_Calc and Fuel_Calc. The steps share their figures through
 * prg.fman, so order matters: Cruise_Level needs pass_wt and Hold_Flow needs lw already set.
 */
#include "planner/engine/command/main_calc.h"

#include <algorithm>
#include <string>

#include "planner/data/calc_row.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loaders.h"
#include "planner/data/program.h"
#include "planner/engine/calc_context.h"
#include "planner/engine/command/calc_io.h"
#include "planner/engine/command/calc_neighbours.h"
#include "planner/engine/fuel/fuel_calc.h"
#include "planner/engine/inflight/inflt_setup.h"
#include "planner/engine/passes/passes.h"
#include "platform/ui/menu.h"
#include "shared/geo/great_circle.h"
#include "shared/text/columns.h"

namespace planner {

// Uses the last row whose weight does not exceed the landing weight, so rows must ascend by
// weight. With weights 100, 120 and 140 and a landing weight of 130, the 120 row counts; a flow of
// 2400, f of 5 and fuel_fac of 1 then give 200. Row 1 is taken beforehand to cover a weight below
// the whole table.
void Hold_Flow(Calc_Context& cx) {
    MDL_FMAN& s = cx.prg.fman;
    const ui::ListBox& hld = cx.prg.frm_dbg().Lst_HLD;
    const double f = shared::Cols_Val(hld.List(0), 32, 32);
    s.hold_fuel = s.fuel_fac * shared::Cols_Val(hld.List(1), 25, 30) * f / 60;
    for (int r = 1; r < hld.ListCount(); ++r) {
        const std::string& row = hld.List(r);
        if (shared::Cols_Val(row, 9, 14) > s.lw / s.wab_fac) break;
        s.hold_fuel = s.fuel_fac * shared::Cols_Val(row, 25, 30) * f / 60;
    }
}

// The first row able to carry the weight gives the level, which replaces the entered one unless
// Chk_SelFL is checked. If no row is heavy enough, or perf_fac is 0, the entered level stays.
void Cruise_Level(Calc_Context& cx) {
    MDL_FMAN& s = cx.prg.fman;
    frm_MANAGER& m = cx.prg.frm_manager();
    const ui::ListBox& fls = cx.prg.frm_dbg().Lst_FLTLVL;
    s.cru_fl = Num(m.Txt_CruFL.Text());
    if (s.cru_fl == 0) s.cru_fl = shared::Cols_Val(fls.List(0), 1, 6);
    if (s.perf_fac == 0) return;
    // The fraction is dropped so that 61000.9 still matches a row of 61000.
    const double w = static_cast<double>(static_cast<long long>(s.pass_wt / s.perf_fac));
    double table_level = 0;
    for (int r = 0; r < fls.ListCount(); ++r)
        if (shared::Cols_Val(fls.List(r), 1, 6) >= w) {
            table_level = shared::Cols_Val(fls.List(r), 25, 30);
            break;
        }
    if (table_level > 0 && m.Chk_SelFL.Value() != ui::vbChecked) s.cru_fl = table_level;
}

void GC_Percent(Program& prg) {
    MDL_FMAN& s = prg.fman;
    const frm_MANAGER& m = prg.frm_manager();
    std::string from(shared::Cols(m.Lbl_DEPAPT.Caption(), 50, 71));
    // Starting again from the full route distance keeps repeated calls from subtracting the flown
    // legs twice.
    if (s.rte_dist > 0) s.gnd_dist = s.rte_dist;
    const ui::ListBox& rows = prg.frm_dbg().Lst_Calc;
    const int start = static_cast<int>(s.pbr_row);
    if (Inflight_Mode(prg) && start < rows.ListCount() && s.rte_dist > 0) {
        from = std::string(get(rows.List(start), calc::Position));
        for (int i = 0; i <= start; ++i) s.gnd_dist -= get_val(rows.List(i), calc::LegDist);
    }
    const std::string pair = from + std::string(shared::Cols(m.Lbl_DESAPT.Caption(), 50, 71));
    // Two positions of 22 columns make 44; with another length the distance is 0 and the
    // percentage stays 100. A ground distance of 1050 over 1000 gives 105.
    s.gc_dist = pair.size() == 44 ? shared::GC_Calc(pair) : 0;
    s.gc_pct = 100;
    if (s.gc_dist != 0) s.gc_pct = s.gnd_dist * 100 / s.gc_dist;
}

void MAIN_Calc(Calc_Context& cx, CalcNeighbours& nb) {
    MDL_FMAN& s = cx.prg.fman;
    frm_MANAGER& m = cx.prg.frm_manager();
    Frm_DBG& dbg = cx.prg.frm_dbg();
    const bool rr20 = nb.mnu_REGPref().Checked();

    dbg.Lst_Calc.Clear();
    for (int i = 0; i < dbg.Lst_MAIN.ListCount(); ++i) dbg.Lst_Calc.AddItem(dbg.Lst_MAIN.List(i));
    RTE_Index(cx.ld, 0);
    // The index sums the whole route; an in-flight plan flies the legs from its start point.
    if (Inflight_Mode(cx.prg)) GC_Percent(cx.prg);

    const std::string& alt1 = m.Lst_AltApt.List(kAlt1);
    const std::string& alt2 = m.Lst_AltApt.List(kAlt2);
    // Bits 1 and 2 mark which alternates exist, 4 and 8 which ones the fuel is planned for. Both
    // present with the second needing more fuel gives 1 + 2 + 8 = 11.
    s.alt_bits = 0;
    if (alt1 != kNone) s.alt_bits += 1;
    if (alt2 != kNone) s.alt_bits += 2;
    const double fuel1 = shared::Cols_Val(alt1, 12, 17);
    const double fuel2 = shared::Cols_Val(alt2, 12, 17);
    if (m.Opt_ALTno.Value()) {
        // Without an alternate, a quarter of the first holding row's flow stands in: 600 for a
        // flow of 2400 at fuel_fac 1.
        s.alt_fuel = s.fuel_fac * shared::Cols_Val(dbg.Lst_HLD.List(1), 25, 30) / 4;
    } else if (m.Opt_ALT1.Value()) {
        s.alt_bits += 4;
        s.alt_fuel = fuel1;
    } else if (m.Opt_ALT2.Value()) {
        s.alt_bits += 8;
        s.alt_fuel = fuel2;
    } else if (m.Opt_ALT12.Caption().find("via") != std::string::npos) {
        s.alt_bits += 12;
        s.alt_fuel = fuel1 + fuel2;
    } else {
        s.alt_fuel = fuel1;
        if (fuel2 > fuel1) {
            s.alt_fuel = fuel2;
            s.alt_bits += 8;
        } else {
            s.alt_bits += 4;
        }
    }

    // Stage 1 plans with pbr_fuel as the contingency and counts no alternate fuel.
    if (s.pbr_stage == 1) {
        s.cont_fuel = s.pbr_fuel;
        s.req_res = s.fix_fuel + s.fres_fuel + s.cont_fuel;
    } else {
        s.req_res = s.fix_fuel + s.fres_fuel + s.alt_fuel + s.cont_fuel;
    }
    s.lw = s.wab_fac * Num(m.Txt_ZFWEXP.Text()) + s.req_res;
    s.pass_wt = s.lw;

    Cruise_Level(cx);

    Status_Add(nb, "- Calculating Route ...\r\n");

    // Profile entries pair with route rows by index; a blank entry leaves the row's own level.
    for (int i = 0; i < m.Cbo_FLProf.ListCount() && i < dbg.Lst_Calc.ListCount(); ++i) {
        const std::string planned(shared::Cols(m.Cbo_FLProf.List(i), 14, 16));
        if (planned == "   ") continue;
        std::string row = dbg.Lst_Calc.List(i);
        put(row, calc::PlannedLevel, planned);
        dbg.Lst_Calc.List(i, std::move(row));
    }

    DES_Calc(cx);
    Hold_Flow(cx);

    if (s.ifl_fuel > 0) {
        // The dialog that held the actual zero-fuel weight is gone by now; its OK kept the
        // figure in ifl_zfw.
        const double zfw = s.ifl_zfw > 0 ? s.wab_fac * s.ifl_zfw : s.lw - s.req_res;
        s.lw = zfw + s.req_res;
        // The weight on board now: the reserve is part of the fuel, not added to it.
        s.tow = zfw + s.ifl_fuel;
    } else {
        s.tow = s.pass_wt;
    }

    if (s.pbr_stage == 1) {
        s.cont_fuel = s.pbr_fuel;
        s.req_res = s.fix_fuel + s.fres_fuel + s.cont_fuel;
    } else {
        Cont_Rule(cx, rr20);
        // Stage 1 took the other branch, so alternate fuel is added in stage 0 only.
        s.req_res = s.fix_fuel + s.fres_fuel + s.cont_fuel + (s.pbr_stage < 2 ? s.alt_fuel : 0);
    }

    std::uint8_t kind = kMainRoute;
    Fuel_Calc(cx, nb, kind);
    // The in-flight branch may have changed lw since the first call, so the weight row is chosen
    // again.
    Hold_Flow(cx);
    // What the last pass found wrong with the cruise table joins the plan's warnings.
    if (ui::ListBox* warn = nb.report().Lst_WARN)
        for (const std::string& w : cx.table_warnings) {
            // One calculation can pass here several times, so a warning already listed is not
            // added twice.
            const auto& rows = warn->rows();
            if (std::none_of(rows.begin(), rows.end(),
                             [&w](const ui::ListRow& r) { return r.text == w; }))
                warn->AddItem(w);
        }

    // Stage 2 keeps just the rows up to pbr_row, and leaves Lst_MAIN and main_trip_time as the
    // previous pass set them.
    if (s.pbr_stage == 2) {
        dbg.Lst_PBR.Clear();
        for (int i = 0; i <= static_cast<int>(s.pbr_row) && i < dbg.Lst_Calc.ListCount(); ++i)
            dbg.Lst_PBR.AddItem(dbg.Lst_Calc.List(i));
    } else {
        dbg.Lst_MAIN.Clear();
        for (int i = 0; i < dbg.Lst_Calc.ListCount(); ++i)
            dbg.Lst_MAIN.AddItem(dbg.Lst_Calc.List(i));
        s.main_trip_time = s.trip_time;
    }
}

} // namespace planner
