// A leg whose wanted level the cruising-level rules give back to the level it entered at is
// flown level: no climb of nothing, whose cruise would be taken over the air distance at the
// climb speed.
#include "planner/engine/legs/leg_calc.h"
#include "route_calc_fixture.h"
#include "shared/numbers/format.h"

namespace {

using eng_test::EngineTest;
using table_rows::Fill;

// Westbound rules only: the even levels FL020-FL400.
void Westbound_Even_Levels(EngineTest& t) {
    std::vector<std::string> rules;
    for (int level = 20; level <= 400; level += 20)
        rules.push_back("180 359    " + shared::Format(level, "0000"));
    Fill(t.dbg().Lst_ODD, rules);
}

TEST_F(EngineTest, ALevelTheRulesGiveBackIsFlownLevel) {
    Westbound_Even_Levels(*this);
    // 90 NM westbound into a headwind of 100 kt: at the cruise's 450 kt the air distance is
    // 90 x 450 / 350 NM, flown in 15.43 minutes; at the climb speed of 280 kt it would be
    // 90 x 280 / 180 NM.
    main().Txt_WC.Text("-100");
    Route({{"DEP", 0}, {"A", 90, 270}, {"IAF", 10}});
    const double esad = 90.0 * 450 / 350;
    for (const double wanted : {340.0, 350.0}) {
        SCOPED_TRACE(wanted);
        std::string r = row(1);
        double to = wanted;
        std::uint8_t phase = planner::kPhaseCruise;
        planner::Leg_Calc(cx(), 340, to, r, 60, 1, phase);
        EXPECT_EQ(to, 340);
        EXPECT_EQ(phase, planner::kPhaseCruise);
        EXPECT_NEAR(fman().leg_time, esad * 60 / 450, 1e-9);
        EXPECT_NEAR(fman().leg_fuel, esad * 2400 / 450, 1e-9);
        EXPECT_EQ(shared::Cols(r, 86, 89), "0450");
    }
    // Before the top of climb the same leg writes no top-of-climb marker.
    std::string r = row(1);
    double to = 350;
    std::uint8_t phase = planner::kPhaseClimbing;
    planner::Leg_Calc(cx(), 340, to, r, 60, 1, phase);
    EXPECT_EQ(phase, planner::kPhaseClimbing);
    EXPECT_EQ(shared::Cols(row(3), 1, 6), std::string(6, ' ')); // the top-of-climb row
}

} // namespace
