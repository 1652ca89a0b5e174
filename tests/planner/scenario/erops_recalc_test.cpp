// The scenario calculation inside the calculation command: run by the output driver, the extra
// fuel it finds loaded once more on top of the required reserve in one recalculation, the check
// of the equal-time points after it, and the remark of the flight plan.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "planner/scenario/erops/erops_calc.h"
#include "platform/text/lines.h"
#include "shared/text/columns.h"
#include "tests/planner/scenario/scenario_fixture.h"

namespace {

namespace fs = std::filesystem;

// What the output driver's scenario step saw of each run.
struct Scenario_Run {
    double ero_fuel_before, tof, trip_fuel, req_res;
    std::string trace; // the status text after the scenario step
};

class EropsRecalc : public scenario_test::Tva0052Test {
protected:
    void SetUp() override {
        Tva0052Test::SetUp();
        out_->hooks.EROPS_Calc = [this] {
            runs.push_back({s().ero_fuel, s().tof, s().trip_fuel, s().req_res, ""});
            const bool done = planner::EROPS_Calc(cx(), win());
            runs.back().trace = rep().Txt_OUT.Text();
            return done;
        };
    }
    // The demo's earlier Boston - Dublin scenario over Gander, Keflavik and Shannon: Shannon is
    // nearer than Keflavik as soon as that pair comes up, so its equal-time point is none.
    void Over_Keflavik() {
        With_Scenario("KBOSEIDW.000");
        const auto iceland = planner::Read_Scenario(root_ / "Flplan" / "EROPS" / "KJFKBIKF.000");
        ASSERT_TRUE(iceland);
        std::string bikf = iceland->lines.back();
        shared::Put_Cols(bikf, 13, 17, " E  E");
        dbg().Lst_ETOP.List(2, bikf);
    }
    // Diversions that burn next to nothing: no shortfall anywhere.
    void Frugal_Diversions() {
        const fs::path table = root_ / "Aircraft" / "A320-DEM-TVA" / "OEI.CRS";
        std::ifstream in(table, std::ios::binary);
        const std::string data((std::istreambuf_iterator<char>(in)), {});
        auto lines = platform::text::split_lines(data).lines;
        std::ofstream out(table, std::ios::binary | std::ios::trunc);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0) shared::Put_Cols(lines[i], 33, 38, "000001");
            out << lines[i] << "\r\n";
        }
    }
    static int Count(const std::string& trace, const std::string& text) {
        int n = 0;
        for (auto at = trace.find(text); at != std::string::npos; at = trace.find(text, at + 1))
            ++n;
        return n;
    }
    std::vector<std::string> Etops_Errors() const {
        std::vector<std::string> b;
        for (const auto& e : Boxes())
            if (e.find("ETOPS ERROR - INVALID SCENARIO") != std::string::npos) b.push_back(e);
        return b;
    }

    std::vector<Scenario_Run> runs;
};

TEST_F(EropsRecalc, ExtraFuelIsLoadedOnTopOfTheReserveInOneRecalculation) {
    With_Scenario("KBOSEIDW.000");
    Calculate();
    ASSERT_EQ(runs.size(), 2u);
    const Scenario_Run &first = runs[0], &second = runs[1];
    EXPECT_EQ(Count(first.trace, "EROPS-RECALCULATION :"), 0);
    EXPECT_EQ(Count(first.trace, "- Calculating EROPS Scenario ...\r\n"), 1);
    EXPECT_EQ(Count(second.trace, "\r\nEROPS-RECALCULATION :\r\n"), 1);
    EXPECT_EQ(Count(second.trace, "- Calculating EROPS Scenario ...\r\n"), 1);
    EXPECT_EQ(first.ero_fuel_before, 0);
    const double extra = second.ero_fuel_before;
    ASSERT_GT(extra, 0);
    // Without the extra fuel the fuel on board after the trip is the reserve; with it, the
    // reserve and the extra fuel.
    EXPECT_NEAR(first.tof - first.trip_fuel, first.req_res, 1);
    EXPECT_NEAR(second.tof - second.trip_fuel, second.req_res + extra, 1);
    EXPECT_GE(second.tof - first.tof, extra - 1);
    // The second run finds the diversions covered: the extra fuel stands as the first run left it.
    EXPECT_EQ(s().ero_fuel, extra);
    EXPECT_EQ(s().ero_remark.rfind("ADD FUEL STOPS/EROPS ", 0), 0u) << s().ero_remark;
    EXPECT_NE(s().ero_remark.find(" INCLUDED"), std::string::npos);
    EXPECT_TRUE(Etops_Errors().empty());
    // The flight plan's warnings block carries the range warnings and the remark.
    const auto plan = Rows(win_->report_window.Lst_OUT);
    std::string text;
    for (const auto& l : plan) text += l + "\n";
    EXPECT_NE(text.find("- OUT OF STOPS RANGE AT D"), std::string::npos) << text;
    EXPECT_NE(text.find("- ADD FUEL STOPS/EROPS "), std::string::npos) << text;
}

TEST_F(EropsRecalc, AnEqualTimePointOfUnequalDiversionsIsRefusedAfterTheRecalculation) {
    Over_Keflavik();
    Calculate();
    ASSERT_EQ(runs.size(), 2u);
    const auto errors = Etops_Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("|Could not proceed valid ETP between BIKF and EINN!     \\r\\nPlease "
                             "check your Scenario..   "),
              std::string::npos)
        << errors[0];
}

TEST_F(EropsRecalc, NoExtraFuelNoRecalculationAndNoCheck) {
    Over_Keflavik();
    Frugal_Diversions();
    Calculate();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(s().ero_fuel, 0);
    EXPECT_EQ(Count(runs[0].trace, "EROPS-RECALCULATION :"), 0);
    // Its equal-time points are those of the refused scenario, but no check is made.
    EXPECT_GT(dbg().Lst_ETOUT.ListCount(), 3);
    EXPECT_TRUE(Etops_Errors().empty());
    EXPECT_EQ(s().ero_remark, "ADD FUEL STOPS/EROPS 0 INCLUDED");
}

TEST_F(EropsRecalc, AFailedScenarioStartsNoRecalculationAndKeepsItsRemark) {
    With_Scenario("KBOSEIDW.000");
    out_->hooks.EROPS_Calc = [this] {
        runs.push_back({s().ero_fuel, s().tof, s().trip_fuel, s().req_res, ""});
        // The diversion winds of the scenario come from a grid that cannot be read.
        s().fix_wind = 0;
        m().Opt_RTG.Value(true);
        std::ofstream(root_ / "Weather" / "UWX" / "MANUAL.UWB", std::ios::binary) << "xx";
        return planner::EROPS_Calc(cx(), win());
    };
    Calculate();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(s().ero_fuel, 0);
    EXPECT_EQ(s().ero_remark, "STOPS/EROPS NOT CALCULATED");
    EXPECT_EQ(dbg().Lst_ETOUT.ListCount(), 0);
    EXPECT_EQ(dbg().Lst_EROTIMES.ListCount(), 0);
    EXPECT_EQ(win_->report_window.Lst_EROWARN.ListCount(), 0);
    EXPECT_EQ(win_->report_window.Lst_EROMAP.ListCount(), 0);
    int failures = 0;
    for (const auto& b : Boxes())
        if (b.rfind("BOX CALCULATION ERROR..|", 0) == 0) ++failures;
    EXPECT_EQ(failures, 1);
}

} // namespace
