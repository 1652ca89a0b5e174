// The calculation command: the route check, the next-day question, the comparison and the
// fastest route, and the aircraft check.
#include <filesystem>
#include <fstream>

#include "planner/engine/command/calc_command.h"
#include "shared/text/columns.h"
#include "shared/time/dates.h"
#include "tests/planner/engine2/calc_fixture.h"

namespace engine2_test {

TEST_F(CalcTest, NoSelectedRouteIsRefused) {
    ASSERT_TRUE(Choose_Flight("0061"));
    m().Lst_COMP.Selected(0, false);
    host().clear_events();
    planner::CALC_Start(cx(), win());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find("CALCULATION ERROR !|Critical|OK|Select Route to calculate !   "),
              std::string::npos)
        << Boxes()[0];
    EXPECT_EQ(dbg().Lst_MAIN.List(0).substr(50, 6), std::string(6, ' '));
}

struct DayCase {
    const char* dep_time;
    int answer; // 0: no question expected
    const char* date_after;
    int flt_day; // day of month of flt_date after the command
};

TEST_F(CalcTest, NextDayQuestion) {
    // Now is 2026-12-16 12:00.
    const DayCase cases[] = {{"12.00", 0, "26.12.16", 16},
                             {"11.59", ui::vbYes, "26.12.17", 17},
                             {"11.59", ui::vbNo, "26.12.16", 16}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Choose_Flight("0061"));
        m().Txt_DATE.Text("26.12.16");
        m().Txt_DEPTime.Text(c.dep_time);
        host().clear_events();
        if (c.answer) host().queue_answer(c.answer);
        planner::CALC_Start(cx(), win());
        const auto boxes = Boxes();
        const bool asked =
            !boxes.empty() && boxes[0].find("DEPARTURE TIME MISMATCH..") != std::string::npos;
        EXPECT_EQ(asked, c.answer != 0) << c.dep_time;
        EXPECT_EQ(m().Txt_DATE.Text(), c.date_after);
        EXPECT_EQ(shared::Civil_Of(s().flt_date).day, c.flt_day);
        EXPECT_EQ(shared::Civil_Of(s().uwx_base).day, c.flt_day == 17 ? 17 : 16);
    }
}

TEST_F(CalcTest, ComparisonTakesTheFirstOfEqualTimesAndSkipsARefusedRoute) {
    const auto dir = root_ / "Flplan" / "Flightplans";
    std::filesystem::copy_file(dir / "EIDWKBOS.002", dir / "EIDWKBOS.004");
    {
        std::ofstream bad(dir / "EIDWKBOS.005", std::ios::binary);
        bad << "broken\r\n";
    }
    ASSERT_TRUE(Choose_Flight("0051"));
    ASSERT_EQ(m().Lst_COMP.ListCount(), 5);
    for (int i : {1, 3, 4}) m().Lst_COMP.Selected(i, true);
    m().Lst_COMP.Selected(0, false);
    ASSERT_TRUE(m().Chk_FAST.Enabled());
    m().Chk_FAST.Value(ui::vbChecked);
    host().clear_events();
    planner::CALC_Start(cx(), win());
    // The refused route is reported by its loading and the comparison goes on.
    int route_boxes = 0;
    for (const auto& b : Boxes()) {
        if (b.find("MINIMAL FUEL") != std::string::npos) continue;
        ++route_boxes;
        EXPECT_NE(b.find("EIDWKBOS.005"), std::string::npos) << b;
    }
    EXPECT_GE(route_boxes, 1);
    EXPECT_EQ(rep().Caption(), "OPERATING FASTEST ROUTE ");
    // .002 and its copy .004 give the same time: the earlier one is the fastest.
    EXPECT_EQ(m().Lst_COMP.ListIndex(), 1);
    // One block per calculated route, each opened by its 76-column header naming the route.
    std::vector<std::string> routes;
    for (const auto& r : Rows(rep().Lst_RC))
        if (r.size() == 76 && r.substr(60, 3) == "SEQ") routes.push_back(r.substr(46, 12));
    EXPECT_EQ(routes, (std::vector<std::string>{"EIDWKBOS.002", "EIDWKBOS.004"}));
    // The outputs are those of the fastest route alone: its short plan names it.
    ASSERT_GT(rep().Lst_OS.ListCount(), 0);
    EXPECT_EQ(rep().Lst_OS.List(0).substr(0, 20), "TVA0051 EIDWKBOS.002");
}

