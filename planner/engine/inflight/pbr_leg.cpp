#include "planner/engine/inflight/pbr_leg.h"

#include <algorithm>
#include <cmath>

#include "planner/data/calc_row.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/program.h"
#include "planner/engine/calc_context.h"
#include "planner/engine/calc_error.h"
#include "planner/engine/command/calc_io.h"
#include "planner/engine/command/main_calc.h"
#include "planner/engine/fuel/fuel_calc.h"
#include "planner/engine/tables/performance.h"
#include "platform/ui/host.h"
#include "shared/geo/great_circle.h"
#include "shared/numbers/format.h"
#include "shared/text/columns.h"
#include "shared/time/hhmm.h"

namespace planner {

namespace {

constexpr double kApproachAllowance = 25; // NM added to the great circle
constexpr double kStep = 30;              // NM of cruise summed at one weight

double Whole(double x) {
    return std::floor(x);
}

} // namespace

std::string Pbr_Leg_Text(const std::string& airport, const Pbr_Leg& leg) {
    std::string text = airport;
    if (text.size() < 48) text.resize(48, ' ');
    shared::Put_Cols(text, 6, 48, std::string(43, ' '));
    shared::Put_Cols(text, 6, 10, shared::Format(leg.distance, "000.0"));
    shared::Put_Cols(text, 12, 17, shared::Format(leg.fuel, "000000"));
    // Hours and minutes of the rounded time, so 59.7 minutes read 01.00.
    double minutes = leg.time;
    shared::Put_Cols(text, 19, 23, shared::Min_HHMM(minutes));
    shared::Put_Cols(text, 25, 27, shared::Format(leg.level, "000"));
    return text;
}

double Pbr_Leg_Burn(const MDL_FMAN& s, double needed) {
    // The estimate's needed fuel F + min(F x pct / 100, max) taken back to F.
    const double p = s.cont_pct / 100;
    double F = needed / (1 + p);
    if (F * p > s.cont_max) F = needed - s.cont_max;
    return std::max(0.0, F - s.fix_fuel - s.fres_fuel);
}

std::optional<Pbr_Leg> PBR_Leg(Calc_Context& cx, const std::string& decision_row,
                               const std::string& airport) {
    MDL_FMAN& s = cx.prg.fman;
    frm_MANAGER& m = cx.prg.frm_manager();
    std::optional<Pbr_Leg> leg;
    bool too_short = false;
    const bool done = Calc_Guard(cx, [&] {
        // The dialog may estimate before any calculation has set the plan's fuel factor: the
        // aircraft's is the one every calculation takes, and without it the leg burns nothing.
        s.fuel_fac = s.acft_fuel_fac;
        FUEL_Extras(cx);
        s.alt_fuel = 0;
        s.req_res = s.fix_fuel + s.fres_fuel;
        s.ifl_fuel = 0;
        // Landing at the PBR airport with the reserve still on board.
        s.lw = Num(m.Txt_ZFWEXP.Text()) * s.wab_fac + s.req_res;
        s.pass_wt = s.lw;

        const std::string pair = std::string(shared::Cols(airport, 50, 71)) +
                                 std::string(get(decision_row, calc::Position));
        const double g = pair.size() == 44 ? shared::GC_Calc(pair) : 0;
        s.gc_dist = g;
        const double D = g + kApproachAllowance;

        Cruise_Level(cx);
        if (s.perf_fac <= 0) Calc_Fail("No weight unit of the performance tables.");
        double w = Whole(s.pass_wt / s.perf_fac);

        Get_DEC(cx, s.cru_fl);
        if (s.gc_dist > D) {
            too_short = true;
            return;
        }
        double R = D - s.gc_dist;
        double t = s.leg_time;
        double F = s.leg_fuel + s.req_res;

        // The whole cruise distance is summed, the last step taking what remains.
        const double ff = shared::Cols_Val(cx.prg.frm_dbg().Lst_CRU.List(0), 32, 32);
        while (R > 0) {
            const double step = R > kStep ? kStep : R;
            R -= step;
            double v = 0;
            std::string none;
            Get_CRU(cx, s.cru_fl, w, v, none);
            if (v <= 0) Calc_Fail("No true air speed in the cruise table.");
            s.ff_fac = ff;
            const double step_fuel = step * s.leg_fuel * s.ff_fac * s.bias_fac / v;
            t += step * 60 / v;
            F += step_fuel;
            s.pass_wt += step_fuel;
            w = Whole(s.pass_wt / s.perf_fac);
        }

        const double burn = F - s.req_res;
        s.pbr_fuel = Pbr_Contingency(cx, F);
        F += s.pbr_fuel;
        leg = Pbr_Leg{D, F, t, s.cru_fl, burn};
    });
    if (!done) return std::nullopt;
    if (too_short) {
        cx.prg.host().MsgBox(
            "Descent Distance to short!   \r\n\r\nSelect other Decision Point !   ",
            ui::vbOKOnly | ui::vbCritical);
        return std::nullopt;
    }
    return leg;
}

void Keep_Pbr_Leg(Calc_Context& cx, const std::string& text, const Pbr_Leg& leg) {
    cx.pbr_label = text;
    cx.pbr_burn = leg.burn;
}

bool Pbr_Burn_Known(Calc_Context& cx) {
    const std::string label = cx.prg.frm_manager().Lbl_PBR.Caption();
    if (!label.empty() && label == cx.pbr_label) return true;
    const ui::ListBox& rows = cx.prg.frm_dbg().Lst_Calc;
    const int row = static_cast<int>(cx.prg.fman.pbr_row);
    if (row < 0 || row >= rows.ListCount()) return false;
    // The estimate leaves its working figures behind; the calculation goes on from its own.
    const MDL_FMAN kept = cx.prg.fman;
    const std::optional<Pbr_Leg> leg = PBR_Leg(cx, rows.List(row), label);
    cx.prg.fman = kept;
    if (!leg) return false;
    Keep_Pbr_Leg(cx, label, *leg);
    return true;
}

} // namespace planner
