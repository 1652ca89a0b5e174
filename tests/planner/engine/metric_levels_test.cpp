// A route whose points have metric levels flies the metric rules' levels as they are: a level
// leg keeps the rule level it was given (1010 tens of metres is FL331.36), which taken to whole
// tens would be no rule level, and the level profile names one level where one is flown.
#include "planner/engine/legs/leg_calc.h"
#include "planner/engine/levels/levels.h"
#include "route_calc_fixture.h"

namespace {

using eng_test::EngineTest;
using table_rows::Fill;

const double kS1010 = 1010 / 3.048;

// Eastbound metric rules around the levels of the fixture's tables.
void Metric_Rules(EngineTest& t) {
    t.fman().crt_head = "CN-RULE  M";
    Fill(t.dbg().Lst_ODD, {"000 179    0950", "000 179    1010", "000 179    1070"});
}

// Every row of the route metric (route-record column 151 "2"), or none.
void Mark_Metric(EngineTest& t, bool metric) {
    for (int i = 0; i + 2 < t.dbg().Lst_Calc.ListCount(); ++i) {
        std::string r = t.row(i);
        r[50 + 151 - 1] = metric ? '2' : ' ';
        t.dbg().Lst_Calc.List(i, r);
    }
}

TEST_F(EngineTest, ALevelLegOnAMetricRowKeepsItsRuleLevel) {
    Metric_Rules(*this);
    Route({{"DEP", 0}, {"A", 90}, {"IAF", 10}});
    struct Case {
        bool metric;
        double from, wanted, flown;
    } cases[] = {
        {true, kS1010, kS1010, kS1010}, // the rule level itself
        {true, kS1010, 340, kS1010},    // the highest rule level not above FL340 (1036 m x 10)
        {false, kS1010, kS1010, 330},   // on a row whose levels are feet: taken to whole tens
        {false, 345, 345, 330},         // the same rule level below FL345, in tens
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.metric) + " " + std::to_string(c.wanted));
        Mark_Metric(*this, c.metric);
        std::string r = row(1);
        double to = c.wanted;
        std::uint8_t phase = planner::kPhaseCruise;
        planner::Leg_Calc(cx(), c.from, to, r, 60, 1, phase);
        EXPECT_NEAR(to, c.flown, 1e-9);
        EXPECT_EQ(planner::Metric_Row(fman(), r), c.metric);
    }
}

// The forward pass over a metric route: climbed to S1010 on the first leg and flown there, so
// every cruise row shows the one level and the profile names it once.
TEST_F(EngineTest, AMetricRouteIsFlownAtOneRuleLevel) {
    Metric_Rules(*this);
    Route({{"DEP", 0}, {"A", 150}, {"B", 300}, {"C", 200}, {"IAF", 30, 90, "FL050"}});
    Mark_Metric(*this, true);
    Both_Passes();
    EXPECT_EQ(col(1, 20, 23), "S331");
    EXPECT_EQ(col(2, 20, 23), "S331");
    EXPECT_EQ(fman().fl_profile, "A/S1010");
}

} // namespace
