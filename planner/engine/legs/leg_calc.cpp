#include "planner/engine/legs/leg_calc.h"

#include <algorithm>
#include <cmath>

#include "planner/data/calc_row.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"
#include "planner/engine/calc_context.h"
#include "planner/engine/calc_error.h"
#include "planner/engine/levels/levels.h"
#include "planner/engine/tables/performance.h"
#include "planner/engine/winds/winds.h"
#include "shared/numbers/format.h"
#include "shared/numbers/locale_numbers.h"
#include "shared/numbers/rounding.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace planner {

namespace {

constexpr int kTocBase = 184;

// A marker row: the name and ident of the row marked, the marker name, "D-" and a distance,
// and the index of the row marked.
void Write_Marker(Calc_Context& cx, bool toc, int row_idx, double dist) {
    const MDL_FMAN& f = cx.prg.fman;
    ui::ListBox& calc = cx.prg.frm_dbg().Lst_Calc;
    if (calc.ListCount() < 2) return;
    std::string m(toc ? kTocBase : f.rte_ofs + kReservedRowBase, ' ');
    shared::Put_Cols(m, 1, 13, shared::Cols(calc.List(row_idx), 1, 13));
    shared::Put_Cols(m, 1, 6, toc ? "* TOC " : "* TOD ");
    shared::Put_Cols(m, 14, 18, ("D-" + shared::Format(dist, "000")).substr(0, 5));
    shared::Put_Cols(m, f.rte_ofs + 70, f.rte_ofs + 74, shared::Format(row_idx, "00000"));
    calc.List(calc.ListCount() - (toc ? 2 : 1), std::move(m));
}

double Cruise_Factor(Calc_Context& cx) {
    return shared::Cols_Val(cx.prg.frm_dbg().Lst_CRU.List(0), 32, 32);
}

// Above the cruise table's highest level the lookup keeps that level's figures. The lookup
// itself reports nothing, but a plan flown above its table may rest on a file cut short, and the
// dispatcher who signs it must see that the figures of that level are not the table's own.
// The highest level is read once per cruise mode, with the table's numbers.
void Check_Cruise_Level(Calc_Context& cx, double level) {
    const double highest = cx.perf.get(cx.prg.frm_dbg().Lst_CRU).top_level;
    if (highest <= 0 || level <= highest) return;
    const ui::ComboBox& mode = cx.ld.Cbo_CRUMod;
    const std::string table =
        mode.ListIndex() >= 0
            ? std::string(shared::RTrim(shared::Cols(mode.List(mode.ListIndex()), 24, 30)))
            : std::string();
    const std::string text = "Cruise Level FL" + shared::Format(level, "000") + " above FL" +
                             shared::Format(highest, "000") +
                             ", the highest level of the Cruise Table" +
                             (table.empty() ? "" : " " + table) + "!";
    // A fault of the aircraft's file rather than of the levels flown: a warning of the plan, once
    // however many legs raise it.
    std::vector<std::string>& w = cx.table_warnings;
    if (std::find(w.begin(), w.end(), text) == w.end()) w.push_back(text);
}

// A level no cruising-level rule covers, or one above the rules of its track, is flown as
// planned; the plan says so, once.
void Rule_Level(Calc_Context& cx, double& level, double course, int mode, const std::string& row) {
    const double planned = level;
    double rules_end = 0;
    if (Get_CRT_FL(cx, level, course, mode, &rules_end)) return;
    const std::string prefix = "Cruising-Level Rules : ";
    for (int i = 0; i < cx.Lst_ALTWARN->ListCount(); ++i)
        if (cx.Lst_ALTWARN->List(i).rfind(prefix, 0) == 0) return;
    cx.Lst_ALTWARN->AddItem(
        prefix + "FL" + shared::Format(planned, "000") + " at " +
        std::string(shared::RTrim(get(row, calc::Ident))) + " (track " +
        shared::Format(course, "000") + ") not checked by " + cx.prg.fman.crt_code + ".CRT, " +
        (rules_end > 0 ? "the rules end at FL" + shared::Format(rules_end, "000")
                       : std::string("no rule for it")) +
        "!");
}

void Need_Tas(double tas, const std::string& row) {
    if (!(tas > 0))
        Calc_Fail("No true air speed at " + std::string(get(row, calc::Ident)) +
                  ": the cruise mode's performance tables give 0 kt.");
}

// The part of a leg flown at `level` once its climb has ended (or before its descent begins)
// flies in that level's air. The row keeps the wind and temperature where the leg began; the
// speed and fuel flow are those of the level's own temperature, or a leg climbing out of an
// airport would cruise at the surface temperature.
void Cruise_At_Level(Calc_Context& cx, double level, double& weight, double& tas,
                     std::string& row) {
    std::string air = row;
    Get_UWX(cx, level, air);
    Get_CRU(cx, level, weight, tas, air);
    put(row, calc::Tas, get(air, calc::Tas));
    put(row, calc::Mach, get(air, calc::Mach));
}

} // namespace

