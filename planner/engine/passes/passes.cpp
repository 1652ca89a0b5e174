#include "planner/engine/passes/passes.h"

#include <algorithm>
#include <cmath>

#include "planner/data/calc_row.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loaders.h"
#include "planner/data/program.h"
#include "planner/engine/calc_context.h"
#include "planner/engine/calc_error.h"
#include "planner/engine/inflight/pbr_leg.h"
#include "planner/engine/legs/leg_calc.h"
#include "planner/engine/levels/levels.h"
#include "planner/engine/passes/row_numbers.h"
#include "shared/numbers/format.h"
#include "shared/numbers/rounding.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"
#include "shared/time/hhmm.h"
#include "shared/uwx/uwx_cache.h"

namespace planner {

namespace {

double Weight_Index(const MDL_FMAN& f, double weight) {
    if (!(f.perf_fac > 0)) Calc_Fail("The weight unit of the performance tables is not set.");
    return std::floor(weight / f.perf_fac);
}

// A row without a position is a blank row that the loops over legs skip.
bool Blank_Row(const MDL_FMAN& f, const std::string& row) {
    return shared::Cols_Val(row, f.rte_ofs + 50, f.rte_ofs + 54) == 0;
}

int Col(const MDL_FMAN& f, int record_col) {
    return f.rte_ofs + record_col;
}

// Both reserved rows back to blanks, so a pass that reaches no top of climb or descent shows
// none rather than the previous calculation's.
void Clear_Marker(Calc_Context& cx, bool toc) {
    ui::ListBox& calc = cx.prg.frm_dbg().Lst_Calc;
    if (calc.ListCount() < 2) return;
    calc.List(calc.ListCount() - (toc ? 2 : 1), Reserved_Row(cx.prg.fman.rte_ofs));
}

// The steps every pass takes for a row before and after its leg.
void Rule_File(Calc_Context& cx, const std::string& row) {
    MDL_FMAN& f = cx.prg.fman;
    const std::string code(shared::Cols(row, Col(f, 92), Col(f, 93)));
    if (code.size() < 2 || code == "  " || code == f.crt_code) return;
    std::string loaded = code; // the loader names the fallback it took; the row's code is kept
    // A refused rule file ends the calculation; the code stays unloaded, so the next one tries
    // the file again instead of flying the previous rules.
    if (const auto refused = Load_CRT(cx.ld, loaded)) Calc_Fail(*refused);
    f.crt_code = code;
}

void Wanted_Level(Calc_Context& cx, std::string& row, double wt_idx, int i) {
    MDL_FMAN& f = cx.prg.fman;
    if (shared::Cols(row, Col(f, 95), Col(f, 95)) == "T") {
        if (f.track_state == 0) {
            Get_FLTLVL(cx, wt_idx);
            f.track_state = 1;
            shared::Put_Cols(row, Col(f, 150), Col(f, 150), "2");
        }
        return;
    }
    if (f.track_state == 1) f.track_state = 2;
    Get_FL(cx, wt_idx, i);
}

void Speed_Kind(const MDL_FMAN& f, std::string& row) {
    const std::string_view code = shared::Cols(row, Col(f, 150), Col(f, 150));
    put(row, calc::SpeedKind, code == "3" ? "K" : code == "2" ? "M" : "N");
}

// A flight level taken to whole tens. One just above the ground (the point beside an airport)
// keeps its whole hundreds of feet, at least 1: a row's level of 0 marks a row no pass
// calculated, which the log and the wind list leave out.
double Flight_Level_Tens(double level) {
    if (std::fmod(level, 10) == 0) return level;
    const double tens = shared::Round_Even(level / 10) * 10;
    if (tens != 0 || level <= 0) return tens;
    return std::max(1.0, shared::Round_Even(level));
}

// Level kind and level of a row; a flight level is taken to whole tens.
void Put_Level(const MDL_FMAN& f, std::string& row, double& level) {
    if (Metric_Row(f, row)) {
        put(row, calc::LevelKind, "S");
    } else {
        put(row, calc::LevelKind, "F");
        level = Flight_Level_Tens(level);
    }
    Put_Zeros(row, calc::Level, level, 3);
}

// What a pass reads without a change in between: the performance tables, read once, the
// upper-wind files, each checked on disk once, and the level rules, read again only after a
// rule file was loaded.
struct Pass_Hold {
    Perf_Cache::Hold tables;
    shared::uwx::UwxFileCache::Hold winds;
    Rule_Table::Hold rules;
};

Pass_Hold Hold_Tables(Calc_Context& cx) {
    Frm_DBG& d = cx.prg.frm_dbg();
    for (const ui::ListBox* t : {&d.Lst_CLI, &d.Lst_CRU, &d.Lst_DEC}) cx.perf.get(*t);
    return Pass_Hold{Perf_Cache::Hold(cx.perf), shared::uwx::UwxFileCache::Hold(cx.uwx_cache),
                     Rule_Table::Hold(cx.crt_rules)};
}

} // namespace

void DES_Calc(Calc_Context& cx) {
    MDL_FMAN& f = cx.prg.fman;
    ui::ListBox& calc = cx.prg.frm_dbg().Lst_Calc;
    const int iaf = static_cast<int>(f.iaf_idx);
    if (iaf < 0 || iaf > calc.ListCount() - 3) Calc_Fail("The route has no initial/final fix.");
    Clear_Marker(cx, true);
    Clear_Marker(cx, false);
    if (cx.uwx_found_holds == 0) cx.uwx_found.clear();
    const Pass_Hold hold = Hold_Tables(cx);

    std::string fix = calc.List(iaf);
    double from = Restriction_Level(fix, Col(f, 124));
    if (from == 0)
        from = shared::Cols_Val(cx.prg.frm_manager().Lbl_DESAPT.Caption(), 130, 132);
    else
        from = std::trunc(from);
    put(fix, calc::Level, shared::Format(from, "000"));
    calc.List(iaf, std::move(fix));

    f.tod_idx = 0;
    f.des_time = 0;
    f.track_state = 0;
    std::uint8_t phase = kPhaseBackward;
    double wt_idx = Weight_Index(f, f.pass_wt);
    if (f.pass_first == 0) f.pass_first = 1;

    for (int i = iaf; i >= f.pass_first; --i) {
        std::string row = calc.List(i);
        if (Blank_Row(f, row)) continue;
        std::string prev = calc.List(i - 1);
        Rule_File(cx, row);
        if (shared::Cols(prev, Col(f, 96), Col(f, 96)) == "3" &&
            shared::Cols(row, Col(f, 123), Col(f, 123)) == " ")
            shared::Put_Cols(row, Col(f, 123), Col(f, 123), "+");
        Wanted_Level(cx, row, wt_idx, i);
        double to = f.cru_fl;
        Leg_Calc(cx, from, to, row, wt_idx, i, phase);
        f.pass_wt += f.leg_fuel;
        wt_idx = Weight_Index(f, f.pass_wt);
        f.des_time += f.leg_time;
        Speed_Kind(f, row);
        Put_Level(f, prev, to);
        if (get_val(row, calc::Level) == 0) Put_Level(f, row, from);
        put(row, {35, 49}, std::string(15, ' '));
        Put_Zeros(row, calc::LegTime, f.leg_time, 3);
        Put_Zeros(row, calc::LegFuel, f.leg_fuel, 4);
        Put_Zeros(row, calc::GrossWt, f.pass_wt, 6);
        Put_Zeros(row, calc::Elapsed, f.des_time, 5);
        calc.List(i - 1, std::move(prev));
        calc.List(i, std::move(row));
        from = to;
        if (phase == kPhaseCruise) break;
    }
}

void RTE_Calc(Calc_Context& cx, double& weight) {
    MDL_FMAN& f = cx.prg.fman;
    frm_MANAGER& m = cx.prg.frm_manager();
    ui::ListBox& calc = cx.prg.frm_dbg().Lst_Calc;
    Clear_Marker(cx, true);
    const Pass_Hold hold = Hold_Tables(cx);
    cx.table_warnings.clear();
    std::uint8_t phase = kPhaseClimbing;
    f.track_state = 0;
    f.trip_time = 0;
    f.trip_fuel = 0;
    f.fl_profile.clear();
    char last_letter = 0;
    double wt_idx = Weight_Index(f, weight);
    Get_FL(cx, wt_idx, f.pass_first);

    double from =
        f.ifl_fuel > 0 ? f.ifl_lvl : shared::Cols_Val(m.Lbl_DEPAPT.Caption(), 94, 98) / 100;
    const int last = std::min<int>(f.pass_last, calc.ListCount() - 3);
    for (int i = std::max<int>(f.pass_first, 0); i <= last; ++i) {
        std::string row = calc.List(i);
        if (Blank_Row(f, row)) continue;
        Rule_File(cx, row);
        shared::Put_Cols(row, Col(f, 123), Col(f, 123), "+");
        Wanted_Level(cx, row, wt_idx, i);
        double to = f.cru_fl;
        Leg_Calc(cx, from, to, row, wt_idx, i, phase);
        weight -= f.leg_fuel;
        wt_idx = Weight_Index(f, weight);
        f.trip_time += f.leg_time;
        f.trip_fuel += f.leg_fuel;
        // An actual fuel that falls short of the reserves is told by the fuel load's landing
        // check, with the fuel to add: nothing is increased here.
        Speed_Kind(f, row);
        std::string level_text;
        if (Metric_Row(f, row)) {
            put(row, calc::LevelKind, "S");
            level_text = "S" + shared::Format(Metric_Tens(to), "0000");
        } else {
            put(row, calc::LevelKind, "F");
            to = Flight_Level_Tens(to);
            level_text = "F" + shared::Format(to, "000");
        }
        Put_Zeros(row, calc::Level, to, 3);
        Put_Zeros(row, calc::LegTime, f.leg_time, 3);
        Put_HHMM(row, calc::Elapsed, f.trip_time);
        Put_Zeros(row, calc::LegFuel, f.leg_fuel, 4);
        Put_Zeros(row, calc::GrossWt, weight, 6);
        Put_Zeros(row, calc::TripFuel, f.trip_fuel, 6);
        const std::string ident(shared::RTrim(get(row, calc::Ident)));
        calc.List(i, std::move(row));
        if (phase == kPhaseCruise && (level_text[0] != last_letter || from != to)) {
            if (!f.fl_profile.empty()) f.fl_profile += " - ";
            f.fl_profile += ident + "/" + level_text;
            last_letter = level_text[0];
        }
        from = to;
    }

    if (f.pbr_stage == 2) {
        const std::string& pbr = m.Lbl_PBR.Caption();
        f.trip_time += shared::Cols_Val(pbr, 19, 20) * 60 + shared::Cols_Val(pbr, 22, 23);
        // The leg's own burn as its estimate found it: the reserves of this calculation are
        // not the ones that estimate carried.
        const double fuel =
            pbr == cx.pbr_label ? cx.pbr_burn : Pbr_Leg_Burn(f, shared::Cols_Val(pbr, 12, 17));
        f.trip_fuel += fuel;
        weight -= fuel;
    } else {
        double eet = f.trip_time;
        const int iaf = std::min<int>(static_cast<int>(f.iaf_idx), calc.ListCount() - 3);
        for (int i = std::max<int>(static_cast<int>(f.tod_idx), 0); i <= iaf; ++i) {
            std::string row = calc.List(i);
            eet += get_val(row, calc::LegTime);
            Put_HHMM(row, calc::Elapsed, eet);
            f.leg_fuel = get_val(row, calc::LegFuel);
            f.trip_fuel += f.leg_fuel;
            Put_Zeros(row, calc::TripFuel, f.trip_fuel, 6);
            weight -= f.leg_fuel;
            Put_Zeros(row, calc::GrossWt, weight, 6);
            calc.List(i, std::move(row));
        }
        f.trip_time += f.des_time;
        f.trip_fuel += f.trip_add;
    }
    f.eta_min = f.dep_min + f.trip_time;
    if (f.eta_min >= 1440) f.eta_min -= 1440;
}

} // namespace planner
