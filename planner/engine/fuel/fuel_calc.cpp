#include "planner/engine/fuel/fuel_calc.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "planner/data/calc_row.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/program.h"
#include "planner/engine/calc_context.h"
#include "planner/engine/calc_error.h"
#include "planner/engine/command/calc_io.h"
#include "planner/engine/command/calc_neighbours.h"
#include "planner/engine/passes/passes.h"
#include "planner/engine/winds/winds.h"
#include "platform/ui/host.h"
#include "platform/ui/menu.h"
#include "shared/numbers/format.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"
#include "shared/time/hhmm.h"

namespace planner {

void FUEL_Extras(Calc_Context& cx) {
    MDL_FMAN& s = cx.prg.fman;
    frm_MANAGER& m = cx.prg.frm_manager();
    const ui::ListBox& cru = cx.prg.frm_dbg().Lst_CRU;
    s.bias_fac = (Num(m.Lbl_FBIAS.Caption()) + Num(m.Txt_BIAS.Text())) / 1000;
    // A bias of no fuel at all is no factor: it would plan every leg on nothing.
    if (s.bias_fac <= 0)
        Calc_Fail("Fuel Bias " + m.Lbl_FBIAS.Caption() + " of the fleet " +
                  std::string(shared::Trim(shared::Cols(s.fleet_rec, 1, 20))) +
                  " is no factor: no plan with it.");
    s.cont_fuel = s.cont_min;
    s.fix_fuel = 0;
    s.taxi_fuel = 0;
    if (m.Chk_FU_TAXI.Value() == ui::vbChecked)
        s.taxi_fuel = s.fuel_fac * Num(m.Txt_FU_TAXI.Text());
    double extra = 0;
    if (m.Chk_FU_CFU.Value() == ui::vbChecked) extra += Num(m.Txt_FU_CFU.Text());
    if (m.Chk_FU_HFU.Value() == ui::vbChecked) extra += Num(m.Txt_FU_HFU.Text());
    s.fix_fuel = s.fuel_fac * extra;
    s.req_res = s.fix_fuel;
    s.lw = s.wab_fac * Num(m.Txt_ZFWEXP.Text()) + s.req_res;

    s.trip_add = 0;
    if (cru.ListCount() < 2 || s.perf_fac == 0) return;
    const double first_level = shared::Cols_Val(cru.List(1), 1, 6);
    for (int r = 1; r < cru.ListCount(); ++r) {
        const std::string& row = cru.List(r);
        if (shared::Cols_Val(row, 1, 6) != first_level) break;
        if (shared::Cols_Val(row, 9, 14) >= s.lw / s.perf_fac) {
            s.trip_add = s.fuel_fac * shared::Cols_Val(row, 33, 38) *
                         shared::Cols_Val(cru.List(0), 32, 32) / 6;
            break;
        }
    }
}

void Cont_Rule(Calc_Context& cx, bool rr20) {
    MDL_FMAN& s = cx.prg.fman;
    s.cont_fuel = s.trip_fuel * s.cont_pct / 100;
    if (rr20) {
        // A trip of no fuel or no time has no average burn to stretch.
        if (s.trip_fuel > 0 && s.trip_time > 0) {
            s.cont_time = s.trip_time * s.cont_fuel / s.trip_fuel;
            if (s.cont_time > 0 && s.cont_time < s.rr_min)
                s.cont_fuel = s.cont_fuel * s.rr_min / s.cont_time;
        }
        if (s.cont_fuel < s.cont_min) s.cont_fuel = s.cont_min;
        return;
    }
    if (s.cont_fuel < s.cont_min) s.cont_fuel = s.cont_min;
    if (s.cont_fuel > s.cont_max) s.cont_fuel = s.cont_max;
}

double Pbr_Contingency(const Calc_Context& cx, double fuel) {
    const MDL_FMAN& s = cx.prg.fman;
    const double c = fuel * s.cont_pct / 100;
    return c > s.cont_max ? s.cont_max : c;
}

namespace {

void Disable_Release(CalcNeighbours& nb) {
    if (ui::CommandButton* b = nb.report().Cmd_RLS) b->Enabled(false);
}

void Add(ui::ListBox* list, const std::string& text) {
    if (list) list->AddItem(text);
}

// Minutes from take-off to the in-flight start point: the legs behind it flown from the
// departure at `weight`. The rows are given back as they were, so the plan shows only the legs
// still to fly.
double Flown_Time(Calc_Context& cx, const Route_Pass& pass, double weight) {
    MDL_FMAN& s = cx.prg.fman;
    ui::ListBox& rows = cx.prg.frm_dbg().Lst_Calc;
    const int start = static_cast<int>(s.pbr_row);
    if (start < 0 || start >= rows.ListCount()) return 0;
    std::vector<std::string> kept;
    for (int i = 0; i < rows.ListCount(); ++i) kept.push_back(rows.List(i));
    const double fuel = s.ifl_fuel;
    const std::int16_t first = s.pass_first, last = s.pass_last;
    s.ifl_fuel = 0;
    s.pass_first = 0;
    s.pass_last = static_cast<std::int16_t>(start);
    pass(cx, weight);
    const double minutes = shared::HHMM_Min(shared::Cols(rows.List(start), 57, 61));
    s.ifl_fuel = fuel;
    s.pass_first = first;
    s.pass_last = last;
    s.fuel_note.clear();
    Clear_List(cx.Lst_ALTWARN);
    for (int i = 0; i < static_cast<int>(kept.size()); ++i) rows.List(i, std::move(kept[i]));
    return minutes;
}

// A fuel figure of a warning, in the fuel unit of the plan's pages (pounds or gallons on a
// pound page, whatever unit the entries are made in).
std::string Page_Fuel(const MDL_FMAN& s, double kg) {
    if (s.out_fuel_fac == 0) return shared::Format(kg / s.fuel_fac, s.fuel_fmt);
    return shared::Format(kg / s.out_fuel_fac, s.out_fuel_fmt);
}

// A weight figure of a warning, in the weight unit of the plan's pages.
std::string Page_Weight(const MDL_FMAN& s, double kg) {
    if (s.out_wt_fac == 0) return shared::Format(kg / s.wab_fac, s.wab_fmt);
    return shared::Format(kg / s.out_wt_fac, s.out_wt_fmt);
}

} // namespace

double Landing_Fuel_Required(const MDL_FMAN& s) {
    return s.req_res + s.ero_fuel;
}

void Landing_Check(Calc_Context& cx, CalcNeighbours& nb, double must) {
    MDL_FMAN& s = cx.prg.fman;
    const ReportControls& rep = nb.report();
    // The iteration stops within a kilogram of its target.
    if (s.tof - s.trip_fuel > must - 1) return;
    const ui::ListBox& rows = cx.prg.frm_dbg().Lst_Calc;
    std::string reached, out_of_fuel, last;
    // The descent rows carry the fuel used too: a limit reached there is named there, and one
    // that only the last ten minutes of cruise fuel reach is named at the last row.
    const int end =
        s.pbr_stage == 2 ? s.pass_last : std::max<int>(s.pass_last, static_cast<int>(s.iaf_idx));
    for (int r = std::max<int>(s.pass_first, 0); r <= end && r < rows.ListCount(); ++r) {
        const std::string& row = rows.List(r);
        const double u = shared::Cols_Val(row, 51, 56);
        const std::string w(shared::RTrim(shared::Cols(row, 8, 12)));
        // A procedure's header row ("*Proc") is no point the aircraft reaches.
        if (w.empty() || w[0] == '*') continue;
        last = w;
        if (reached.empty() && s.tof - u < must) reached = w;
        if (out_of_fuel.empty() && s.tof - u < 0) out_of_fuel = w;
    }
    // The second PBR stage's trip ends with the leg to the PBR airport.
    if (s.pbr_stage == 2) {
        const std::string airport(
            shared::RTrim(shared::Cols(cx.prg.frm_manager().Lbl_PBR.Caption(), 1, 4)));
        if (!airport.empty()) last = airport;
    }
    if (last.empty())
        last = shared::RTrim(shared::Cols(cx.prg.frm_manager().Lbl_DESAPT.Caption(), 1, 4));
    if (reached.empty()) reached = last;
    if (out_of_fuel.empty() && s.tof - s.trip_fuel < 0) out_of_fuel = last;
    Add(rep.Lst_WARN, "FUEL CAPACITY INSUFFICIENT, Reaching limit at " + reached + ", add fuel " +
                          Page_Fuel(s, must - (s.tof - s.trip_fuel)) + " needed.");
    Disable_Release(nb);
    if (!out_of_fuel.empty()) Add(rep.Lst_WARN, "OUT OF FUEL at " + out_of_fuel);
}

void Fuel_Calc(Calc_Context& cx, CalcNeighbours& nb, std::uint8_t& kind) {
    Fuel_Calc(cx, nb, kind, [](Calc_Context& c, double& weight) { RTE_Calc(c, weight); });
}

void Fuel_Calc(Calc_Context& cx, CalcNeighbours& nb, std::uint8_t& kind, const Route_Pass& pass) {
    MDL_FMAN& s = cx.prg.fman;
    frm_MANAGER& m = cx.prg.frm_manager();
    const ReportControls& rep = nb.report();
    const bool rr20 = nb.mnu_REGPref().Checked();
    const bool eco = m.Opt_FU_eco.Value();
    const bool act = m.Opt_FU_act.Value();
    const bool rem_policy = m.Opt_FU_rem.Value();
    const double C = s.fuel_fac * Num(m.Lbl_FULDMAX.Caption());
    const double zfw_exp = s.wab_fac * Num(m.Txt_ZFWEXP.Text());
    const double zfw_max = s.wab_fac * Num(m.Txt_ZFWMAX.Text());
    const double M = s.wab_fac * Num(m.Txt_LNDMAX.Text());
    const double N = s.wab_fac * Num(m.Txt_TKOMAX.Text());
    const double zfw_max_entered = Num(m.Txt_ZFWMAX.Text());
    const double zfw_exp_entered = Num(m.Txt_ZFWEXP.Text());

    double Z = zfw_exp;
    if (s.pbr_stage == 0) {
        if (Z > zfw_max) {
            Z = zfw_max;
            Disable_Release(nb);
        }
        if (act) {
            s.tof = s.fuel_fac * Num(m.Txt_FU_act.Text());
        } else if (eco) {
            Z = zfw_exp;
            s.tof = N - Z;
            if (s.tof > C) s.tof = C;
        } else {
            s.tof = C - s.taxi_fuel;
        }
    }
    // The zero-fuel weight that a cut of the passes gives back to: the expected one, or its
    // maximum where that cut it at the start.
    const double Z_start = Z;
    s.tow = Z + s.tof;
    s.dep_min = shared::HHMM_Min(std::string_view(m.Txt_DEPTime.Text()));
    double D = 0;
    s.trip_fuel = 0;
    s.pass_last = static_cast<std::int16_t>(s.pbr_stage == 2 ? s.pbr_row : s.tod_idx - 1);

    const std::string S = Status_Text(nb);
    double B = C, P = 0, T = 0;
    bool not_converged = false;
    bool tank_topped = false;  // the last kilogram short under full tanks was cut from the payload
    bool rem_raised = false;   // the remaining fuel typed is less than what must be left
    bool eco_cut = false;      // economic fueling gave payload up for the trip fuel
    std::vector<double> loads; // the fuel each pass flew, to tell passes that go round in a ring
    bool ring = false;         // a pass flew a fuel load an earlier pass flew
    const double wt_out = s.out_wt_fac != 0 ? s.out_wt_fac : 1;
    const auto fuel_load = [&] {
        m.Txt_FuelLD.Text(shared::Format((s.tof + s.taxi_fuel) / s.fuel_fac, s.fuel_fmt));
    };

    for (int i = 1; i <= 30; ++i) {
        Clear_List(cx.Lst_ALTWARN);
        if (s.ifl_fuel > 0 && kind != kMainRoute) {
            // An alternate's route in in-flight planning: one pass with the fuel on board.
            s.tof = s.ifl_fuel;
            fuel_load();
            pass(cx, s.pass_wt);
            s.rem_fuel = s.tof - s.trip_fuel;
            D = s.rem_fuel - s.req_res;
            break;
        }
        if (s.ifl_fuel > 0) {
            // Airborne: no taxi fuel, and the aircraft weighs its zero-fuel weight (the actual
            // one when entered) and the fuel on board; the rows count down from there.
            s.taxi_fuel = 0;
            if (s.ifl_zfw > 0) Z = s.wab_fac * s.ifl_zfw;
            s.tof = s.ifl_fuel;
            fuel_load();
            s.tow = Z + s.tof;
            s.ifl_start_min = Flown_Time(cx, pass, s.tow);
            s.pass_wt = s.tow;
            pass(cx, s.pass_wt);
            // The arrival follows the time over the start point, not the take-off.
            s.eta_min = std::fmod(s.dep_min + s.ifl_start_min + s.trip_time, 1440);
            // The reserves of the trip that is left, and the fuel that must be left, so that a
            // shortfall is warned of below.
            Cont_Rule(cx, rr20);
            s.req_res = s.fix_fuel + s.cont_fuel + s.fres_fuel + s.alt_fuel;
            s.rem_fuel = s.tof - s.trip_fuel;
            T = Landing_Fuel_Required(s);
            D = s.rem_fuel - T;
            break;
        }
        fuel_load();
        s.tow = Z + s.tof;
        s.lw = Z + s.req_res;
        if (s.lw > M) {
            Z = Z - s.lw + M;
            s.tow = s.tow - s.lw + M;
            s.lw = M;
        }
        if (s.tow > N) {
            Z = Z - s.tow + N;
            s.lw = s.lw - s.tow + N;
            s.tow = N;
        } else if (s.tow - s.tof < zfw_exp) {
            if (s.tof != C - s.taxi_fuel) {
                // Less fuel: a cut of this pass or an earlier one is given back, but no further
                // than the weight limits allow, and the pass flies the weight given back.
                Z = std::min({Z_start, N - s.tof, M - s.req_res});
                s.tow = Z + s.tof;
                s.lw = Z + s.req_res;
            } else {
                Z = s.tow - s.tof;
            }
        }
        s.fuel_note.clear();
        s.pass_wt = s.tow;
        pass(cx, s.pass_wt);

        if (kind == kMainRoute && act && s.pbr_stage == 0) {
            Cont_Rule(cx, rr20);
            s.req_res = s.fix_fuel + s.cont_fuel + s.fres_fuel + s.alt_fuel;
            s.rem_fuel = s.tof - s.trip_fuel;
            D = s.rem_fuel - s.req_res;
            if (s.rem_fuel < 0) {
                s.fuel_note = "Actual fuel quantity increased to ";
                m.Opt_FU_min.Value(true);
            }
            break;
        }
        if (s.pbr_stage == 2) {
            // The fuel loaded for the first stage must still land at the PBR airport with the
            // reserve on board: a shortfall is warned of below, as in the other modes.
            s.rem_fuel = s.tof - s.trip_fuel;
            T = Landing_Fuel_Required(s);
            D = s.rem_fuel - s.req_res;
            break;
        }
        if (s.pbr_stage == 1)
            s.cont_fuel = s.pbr_fuel;
        else
            Cont_Rule(cx, rr20);
        s.req_res = s.fix_fuel + s.cont_fuel + s.fres_fuel + (s.pbr_stage < 2 ? s.alt_fuel : 0);

        if (eco && s.pbr_stage == 0) {
            s.rem_fuel = s.tof - s.trip_fuel;
            if (s.rem_fuel < 0) {
                // No fuel fits under the take-off limit: nothing to shrink in proportion.
                if (s.tof <= 0)
                    Calc_Fail("No fuel can be loaded within the maximum take-off weight.");
                // Full tanks do not carry the trip: less payload makes no room for fuel.
                if (s.tof >= C) break;
                // The payload gives way for the fuel missing, which is loaded in its place (up
                // to the tank); the next pass flies the lighter aircraft. Shrinking the payload
                // in proportion without loading the fuel it makes room for never ends short of
                // nothing.
                Z = Z + s.rem_fuel;
                s.tof = std::min(N - Z, C);
                eco_cut = true;
            } else {
                if (s.tow - s.trip_fuel <= M) break;
                const double E = s.tow - s.trip_fuel - M;
                if (E <= C) s.tof = s.tof - E;
            }
        } else {
            s.rem_fuel = s.tof - s.trip_fuel;
            T = Landing_Fuel_Required(s);
            if (rem_policy && kind == kMainRoute && s.pbr_stage == 0) {
                // The fuel wanted at destination, but never less than what must be left there.
                const double wanted = s.fuel_fac * Num(m.Txt_FU_rem.Text());
                rem_raised = wanted < T;
                if (!rem_raised) T = wanted;
            }
            D = s.rem_fuel - T;
            const double surplus = D;
            // A level the weight decides (a step, a track's level) can make the trip fuel jump
            // between two loads a few kilograms apart, so that the passes go round the same
            // loads for ever. Once they do, the first of them that carries what must be left
            // is taken, as the last kilogram is below: its rows are the plan, flown as shown.
            for (const double flown : loads)
                if (std::fabs(flown - s.tof) < 0.1) ring = true;
            loads.push_back(s.tof);
            if (ring && surplus >= 0 && s.tof - surplus <= C - s.taxi_fuel) {
                s.tof -= surplus;
                s.rem_fuel = s.tof - s.trip_fuel;
                break;
            }
            if (std::fabs(D) == std::fabs(P)) {
                D = D * 2 / 3;
            } else {
                // A surplus that changed its sign says the last move went too far: where the
                // trip fuel moves faster than the fuel loaded (a level or step the weight
                // decides), whole moves would swing round the answer without reaching it.
                const bool turned = D * P < 0;
                P = D;
                if (turned) D = D * 2 / 3;
            }
            if (std::fabs(D) < 1) {
                // The last move, of about a kilogram, is taken whole without another pass, so
                // the fuel on board is the fuel required and its load agrees with the block
                // fuel.
                if (s.tof - surplus <= C - s.taxi_fuel) {
                    s.tof -= surplus;
                    s.rem_fuel = s.tof - s.trip_fuel;
                    break;
                }
                // Under full tanks a plan still short of that kilogram would ask for more block
                // fuel than it loads: the payload gives way for it too, and one more pass
                // finds the fuel of the lighter aircraft within the tanks.
                if (surplus >= 0 || tank_topped) break;
                Z = Z + surplus - 1;
                tank_topped = true;
            } else {
                if (std::fabs(s.tof) < std::fabs(B)) B = s.tof;
                s.tof = s.tof - D;
                if (s.tof > C - s.taxi_fuel) {
                    s.tof = C - s.taxi_fuel;
                    Z = Z + D;
                }
            }
        }
        Status_Set(nb, S + ">> PASS " + std::to_string(i) +
                           " : TOF = " + shared::Format(s.tof / wt_out, s.out_wt_fmt) +
                           " / DIF = " + shared::Format(D, "0") + " KG");
        if (i == 30 && m.Opt_FU_min.Value()) not_converged = true;
    }

    Status_Add(nb, "\r\n");
    s.tow = Z + s.tof;
    s.lw = s.tow - s.trip_fuel;

    if (s.wind_mode == "R") {
        s.wind_db_kind = "M";
        WPT_WindList(cx);
    }

    Clear_List(rep.Lst_WARN);
    if (Z < s.wab_fac * Num(m.Lbl_DOWOPT.Caption())) {
        Add(rep.Lst_WARN, "Calculated reduced ZFW below DOW : Flight exeeds Aircraft Capacity!");
        Disable_Release(nb);
    } else {
        if (zfw_max_entered <= zfw_exp_entered) {
            Add(rep.Lst_WARN, "ZFW reduced, Limited Zero Fuel Weight.");
            Disable_Release(nb);
        }
        if (!eco && s.tow + s.wab_fac / 2 >= N)
            Add(rep.Lst_WARN, "ZFW reduced, Limited  Take Off Weight.");
        if (!eco && s.lw + s.wab_fac / 2 >= M)
            Add(rep.Lst_WARN, "ZFW reduced, Limited Landing Weihgt.");
        const bool tanks = s.tof + s.taxi_fuel + s.fuel_fac / 2 >= C;
        if (tanks) Add(rep.Lst_WARN, "Fuel Load reduced. (e.g. Limited Fuel Tank Capacity)");
        if (tanks || eco_cut) {
            // The tanks or the economic fuel cut the payload too, which no warning above says:
            // name it.
            if (Z < zfw_exp - s.wab_fac / 2)
                Add(rep.Lst_WARN, "ZFW reduced from " + Page_Weight(s, zfw_exp) + " to " +
                                      Page_Weight(s, Z) + " (" + Page_Weight(s, zfw_exp - Z) +
                                      " less payload).");
        }
    }
    // A weight no cut could bring within its limit (the aircraft already airborne) is said
    // with its figures, and such a plan is not released.
    const auto above = [&](const char* what, double weight, double limit) {
        if (weight <= limit + s.wab_fac / 2) return;
        Add(rep.Lst_WARN, std::string(what) + " " + Page_Weight(s, weight) + " above its limit " +
                              Page_Weight(s, limit) + " !");
        Disable_Release(nb);
    };
    above("Take Off Weight", s.tow, N);
    above("Landing Weight", s.lw, M);
    if (!s.fuel_note.empty())
        Add(rep.Lst_WARN,
            s.fuel_note + Page_Fuel(s, s.tof - s.rem_fuel) + " as insufficient for flight.");

    if (not_converged && m.Lbl_COMP.Caption() != "Compare Routes :") {
        const int answer = cx.prg.host().MsgBox(
            "MINIMAL FUEL CALCULATION ended with invalid result!\r"
            "Try to get more exact values calculating with Actual Fuel Calculation!   ",
            ui::vbYesNo, kCalcErrorTitle);
        if (answer == ui::vbYes) {
            m.Txt_FU_act.Text(shared::Format((B + s.taxi_fuel) / s.fuel_fac, s.fuel_fmt));
            m.Opt_FU_act.Value(true);
        }
    }

    // Every plan, whatever its policy or mode, is held against what must be left where it lands.
    Landing_Check(cx, nb, kind == kMainRoute ? std::max(T, Landing_Fuel_Required(s)) : T);

    // "1st only" or "2nd only" on an empty slot plans no alternate fuel at all: say so.
    if (m.Opt_ALT1.Value() && m.Lst_AltApt.List(kAlt1) == kNone)
        Add(rep.Lst_WARN, "1st Alternate chosen but empty : No Alternate Fuel planned!");
    if (m.Opt_ALT2.Value() && m.Lst_AltApt.List(kAlt2) == kNone)
        Add(rep.Lst_WARN, "2nd Alternate chosen but empty : No Alternate Fuel planned!");
    if (s.rte_cycle < s.navdb_cycle)
        Add(rep.Lst_WARN, "THIS ROUTE IS BASED ON CYCLE DATE " + s.rte_cycle + " : ACTUALLY " +
                              s.navdb_cycle + " IN USE!");

    m.Txt_ZFWEXP.Text(shared::Format(Z / s.wab_fac, s.wab_fmt));
    fuel_load();

    Clear_List(rep.Lst_NOTE);
    if (Num(m.Txt_BIAS.Text()) != 0)
        Add(rep.Lst_NOTE, "Fuel Bias rised to " + shared::Format(s.bias_fac * 1000, "0000"));
    if (Num(m.Txt_FU_DENS.Text()) != 0)
        Add(rep.Lst_NOTE, "Plan Calculated using Fuel Density of " +
                              shared::Format(Num(m.Txt_FU_DENS.Text()), "0.00"));
    if (rem_raised)
        Add(rep.Lst_NOTE, "Remaining Fuel raised from " +
                              Page_Fuel(s, s.fuel_fac * Num(m.Txt_FU_rem.Text())) +
                              " to the Reserves of " + Page_Fuel(s, T));
    if (s.gc_pct > 105) Add(rep.Lst_NOTE, "Route exeeds 105 per cent of GC !");
    if (m.Opt_ALTno.Value()) {
        Add(rep.Lst_NOTE, "FLIGHT PLANNED WITHOUT ALTERNATE:");
        Add(rep.Lst_NOTE, "Holding Fuel (15 Min.) added as Alternate-Fuel");
    }
    if (m.Opt_ALT1.Value()) Add(rep.Lst_NOTE, "CALCULATED 1ST ALTERNATE ONLY");
    if (m.Opt_ALT2.Value()) Add(rep.Lst_NOTE, "CALCULATED 2ND ALTERNATE ONLY");
    if (m.Opt_ALT12.Value())
        Add(rep.Lst_NOTE, m.Opt_ALT12.Caption().find("via") != std::string::npos
                              ? "CALCULATED 2ND ALTERNATE VIA 1ST"
                              : "CALCULATED HIGHER OF 1ST AND 2ND ALTERNATE");
    if (!s.uwx_used.empty())
        Add(rep.Lst_NOTE,
            "UWX DATA FILES IN USE : " +
                s.uwx_used.substr(0, s.uwx_used.size() >= 3 ? s.uwx_used.size() - 3 : 0));
    else if (m.Opt_WC.Value())
        Add(rep.Lst_NOTE, Num(m.Txt_WC.Text()) != 0 ? "BASED ON FIX WIND CALCULATION"
                                                    : "BASED ON ZERO WIND CALCULATION");
    else
        Add(rep.Lst_NOTE, "BASED ON MANUAL WIND CALCULATION");
}

} // namespace planner
