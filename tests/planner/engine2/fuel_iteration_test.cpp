// The passes of the fuel-load iteration over a route pass of the test's own: each pass leaves
// the fuel at destination the test asks for, so the surplus D of every pass is known, and the
// take-off fuel and zero-fuel weight that the iteration hands to each pass are recorded.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "planner/data/calc_row.h"
#include "planner/engine/fuel/fuel_calc.h"
#include "shared/numbers/format.h"
#include "shared/numbers/locale_numbers.h"
#include "tests/planner/engine2/calc_fixture.h"

namespace engine2_test {

namespace {

constexpr double kCapacity = 20000, kTaxi = 200, kZfw = 50000;
// Fixed, final reserve, alternate and contingency fuel that must be left at destination.
constexpr double kFixed = 0, kFinal = 1000, kAlternate = 500, kCont = 100;
constexpr double kTarget = kFixed + kFinal + kAlternate + kCont;
constexpr double kFull = kCapacity - kTaxi; // the take-off fuel a minimum-fuel run starts at
const std::string kStart = "CALCULATION STATUS :\r\n";

} // namespace

class FuelIteration : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        ASSERT_TRUE(Choose_Flight("0061"));
        // Round units and limits that do not bind unless a case says so.
        s().fuel_fac = s().wab_fac = s().perf_fac = s().out_wt_fac = 1;
        s().fuel_fmt = s().wab_fmt = s().perf_fmt = s().out_wt_fmt = "0";
        m().Lbl_FULDMAX.Caption(shared::Format(kCapacity, "0"));
        m().Txt_ZFWEXP.Text(shared::Format(kZfw, "0"));
        m().Txt_ZFWMAX.Text("90000");
        m().Txt_TKOMAX.Text("200000");
        m().Txt_LNDMAX.Text("200000");
        m().Lbl_DOWOPT.Caption("30000");
        m().Opt_FU_min.Value(true);
        win().regpref->Checked(false);
        s().taxi_fuel = kTaxi;
        s().fix_fuel = kFixed;
        s().fres_fuel = kFinal;
        s().alt_fuel = kAlternate;
        s().ero_fuel = 0;
        s().cont_pct = 0;
        s().cont_min = s().cont_max = kCont;
        s().req_res = kTarget;
        s().pbr_stage = 0;
        s().pbr_row = -1;
        s().ifl_fuel = 0;
        s().pass_first = 0;
        s().tod_idx = static_cast<std::int16_t>(dbg().Lst_Calc.ListCount() - 1);
        rep().Txt_OUT.Text(kStart);
    }

    // Runs the iteration; pass i leaves kTarget + surplus[i] at destination (the last surplus
    // repeats), or burns `burn` when no surplus is given.
    void Run(std::vector<double> surplus, std::uint8_t kind = planner::kMainRoute,
             double burn = 0) {
        tofs.clear();
        zfws.clear();
        std::size_t i = 0;
        planner::Route_Pass pass = [&](planner::Calc_Context&, double& weight) {
            tofs.push_back(s().tof);
            zfws.push_back(weight - s().tof);
            if (surplus.empty()) {
                s().trip_fuel = burn;
            } else {
                const double d = surplus[std::min(i, surplus.size() - 1)];
                s().trip_fuel = s().tof - kTarget - s().ero_fuel - d;
            }
            s().trip_time = 300;
            weight -= s().trip_fuel;
            ++i;
        };
        planner::Fuel_Calc(cx(), win(), kind, pass);
    }

    bool Warned(const std::string& text) {
        for (int i = 0; i < rep().Lst_WARN.ListCount(); ++i)
            if (rep().Lst_WARN.List(i) == text) return true;
        return false;
    }

    std::vector<double> tofs, zfws;
};

struct PassCase {
    const char* name;
    std::vector<double> surplus;
    std::vector<double> tofs; // take-off fuel of each pass, as kFull + value
    std::vector<double> zfws; // zero-fuel weight of each pass, as kZfw + value
    const char* status;       // the one pass line the status text keeps ("" none)
    double zfw_after;         // zero-fuel weight written back, as kZfw + value
    bool tank_warning;
};