double Restriction_Level(const std::string& row, int first_col) {
    if (shared::Cols(row, first_col, first_col + 1) == "FL")
        return shared::Cols_Val(row, first_col + 2, first_col + 4);
    return shared::Cols_Val(row, first_col, first_col + 4) / 100;
}

void Leg_Calc(Calc_Context& cx, double from_fl, double& to_fl, std::string& row, double wt_idx,
              int row_idx, std::uint8_t& phase) {
    MDL_FMAN& f = cx.prg.fman;
    frm_MANAGER& m = cx.prg.frm_manager();
    const double dist = get_val(row, calc::LegDist);
    double rst_min = Restriction_Level(row, calc::MinAlt.first);
    double rst_max = Restriction_Level(row, calc::MaxAlt.first);
    if (get(row, calc::PointKind) != "R" && rst_max > 0 && rst_min == 0) rst_max = 0;

    const double cru_max = shared::Val(m.Lbl_CruMAX.Caption());
    double cap = 0;
    if (m.Chk_SelFL.Value() == ui::vbChecked && f.prof_active == -1) {
        const double planned = row_idx < m.Cbo_FLProf.ListCount()
                                   ? shared::Cols_Val(m.Cbo_FLProf.List(row_idx), 14, 16)
                                   : 0;
        cap = planned > 0 ? planned : shared::Val(m.Txt_CruFL.Text());
        if (rst_min > 0 && rst_min > cap) m.Txt_CruFL.Text(shared::Format(rst_min, "000"));
        rst_max = cap;
    } else {
        cap = cru_max;
    }
    if (f.alt_fl != 0) cap = f.alt_fl;
    if (rst_max > cap) rst_max = cap;

    const double course = get_val(row, calc::Course);
    const double climb_spd = shared::Cols_Val(f.acft_rec, 95, 97);
    const double desc_spd = shared::Cols_Val(f.acft_rec, 100, 102);
    double weight = wt_idx; // Get_CRU may raise it to the table's first weight
    double tas = 0, esad = 0;

    // A descent from from_fl to to_fl whose table values (distance, time, fuel) stand in f: it
    // is cut to the leg when it does not fit, else the rest of the leg is cruised at to_fl.
    // Returns the ESAD left for that cruise, or -1 when the descent takes the whole leg.
    const auto descend_within_leg = [&]() -> double {
        const double rise = to_fl - from_fl;
        tas = desc_spd;
        if (to_fl < 100 && tas > 250) tas = 250;
        esad = Get_WC(cx, dist, tas, row);
        if (f.gc_dist > esad) {
            const double s = esad / f.gc_dist;
            f.leg_fuel *= s;
            f.leg_time *= s;
            to_fl = from_fl + rise * s;
            return -1;
        }
        const double dec_fuel = f.leg_fuel, dec_time = f.leg_time;
        const double rest = esad - f.gc_dist;
        Cruise_At_Level(cx, to_fl, weight, tas, row);
        Check_Cruise_Level(cx, to_fl);
        Need_Tas(tas, row);
        f.ff_fac = Cruise_Factor(cx);
        f.leg_time = dec_time + rest * 60 / tas;
        f.leg_fuel = dec_fuel + rest * f.leg_fuel * f.ff_fac * f.bias_fac / tas;
        return rest;
    };

    // Level flight at to_fl over the whole leg.
    const auto level_flight = [&] {
        Get_UWX(cx, from_fl, row);
        // A flight level in whole tens; a metric row keeps the rule level it was given, which
        // taken to tens would be no rule level (S1130 flown at FL370, then climbed again).
        if (!Metric_Row(f, row) && std::fmod(to_fl, 10) != 0)
            to_fl = shared::Round_Even(to_fl / 10) * 10;
        Get_CRU(cx, to_fl, weight, tas, row);
        Check_Cruise_Level(cx, to_fl);
        esad = Get_WC(cx, dist, tas, row);
        f.ff_fac = Cruise_Factor(cx);
        f.leg_time = esad * 60 / tas;
        f.leg_fuel = esad * f.leg_fuel * f.ff_fac * f.bias_fac / tas;
    };

    if (to_fl > from_fl) {
        if (rst_min > 0) {
            double lowest = rst_min;
            Rule_Level(cx, lowest, course, 1, row);
            if (to_fl < lowest) to_fl = lowest;
        }
        if (phase != kPhaseBackward) {
            if (rst_max > 0 && to_fl > rst_max) to_fl = rst_max;
            Rule_Level(cx, to_fl, course, 0, row);
        }
        if (phase != kPhaseBackward && to_fl == from_fl) {
            // The rules gave back the level the leg entered at (a level wanted a little higher,
            // as a lighter aircraft may): no climb, the whole leg is flown level. A climb of
            // nothing would fly the leg at the cruise speed over its air distance at the climb
            // speed, and the fuel would jump as the weight crosses the level's limit.
            level_flight();
        } else if (phase != kPhaseBackward) {
            Get_UWX(cx, from_fl, row);
            Get_CLI(cx, to_fl, from_fl, weight, row);
            const double rise = to_fl - from_fl;
            tas = climb_spd;
            if (from_fl < 100 && tas > 250) tas = 250;
            esad = Get_WC(cx, dist, tas, row);
            if (f.gc_dist > esad) {
                const double s = esad / f.gc_dist;
                f.leg_fuel *= s;
                f.leg_time *= s;
                to_fl = from_fl + rise * s;
            } else {
                phase |= kPhaseClimbing;
                const double climb_fuel = f.leg_fuel, climb_time = f.leg_time;
                const double rest = esad - f.gc_dist;
                Cruise_At_Level(cx, to_fl, weight, tas, row);
                Check_Cruise_Level(cx, to_fl);
                esad = Get_WC(cx, dist, tas, row);
                f.ff_fac = Cruise_Factor(cx);
                f.leg_time = climb_time + rest * 60 / tas;
                f.leg_fuel = climb_fuel + rest * f.leg_fuel * f.ff_fac * f.bias_fac / tas;
                if (phase == kPhaseClimbing) Write_Marker(cx, true, row_idx, rest);
                phase = kPhaseCruise;
            }
        } else {
            // Backward: the leg is a descent flown forward from to_fl down to from_fl.
            Get_UWX(cx, from_fl, row);
            Get_DEC(cx, to_fl);
            const double d_to = f.gc_dist, t_to = f.leg_time, fu_to = f.leg_fuel;
            Get_DEC(cx, from_fl);
            f.gc_dist = d_to - f.gc_dist;
            f.leg_time = t_to - f.leg_time;
            f.leg_fuel = fu_to - f.leg_fuel;
            const double rest = descend_within_leg();
            if (rest >= 0) {
                phase = kPhaseCruise;
                f.tod_idx = row_idx;
                Write_Marker(cx, false, row_idx, dist - rest);
            }
        }
    } else if (to_fl < from_fl) {
        int mode = 0;
        if (rst_max > 0) {
            to_fl = std::min(to_fl, rst_max);
        } else if (rst_min > 0) {
            to_fl = std::max(to_fl, rst_min);
            mode = 1;
        }
        Get_CRT_FL(cx, to_fl, course, mode); // a descent may go below every rule level
        Get_UWX(cx, from_fl, row);
        Get_DEC(cx, to_fl);
        const double d_to = f.gc_dist, t_to = f.leg_time, fu_to = f.leg_fuel;
        Get_DEC(cx, from_fl);
        f.gc_dist -= d_to;
        f.leg_time -= t_to;
        f.leg_fuel -= fu_to;
        descend_within_leg();
    } else {
        if (rst_max > 0 && to_fl > rst_max) to_fl = rst_max;
        Rule_Level(cx, to_fl, course, 0, row);
        level_flight();
    }

    put(row, calc::Esad, shared::Fmt_Dot(esad, "000.0").substr(0, 5));
    put(row, calc::Tas, shared::Format(tas, "0000"));
    const std::string where(shared::Cols(row, 1, 12));
    if (rst_min > 0 && rst_min > cru_max)
        cx.Lst_ALTWARN->AddItem("Altitude Restriction : MIN FL at " + where +
                                " exeeds MAX FL of Aircraft!");
    if (phase == kPhaseCruise && to_fl - from_fl < -100)
        cx.Lst_ALTWARN->AddItem("Altitude Step from FL" + shared::Format(from_fl, "000") +
                                " to FL" + shared::Format(to_fl, "000") + " at " + where +
                                " exeeds 10000 Ft!");
}

} // namespace planner