TEST_F(CalcTest, FastestRouteIsTheShortestRoundedTimeOfTheComparison) {
    ASSERT_TRUE(Choose_Flight("0051"));
    for (int i : {0, 1, 2}) m().Lst_COMP.Selected(i, true);
    m().Chk_FAST.Value(ui::vbChecked);
    host().clear_events();
    planner::CALC_Start(cx(), win());
    // Each block: its header names the route, its weights row ends with the elapsed time.
    std::vector<std::pair<std::string, std::string>> blocks;
    for (const auto& r : Rows(rep().Lst_RC)) {
        if (r.size() == 76 && r.substr(60, 3) == "SEQ") blocks.push_back({r.substr(46, 12), ""});
        if (r.rfind("TOF", 0) == 0 && !blocks.empty()) blocks.back().second = r.substr(64, 5);
    }
    ASSERT_EQ(blocks.size(), 3u);
    std::size_t fastest = 0;
    for (std::size_t i = 1; i < blocks.size(); ++i)
        if (blocks[i].second < blocks[fastest].second) fastest = i;
    EXPECT_EQ(m().Lst_COMP.List(m().Lst_COMP.ListIndex()).substr(0, 12), blocks[fastest].first);
    EXPECT_EQ(rep().Lst_OS.List(0).substr(8, 12), blocks[fastest].first);
}

TEST_F(CalcTest, ComparisonWithoutTheCheckMarkMakesNoOutputs) {
    ASSERT_TRUE(Choose_Flight("0051"));
    m().Lst_COMP.Selected(1, true);
    ASSERT_TRUE(m().Chk_FAST.Enabled());
    m().Chk_FAST.Value(ui::vbUnchecked);
    m().Txt_EET.Text("00.00");
    host().clear_events();
    planner::CALC_Start(cx(), win());
    EXPECT_EQ(rep().Caption(), "COMPARING SELECTED ROUTES ");
    EXPECT_EQ(m().Txt_EET.Text(), "00.00"); // Out_Gen did not run
    // A comparison that does not converge shows no box.
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
}

TEST_F(CalcTest, AircraftTooSmall) {
    ASSERT_TRUE(Choose_Flight("0061"));
    m().Lbl_DOWOPT.Caption("99999");
    host().clear_events();
    host().queue_answer(ui::vbNo);
    planner::CALC_Start(cx(), win());
    const auto boxes = Boxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_NE(
        boxes.back().find("AIRCRAFT ERROR|Critical|OK|Aircraft to small for this flight! ..    "),
        std::string::npos)
        << boxes.back();
}

TEST_F(CalcTest, RunTimeFailureEndsWithOneBox) {
    ASSERT_TRUE(Choose_Flight("0061"));
    const auto main_before = Rows(dbg().Lst_MAIN);
    const auto alternates_before = Rows(m().Lst_AltApt);
    dbg().Lst_DEC.Clear(); // no descent table
    host().clear_events();
    planner::CALC_Start(cx(), win());
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("BOX CALCULATION ERROR..|Critical|OK|", 0), 0u) << boxes[0];
    // The tables are as they were, and the report window's buttons are usable again.
    EXPECT_EQ(Rows(dbg().Lst_MAIN), main_before);
    EXPECT_EQ(Rows(m().Lst_AltApt), alternates_before);
    EXPECT_TRUE(rep().Pic_OUT.Enabled());
}

TEST_F(CalcTest, SamePositionKeepsTheFullPercentage) {
    ASSERT_TRUE(Choose_Flight("0061"));
    m().Lbl_DESAPT.Caption(m().Lbl_DEPAPT.Caption());
    host().queue_answer(ui::vbNo);
    planner::CALC_Start(cx(), win());
    // gc_dist is the passes' scratch value by now; the percentage tells.
    EXPECT_EQ(s().gc_pct, 100);
    for (const auto& n : Rows(rep().Lst_NOTE))
        EXPECT_EQ(n.find("per cent of GC"), std::string::npos);
}

TEST_F(CalcTest, DryOperatingWeightEqualToTheZeroFuelWeightPasses) {
    ASSERT_TRUE(Choose_Flight("0061"));
    host().queue_answer(ui::vbNo);
    planner::CALC_Start(cx(), win());
    m().Lbl_DOWOPT.Caption(m().Txt_ZFWEXP.Text());
    host().clear_events();
    host().queue_answer(ui::vbNo);
    planner::CALC_Start(cx(), win());
    for (const auto& b : Boxes()) EXPECT_EQ(b.find("AIRCRAFT ERROR"), std::string::npos) << b;
}

TEST_F(CalcTest, HigherOfEqualAlternatesTakesTheFirst) {
    ASSERT_TRUE(Choose_Flight("0061"));
    // The same airport flown directly in both slots gives the same fuel.
    dbg().Lst_ALT1.Clear();
    dbg().Lst_ALT2.Clear();
    m().Lst_AltApt.List(1, m().Lst_AltApt.List(0));
    m().Opt_ALT12.Caption("Higher");
    m().Opt_ALT12.Value(true);
    host().queue_answer(ui::vbNo);
    planner::CALC_Start(cx(), win());
    const double f1 = shared::Cols_Val(m().Lst_AltApt.List(0), 12, 17);
    ASSERT_GT(f1, 0);
    ASSERT_EQ(shared::Cols_Val(m().Lst_AltApt.List(1), 12, 17), f1);
    EXPECT_EQ(s().alt_bits, 3 + 4);
    EXPECT_EQ(s().alt_fuel, f1);
}

} // namespace engine2_test