TEST_F(FuelIteration, PassesByTheSurplusOfEach) {
    const PassCase cases[] = {
        // A surplus as large as the one remembered is taken at two thirds, and the one
        // remembered stays: the third pass (30 again) is damped too.
        {"damped",
         {30, -30, 30, 0.5},
         {0, -30, -10, -30},
         {0, 0, 0, 0},
         ">> PASS 3 : TOF = 19770 / DIF = 20 KG",
         0,
         false},
        // |D| below 1 ends the passes before that pass's status line.
        {"0.99", {50, 0.99}, {0, -50}, {0, 0}, ">> PASS 1 : TOF = 19750 / DIF = 50 KG", 0, false},
        {"-0.99", {50, -0.99}, {0, -50}, {0, 0}, ">> PASS 1 : TOF = 19750 / DIF = 50 KG", 0, false},
        {"1 goes on",
         {50, 1, 0},
         {0, -50, -51},
         {0, 0, 0},
         ">> PASS 2 : TOF = 19749 / DIF = 1 KG",
         0,
         false},
        // Above the tank less taxi: the take-off fuel is the tank's and the zero-fuel weight
        // drops by the whole shortfall of the pass, not by the part above the tank. The
        // shortfall after a surplus is a change of sign, taken at two thirds: 53 of the 80 kg.
        {"tank",
         {50, -80, 0},
         {0, -50, 0},
         {0, 0, -80.0 * 2 / 3},
         ">> PASS 2 : TOF = 19800 / DIF = -53 KG",
         -80.0 * 2 / 3,
         true},
        // Two shortfalls in a row: each lowers the zero-fuel weight by the whole of it.
        {"tank twice",
         {-20, -80, 0},
         {0, 0, 0},
         {0, -20, -100},
         ">> PASS 2 : TOF = 19800 / DIF = -80 KG",
         -100,
         true},
        {"tank first pass",
         {-200, 0},
         {0, 0},
         {0, -200},
         ">> PASS 1 : TOF = 19800 / DIF = -200 KG",
         -200,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m().Txt_ZFWEXP.Text(shared::Format(kZfw, "0"));
        rep().Txt_OUT.Text(kStart);
        Run(c.surplus);
        ASSERT_EQ(tofs.size(), c.tofs.size());
        for (std::size_t i = 0; i < tofs.size(); ++i) {
            EXPECT_NEAR(tofs[i], kFull + c.tofs[i], 1e-9) << "pass " << i + 1;
            EXPECT_NEAR(zfws[i], kZfw + c.zfws[i], 1e-9) << "pass " << i + 1;
        }
        EXPECT_EQ(rep().Txt_OUT.Text(), kStart + c.status + "\r\n");
        EXPECT_EQ(m().Txt_ZFWEXP.Text(), shared::Format(kZfw + c.zfw_after, "0"));
        EXPECT_EQ(m().Txt_FuelLD.Text(), shared::Format(s().tof + kTaxi, "0"));
        EXPECT_EQ(Warned("Fuel Load reduced. (e.g. Limited Fuel Tank Capacity)"), c.tank_warning);
        EXPECT_TRUE(host().events().empty()) << host().events().front();
    }
}

TEST_F(FuelIteration, ASurplusThatChangesItsSignIsDamped) {
    // Each kilogram more on board costs 2.2 kg more trip fuel less than it brings (a level or a
    // step the weight decides): whole moves swing round the answer and away from it, moves of
    // two thirds after every change of sign close in on it.
    const double answer = kFull - 100;
    tofs.clear();
    planner::Route_Pass pass = [&](planner::Calc_Context&, double& weight) {
        tofs.push_back(s().tof);
        s().trip_fuel = s().tof - kTarget - 2.2 * (s().tof - answer);
        s().trip_time = 300;
        weight -= s().trip_fuel;
    };
    std::uint8_t kind = planner::kMainRoute;
    planner::Fuel_Calc(cx(), win(), kind, pass);
    EXPECT_TRUE(host().boxes().empty());
    EXPECT_LT(tofs.size(), 30u);
    EXPECT_NEAR(s().tof, answer, 1);
    // The surplus did change its sign on the way.
    bool turned = false;
    for (std::size_t i = 1; i < tofs.size(); ++i)
        turned = turned || (tofs[i] - answer) * (tofs[i - 1] - answer) < 0;
    EXPECT_TRUE(turned);
}

TEST_F(FuelIteration, PassesRoundALevelStepSettleOnTheLoadThatCarriesTheReserves) {
    // Below a load 200 kg short of full the aircraft is light enough for a level that costs
    // 104 kg more trip fuel: a load at or above it leaves at least 40 kg over what must be left,
    // one below it at least 64 kg short, so no load leaves exactly that and the passes go round
    // both sides of the step. They end, without the box of a minimum fuel that found no answer,
    // on a pass flown above the step, its surplus taken off: what is left is what must be.
    const double step = kFull - 200;
    const struct {
        const char* name;
        double slope; // the share of each kilogram loaded that is left at destination
    } cases[] = {{"a ring of two loads", 0.9}, {"a ring reached slowly", 0.97}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rep().Txt_OUT.Text(kStart);
        tofs.clear();
        std::vector<double> trips;
        planner::Route_Pass pass = [&](planner::Calc_Context&, double& weight) {
            tofs.push_back(s().tof);
            const double left = c.slope * (s().tof - step) + (s().tof >= step ? 40 : -64);
            s().trip_fuel = s().tof - kTarget - left;
            trips.push_back(s().trip_fuel);
            s().trip_time = 300;
            weight -= s().trip_fuel;
        };
        std::uint8_t kind = planner::kMainRoute;
        planner::Fuel_Calc(cx(), win(), kind, pass);
        EXPECT_TRUE(host().boxes().empty()) << host().boxes().front().text;
        ASSERT_FALSE(tofs.empty());
        EXPECT_LT(tofs.size(), 30u);
        // The plan's rows are those of the last pass: flown above the step.
        EXPECT_GE(tofs.back(), step);
        EXPECT_DOUBLE_EQ(s().trip_fuel, trips.back());
        EXPECT_NEAR(s().rem_fuel, kTarget, 1e-6);
        EXPECT_NEAR(s().tof, s().trip_fuel + kTarget, 1e-6);
        EXPECT_EQ(m().Txt_FuelLD.Text(), shared::Format(s().tof + kTaxi, "0"));
    }
}

TEST_F(FuelIteration, TheLastMoveBelowOneKilogramIsTaken) {
    // The passes stop at a surplus below 1 kg; that surplus is still taken off (or put on), so
    // the fuel on board is the fuel required and the fuel load agrees with the block fuel.
    for (const double last : {0.6, -0.6, 0.0}) {
        SCOPED_TRACE(last);
        rep().Txt_OUT.Text(kStart);
        Run({50, last});
        ASSERT_EQ(tofs.size(), 2u);
        EXPECT_DOUBLE_EQ(s().tof, s().trip_fuel + kTarget);
        EXPECT_DOUBLE_EQ(s().rem_fuel, kTarget);
        EXPECT_EQ(m().Txt_FuelLD.Text(),
                  shared::Format(s().trip_fuel + kTarget + kTaxi, "0")); // the block fuel
    }
}

TEST_F(FuelIteration, NotConvergedAsksForActualFuel) {
    // A surplus that stays 5 kg is damped every other pass and never falls below 1 kg.
    host().queue_answer(ui::vbYes);
    Run({5});
    EXPECT_EQ(tofs.size(), 30u);
    ASSERT_EQ(host().boxes().size(), 1u);
    EXPECT_EQ(host().boxes()[0].title, "CALCULATION ERROR..");
    EXPECT_EQ(host().boxes()[0].text,
              "MINIMAL FUEL CALCULATION ended with invalid result!\rTry to get more exact values "
              "calculating with Actual Fuel Calculation!   ");
    // Yes: the smallest take-off fuel met, with taxi, becomes the actual fuel.
    EXPECT_EQ(m().Txt_FU_act.Text(),
              shared::Format(*std::min_element(tofs.begin(), tofs.end()) + kTaxi, "0"));
    EXPECT_TRUE(m().Opt_FU_act.Value());

    // During a comparison nothing is asked.
    host().clear_events();
    m().Opt_FU_min.Value(true);
    m().Lbl_COMP.Caption("Compare Routes :");
    Run({5});
    EXPECT_EQ(tofs.size(), 30u);
    EXPECT_EQ(host().boxes().size(), 1u);
}

struct PolicyCase {
    const char* name;
    int policy; // 0 minimum, 1 economic, 2 remaining, 3 actual
    std::uint8_t kind;
    const char* tkomax;
    const char* entered; // remaining or actual fuel
    double ero_fuel;
    std::vector<double> tofs;
    bool status_line;
    const char* warning;
    bool min_after; // the minimum policy is chosen afterwards
};

TEST_F(FuelIteration, PolicyStartsAndTargets) {
    // The route burns 8000 kg whatever the weight.
    const PolicyCase cases[] = {
        {"minimum", 0, planner::kMainRoute, "200000", "", 400, {19800, 10000}, true, "", true},
        // Remaining fuel is the target of the main route only; an alternate route keeps the
        // required reserve and the EROPS fuel.
        {"remaining, main",
         2,
         planner::kMainRoute,
         "200000",
         "3000",
         400,
         {19800, 11000},
         true,
         "",
         false},
        {"remaining, alternate",
         2,
         planner::kAltRoute,
         "200000",
         "3000",
         400,
         {19800, 10000},
         true,
         "",
         false},
        // Economic: as much as the take-off weight allows, within the tank; a landing weight
        // within its limit ends after one pass without a status line.
        {"economic, tank", 1, planner::kMainRoute, "200000", "", 0, {20000}, false, "", false},
        {"economic, take-off", 1, planner::kMainRoute, "60000", "", 0, {10000}, false, "", false},
        {"actual", 3, planner::kMainRoute, "200000", "12000", 0, {12000}, false, "", false},
        {"actual, short",
         3,
         planner::kMainRoute,
         "200000",
         "7000",
         0,
         {7000},
         false,
         "Actual fuel quantity increased to 8000 as insufficient for flight.",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::OptionButton* opts[] = {&m().Opt_FU_min, &m().Opt_FU_eco, &m().Opt_FU_rem,
                                    &m().Opt_FU_act};
        opts[c.policy]->Value(true);
        m().Txt_TKOMAX.Text(c.tkomax);
        m().Txt_FU_rem.Text(c.entered);
        m().Txt_FU_act.Text(c.entered);
        m().Txt_ZFWEXP.Text(shared::Format(kZfw, "0"));
        s().ero_fuel = c.ero_fuel;
        rep().Txt_OUT.Text(kStart);
        Run({}, c.kind, 8000);
        EXPECT_EQ(tofs, c.tofs);
        EXPECT_EQ(rep().Txt_OUT.Text().find(">> PASS") != std::string::npos, c.status_line);
        if (*c.warning) {
            EXPECT_TRUE(Warned(c.warning));
        }
        EXPECT_EQ(m().Opt_FU_min.Value(), c.min_after);
    }
}

namespace {

// Ten rows with the trip fuel used up to each.
void Ten_Rows(planner::Frm_DBG& dbg) {
    const double used[] = {0, 800, 1600, 2400, 3500, 4200, 4900, 5100, 5600, 6000};
    dbg.Lst_Calc.Clear();
    for (int r = 0; r < 10; ++r) {
        std::string row(180, ' ');
        planner::put(row, planner::calc::Ident, "WPT" + shared::Format(r + 1, "00"));
        planner::put(row, planner::calc::TripFuel, shared::Format(used[r], "000000"));
        dbg.Lst_Calc.AddItem(row);
    }
}

} // namespace

TEST_F(FuelIteration, ShortFuelNamesTheWaypoints) {
    // 5000 kg taken off against 1600 kg to be left: below the target after the fifth row (3500
    // kg used), below zero after the eighth (5100 kg); whether those rows are cruise rows or
    // descent rows after the top of descent at the fourth.
    const struct { double tod, iaf; } cases[] = {{10, 0}, {4, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tod);
        Ten_Rows(dbg());
        s().tod_idx = c.tod;
        s().iaf_idx = c.iaf;
        m().Lbl_FULDMAX.Caption("5200");
        host().queue_answer(ui::vbNo); // the passes cannot converge on a tank this small
        rep().Cmd_RLS.Enabled(true);
        Run({}, planner::kMainRoute, 6000);
        EXPECT_TRUE(Warned("FUEL CAPACITY INSUFFICIENT, Reaching limit at WPT05, add fuel 2600 "
                           "needed."))
            << Rows(rep().Lst_WARN).size();
        EXPECT_TRUE(Warned("OUT OF FUEL at WPT08"));
        EXPECT_FALSE(rep().Cmd_RLS.Enabled());
    }
}

TEST_F(FuelIteration, InflightFliesTheWeightOnBoard) {
    // Airborne with 5000 kg on a zero-fuel weight of 50000 entered: one pass from 55000, no taxi
    // fuel, and a trip of 6000 kg is short of fuel and of the reserve.
    Ten_Rows(dbg());
    s().tod_idx = 10;
    s().pbr_row = -1;
    s().ifl_fuel = 5000;
    s().ifl_zfw = 50000;
    s().taxi_fuel = 200;
    Run({}, planner::kMainRoute, 6000);
    EXPECT_EQ(tofs, (std::vector<double>{5000}));
    ASSERT_FALSE(zfws.empty());
    EXPECT_DOUBLE_EQ(zfws.back(), s().wab_fac * 50000);
    EXPECT_DOUBLE_EQ(s().tow, s().wab_fac * 50000 + 5000);
    EXPECT_EQ(s().taxi_fuel, 0);
    EXPECT_EQ(m().Txt_FuelLD.Text(), shared::Format(5000 / s().fuel_fac, s().fuel_fmt));
    EXPECT_GT(s().req_res, s().fres_fuel); // with the contingency of the trip from here
    EXPECT_TRUE(Warned("OUT OF FUEL at WPT08"));
    bool capacity = false;
    for (const std::string& w : Rows(rep().Lst_WARN))
        capacity =
            capacity || w.rfind("FUEL CAPACITY INSUFFICIENT, Reaching limit at WPT0", 0) == 0;
    EXPECT_TRUE(capacity);
}

struct NoteCase {
    const char* name;
    const char* rte_cycle;
    const char* uwx_used;
    bool fix_wind;
    const char* wc;
    const char* cycle_warning; // "" none
    const char* wind_note;
};

TEST_F(FuelIteration, CycleWarningAndWindNote) {
    const NoteCase cases[] = {
        {"older cycle", "2401", "", true, "0",
         "THIS ROUTE IS BASED ON CYCLE DATE 2401 : ACTUALLY 2412 IN USE!",
         "BASED ON ZERO WIND CALCULATION"},
        {"newer cycle", "2501", "", true, "-20", "", "BASED ON FIX WIND CALCULATION"},
        {"same cycle, grid winds", "2412", "20261216.12U / 20261216.18U / ", false, "0", "",
         "UWX DATA FILES IN USE : 20261216.12U / 20261216.18U"},
        {"manual winds", "2412", "", false, "0", "", "BASED ON MANUAL WIND CALCULATION"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s().rte_cycle = c.rte_cycle;
        s().navdb_cycle = "2412";
        s().uwx_used = c.uwx_used;
        s().wind_mode = "";
        if (c.fix_wind)
            m().Opt_WC.Value(true);
        else
            m().Opt_DB.Value(true);
        m().Txt_WC.Text(c.wc);
        Run({0});
        const auto warnings = Rows(rep().Lst_WARN);
        bool cycle = false;
        for (const auto& w : warnings) cycle = cycle || w.rfind("THIS ROUTE IS BASED", 0) == 0;
        EXPECT_EQ(cycle, *c.cycle_warning != 0);
        if (*c.cycle_warning) {
            EXPECT_TRUE(Warned(c.cycle_warning));
        }
        const auto notes = Rows(rep().Lst_NOTE);
        ASSERT_FALSE(notes.empty());
        EXPECT_EQ(notes.back(), c.wind_note);
    }
}

struct LimitCase {
    const char* name;
    const char* zfwmax;
    const char* tkomax;
    const char* lndmax;
    const char* dow;
    std::vector<std::string> warnings;
    bool release; // Cmd_RLS stays enabled
};

TEST_F(FuelIteration, WeightLimitWarnings) {
    const std::string zfw = "ZFW reduced, Limited Zero Fuel Weight.";
    const std::string tow = "ZFW reduced, Limited  Take Off Weight.";
    const std::string lw = "ZFW reduced, Limited Landing Weihgt.";
    const std::string dow = "Calculated reduced ZFW below DOW : Flight exeeds Aircraft Capacity!";
    // The route burns 8000 kg; 1600 kg must be left; 50000 kg expected without fuel.
    const LimitCase cases[] = {
        {"none", "90000", "200000", "200000", "30000", {}, true},
        {"zero-fuel weight", "48000", "200000", "200000", "30000", {zfw}, false},
        {"take-off weight", "90000", "58000", "200000", "30000", {tow}, true},
        {"landing weight", "90000", "200000", "51000", "30000", {lw}, true},
        // Cut below the dry operating weight: that warning alone.
        {"below DOW", "90000", "200000", "40000", "45000", {dow}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m().Txt_ZFWEXP.Text(shared::Format(kZfw, "0"));
        m().Txt_ZFWMAX.Text(c.zfwmax);
        m().Txt_TKOMAX.Text(c.tkomax);
        m().Txt_LNDMAX.Text(c.lndmax);
        m().Lbl_DOWOPT.Caption(c.dow);
        rep().Cmd_RLS.Enabled(true);
        Run({}, planner::kMainRoute, 8000);
        EXPECT_EQ(Rows(rep().Lst_WARN), c.warnings);
        EXPECT_EQ(rep().Cmd_RLS.Enabled(), c.release);
        // Whatever binds, the weights written back keep within the limits.
        const double z = shared::Val_Loc(m().Txt_ZFWEXP.Text());
        EXPECT_LE(z, std::min<double>(kZfw, shared::Val_Loc(c.zfwmax)) + 0.5);
        EXPECT_LE(s().tow, shared::Val_Loc(c.tkomax) + 0.5);
        EXPECT_LE(s().lw, shared::Val_Loc(c.lndmax) + 0.5);
        EXPECT_NEAR(s().tow, z + s().tof, 0.5);
        EXPECT_NEAR(s().lw, s().tow - s().trip_fuel, 1e-6);
    }
}

} // namespace engine2_test
