/*
 * Looks up climb, cruise and descent performance and leaves the results in the shared MDL_FMAN
 * fields. Each getter fetches its parsed table through Table, which ends the calculation when
 * there are no value lines, then interpolates and applies the aircraft's factor from acft_rec. The
 * climb and cruise getters also correct for the deviation from standard temperature. All three
 * overwrite leg_fuel, so a caller must use one result before asking for the next.
 */
#include "planner/engine/tables/performance.h"

#include <algorithm>

#include "planner/data/frm_dbg.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"
#include "planner/engine/calc_context.h"
#include "planner/engine/calc_error.h"
#include "planner/engine/tables/perf_table.h"
#include "planner/engine/tables/two_key.h"
#include "planner/engine/tables/value_line.h"
#include "shared/numbers/format.h"
#include "shared/numbers/rounding.h"
#include "shared/text/columns.h"

namespace planner {

namespace {

const Perf_Table& Table(Calc_Context& cx, const ui::ListBox& list, const char* name) {
    const Perf_Table& t = cx.perf.get(list);
    if (!t.lines.empty()) return t;
    // Emptied by a refused file of the cruise mode: that file is the cause, whichever table
    // the calculation asks first.
    if (list.ListCount() == 0 && !cx.ld.refused_table.empty())
        Calc_Fail("The cruise mode's file " + cx.ld.refused_table +
                  " was refused when the cruise mode was chosen: no plan without its tables.");
    Calc_Fail(std::string("The ") + name + " of the cruise mode is empty.");
}

double Acft_Factor(const Calc_Context& cx, int first) {
    return shared::Cols_Val(cx.prg.fman.acft_rec, first, first + 3);
}

// The temperature key of a deviation among the keys of Lst_CLI_TMP (ascending).
double Temp_Key(const ui::ListBox& keys, double d) {
    // Deviations at or below zero use key 0, even when the list does not contain it.
    if (d <= 0 || keys.ListCount() == 0) return 0;
    std::vector<double> k;
    for (const ui::ListRow& r : keys.rows()) k.push_back(shared::Cols_Val(r.text, 1, 6));
    if (d >= k.back()) return k.back();
    if (d <= k.front()) return k.front();
    double best = k.front();
    for (double key : k) {
        const double dk = std::abs(key - d), db = std::abs(best - d);
        // A tie goes to the higher key: with keys 10 and 20, a deviation of 15 picks 20.
        if (dk < db || (dk == db && key > best)) best = key;
    }
    return best;
}

} // namespace

void Aircraft_Files_Whole(const Calc_Context& cx) {
    if (!cx.ld.refused_aircraft.empty())
        Calc_Fail("The aircraft's file " + cx.ld.refused_aircraft +
                  " was refused when the aircraft was chosen: no plan without it.");
    if (!cx.ld.refused_table.empty())
        Calc_Fail("The cruise mode's file " + cx.ld.refused_table +
                  " was refused when the cruise mode was chosen: no plan without its tables.");
}

double ISA_Deviation(std::string_view row, double level) {
    const double temp = shared::Cols_Val(row, 82, 85);
    // At level 350 this gives 15 - 70 = -55, so a row temperature of -45 is a deviation of +10.
    // From level 360 up the -56 floor applies.
    const double isa = std::max(-56.0, shared::Round_Even(15 - 0.2 * level));
    return temp - isa;
}

void Get_DEC(Calc_Context& cx, double level) {
    MDL_FMAN& f = cx.prg.fman;
    const Perf_Table& t = Table(cx, cx.prg.frm_dbg().Lst_DEC, "descent table");
    f.ff_fac = t.factor;
    const Perf_Line *lo = nullptr, *hi = nullptr;
    // Relies on levels ascending: lo ends as the last line at or below the level, hi as the first
    // above it. An exact match stops the walk with hi still null, and its values are used as they
    // stand.
    for (const Perf_Line& l : t.lines) {
        if (l[kF1] > level) {
            hi = &l;
            break;
        }
        lo = &l;
        if (l[kF1] == level) break;
    }
    double v[3];
    const int cols[3] = {kF3, kF4, kF5};
    for (int i = 0; i < 3; ++i) {
        if (lo && (*lo)[kF1] == level) {
            v[i] = (*lo)[cols[i]];
            continue;
        }
        // Below the first line there is no lo, so the interpolation starts from level 0 with value
        // 0.
        const double k_lo = lo ? (*lo)[kF1] : 0, v_lo = lo ? (*lo)[cols[i]] : 0;
        const double k_hi = hi ? (*hi)[kF1] : 0, v_hi = hi ? (*hi)[cols[i]] : 0;
        if (!hi) {
            if (k_lo == 0) Calc_Fail("The descent table has no level above 0.");
            // Above the last line the value grows in proportion to the level: 20 at level 400
            // becomes 20.5 at level 410.
            v[i] = v_lo * level / k_lo;
        } else {
            if (k_hi == k_lo) Calc_Fail("The descent table has no level above 0.");
            v[i] = Interp(level, k_lo, v_lo, k_hi, v_hi);
        }
    }
    f.gc_dist = v[0];
    f.leg_time = v[1];
    f.leg_fuel = Acft_Factor(cx, 56) * f.fuel_fac * v[2] * f.ff_fac * f.bias_fac / 1000;
}

void CLI_Table(Calc_Context& cx, double level, double weight, double key, double& fuel,
               double& time, double& dist) {
    const Perf_Table& t = Table(cx, cx.prg.frm_dbg().Lst_CLI, "climb table");
    // The column order must match the assignments below: fuel, time, distance.
    const int cols[3] = {kF6, kF5, kF4};
    const Three r = Two_Key(t.lines, t.Key_Lines(key), level, weight, cols);
    fuel = r.v[0];
    time = r.v[1];
    dist = r.v[2];
}

void Get_CLI(Calc_Context& cx, double to_level, double from_level, double weight,
             std::string_view row) {
    MDL_FMAN& f = cx.prg.fman;
    Frm_DBG& dbg = cx.prg.frm_dbg();
    const Perf_Table& t = Table(cx, dbg.Lst_CLI, "climb table");
    const double first_level = t.lines.front()[kF1], first_weight = t.lines.front()[kF2];
    double T = to_level, F = from_level, W = weight;
    const bool t_raised = T < first_level;
    // A target below the table's first level is looked up at that level and scaled down
    // afterwards. With a first level of 50, a target of 20 takes 20/50 = 0.4 of each figure.
    if (t_raised) T = first_level;
    if (W < first_weight) W = first_weight;
    double key = 0;
    // The deviation is measured at the raised level T. Without a long enough row, or with fix_wind
    // set, the key stays 0.
    if (row.size() > 100 && f.fix_wind == 0) key = Temp_Key(dbg.Lst_CLI_TMP, ISA_Deviation(row, T));
    CLI_Table(cx, T, W, key, f.leg_fuel, f.leg_time, f.gc_dist);
    if (t_raised) {
        const double s = to_level / T;
        f.leg_fuel *= s;
        f.leg_time *= s;
        f.gc_dist *= s;
    }
    const double climb_fac = Acft_Factor(cx, 48);
    // A climb from level 0 needs no second lookup, as the table figures already count from there.
    if (F == 0) {
        f.ff_fac = t.factor;
        f.leg_fuel = climb_fac * f.fuel_fac * f.ff_fac * f.leg_fuel * f.bias_fac / 1000;
        return;
    }
    const bool f_raised = F < first_level;
    if (f_raised) F = first_level;
    double fuel_f = 0, time_f = 0, dist_f = 0;
    // The same weight and key as the first lookup, so that the two results can be subtracted. If
    // reaching 300 takes 900 of fuel and reaching 100 takes 250, the climb between them takes 650
    // before the factors.
    CLI_Table(cx, F, W, key, fuel_f, time_f, dist_f);
    if (f_raised) {
        const double s = from_level / F;
        fuel_f *= s;
        time_f *= s;
        dist_f *= s;
    }
    f.ff_fac = t.factor;
    f.leg_fuel = climb_fac * f.fuel_fac * f.ff_fac * (f.leg_fuel - fuel_f) * f.bias_fac / 1000;
    f.leg_time -= time_f;
    f.gc_dist -= dist_f;
}

void Get_CRU(Calc_Context& cx, double level, double& weight, double& tas, std::string& row) {
    MDL_FMAN& f = cx.prg.fman;
    const Perf_Table& t = Table(cx, cx.prg.frm_dbg().Lst_CRU, "cruise table");
    const double L = std::max(level, t.lines.front()[kF1]);
    // The weight is a reference, so the caller sees it raised to the first line's weight; the
    // level is raised only in the local L.
    if (weight < t.lines.front()[kF2]) weight = t.lines.front()[kF2];
    const int cols[3] = {kF5, kF4, kF3};
    const Three r = Two_Key(t.lines, t.all_lines, L, weight, cols);
    double ff = r.v[0], speed = r.v[1], mach = r.v[2];
    if (row.size() > 100 && f.fix_wind == 0) {
        // Uses the level asked for, not the raised L, so the deviation belongs to the actual
        // level.
        const double d = ISA_Deviation(row, level);
        // The corrections stand in row 1 alone and apply to figures found on any line.
        const std::string& c = t.first_line;
        const double c_tas = shared::Cols_Val(c, 41, 43), c_ff = shared::Cols_Val(c, 49, 51);
        if (shared::Cols(c, 44, 44) == "%")
            speed *= 1 + c_tas / 1000 * d;
        else
            speed += c_tas * d;
        if (shared::Cols(c, 52, 52) == "%")
            ff *= 1 + c_ff / 1000 * d;
        else
            ff += c_ff * d;
    }
    tas = speed;
    // Neither ff_fac nor bias_fac enters here, and leg_time and gc_dist keep their earlier values.
    f.leg_fuel = Acft_Factor(cx, 52) * f.fuel_fac * ff / 1000;
    // Brings two scales together: 78 becomes 780, 780 stays, and both are written as "078".
    if (mach < 100) mach *= 10;
    if (row.size() > 100) {
        shared::Put_Cols(row, 86, 89, shared::Format(speed, "0000"));
        shared::Put_Cols(row, 91, 93, shared::Format(mach / 10, "000"));
    }
}

} // namespace planner
