#include "planner/engine/calc_error.h"
#include "planner/engine/legs/leg_calc.h"
#include "planner/engine/passes/passes.h"
#include "route_calc_fixture.h"
#include "shared/numbers/format.h"
#include "shared/numbers/locale_numbers.h"
#include "shared/uwx/uwx_create.h"
#include "shared/uwx/uwx_fields.h"

namespace {

using eng_test::EngineTest;
using eng_test::Point;
using table_rows::Fill;

TEST_F(EngineTest, RestrictionForms) {
    struct Case {
        const char* field;
        double level;
    } cases[] = {{"FL120", 120}, {"08000", 80}, {"     ", 0}, {"ABCDE", 0}};
    for (const auto& c : cases) {
        std::string row(204, ' ');
        shared::Put_Cols(row, 174, 178, c.field);
        EXPECT_EQ(planner::Restriction_Level(row, 174), c.level) << c.field;
    }
}

TEST_F(EngineTest, LevelLegRoundsToWholeTensAndUsesTheCruiseTable) {
    Route({{"DEP", 0}, {"A", 90}, {"IAF", 10}});
    struct Case {
        double wanted, flown;
    } cases[] = {{345, 340}, {355, 360}, {350, 350}};
    for (const auto& c : cases) {
        std::string r = row(1);
        double to = c.wanted;
        std::uint8_t phase = planner::kPhaseCruise;
        planner::Leg_Calc(cx(), c.wanted, to, r, 60, 1, phase);
        EXPECT_EQ(to, c.flown);
        EXPECT_NEAR(fman().leg_time, 12, 1e-9);  // 90 NM at 450 kt
        EXPECT_NEAR(fman().leg_fuel, 480, 1e-9); // 12 min of 2400 kg/h
        EXPECT_EQ(shared::Cols(r, 63, 67), "090.0");
        EXPECT_EQ(shared::Cols(r, 86, 89), "0450");
    }
}

TEST_F(EngineTest, ClimbSpeedIsHeldTo250KnotsBelowFL100) {
    shared::Put_Cols(fman().acft_rec, 95, 97, "300");
    Route({{"DEP", 0}, {"A", 5}, {"IAF", 10}});
    struct Case {
        double from;
        const char* tas;
    } cases[] = {{50, "0250"}, {120, "0300"}};
    for (const auto& c : cases) {
        std::string r = row(1);
        double to = 350;
        std::uint8_t phase = planner::kPhaseClimbing;
        planner::Leg_Calc(cx(), c.from, to, r, 60, 1, phase);
        EXPECT_EQ(shared::Cols(r, 86, 89), c.tas) << c.from;
        EXPECT_EQ(phase, planner::kPhaseClimbing) << "5 NM ends no climb";
    }
}

TEST_F(EngineTest, PartialClimbReachesItsShareOfTheRise) {
    // Climb FL100 -> FL350 needs 80 NM, 15 min, 900 kg; a 20 NM leg flies a quarter of it.
    Route({{"DEP", 0}, {"A", 20}, {"IAF", 10}});
    std::string r = row(1);
    double to = 350;
    std::uint8_t phase = planner::kPhaseClimbing;
    planner::Leg_Calc(cx(), 100, to, r, 60, 1, phase);
    EXPECT_NEAR(to, 100 + 250.0 / 4, 1e-9);
    EXPECT_NEAR(fman().leg_time, 15.0 / 4, 1e-9);
    EXPECT_NEAR(fman().leg_fuel, 900.0 / 4, 1e-9);
}

// Semicircular rules: odd levels FL010-FL410 eastbound, even FL020-FL400 westbound.
void Semicircular_Rules(EngineTest& t) {
    std::vector<std::string> rules;
    for (int range = 0; range < 2; ++range)
        for (int level = 10 + 10 * range; level <= 410; level += 20)
            rules.push_back(std::string(range == 0 ? "000 179" : "180 359") + "    " +
                            shared::Format(level, "0000"));
    Fill(t.dbg().Lst_ODD, rules);
}

TEST_F(EngineTest, RestrictionsAndWarnings) {
    Semicircular_Rules(*this);
    Route({{"DEP", 0},
           {"A", 300, 90, "FL400", "     "},
           {"B", 300, 90, "     ", "FL250", 'R'},
           {"C", 300, 90, "     ", "FL250"},
           {"IAF", 10}});
    // Minimum above the aircraft's maximum: raised to it and warned.
    std::string a = row(1);
    double to = 350;
    std::uint8_t phase = planner::kPhaseCruise;
    planner::Leg_Calc(cx(), 350, to, a, 60, 1, phase);
    ASSERT_EQ(cx().Lst_ALTWARN->ListCount(), 1);
    EXPECT_EQ(cx().Lst_ALTWARN->List(0),
              "Altitude Restriction : MIN FL at DCT    A     exeeds MAX FL of Aircraft!");
    // A maximum on an "R" point caps the level; the descent of 100 is no step warning.
    std::string b = row(2);
    to = 350;
    planner::Leg_Calc(cx(), 350, to, b, 60, 2, phase);
    EXPECT_EQ(to, 250);
    EXPECT_EQ(cx().Lst_ALTWARN->ListCount(), 1);
    // A maximum without a minimum elsewhere is dropped.
    std::string c = row(3);
    to = 350;
    planner::Leg_Calc(cx(), 350, to, c, 60, 3, phase);
    EXPECT_EQ(to, 350);
    // A step down of more than 100 after the top of climb is warned.
    std::string d = row(2);
    to = 370;
    planner::Leg_Calc(cx(), 370, to, d, 60, 2, phase);
    EXPECT_EQ(to, 250);
    ASSERT_EQ(cx().Lst_ALTWARN->ListCount(), 2);
    EXPECT_EQ(cx().Lst_ALTWARN->List(1),
              "Altitude Step from FL370 to FL250 at DCT    B     exeeds 10000 Ft!");
}

TEST_F(EngineTest, ALevelAboveTheCruiseTableIsFlownWithItsHighestLevelAndWarnedOnce) {
    Semicircular_Rules(*this);
    Route({{"DEP", 0}, {"A", 90}, {"B", 90}, {"IAF", 10}});
    struct Case {
        double level;
        std::size_t warnings;
    } cases[] = {{350, 0}, {300, 0}, {370, 1}};
    for (const auto& c : cases) {
        cx().table_warnings.clear();
        for (int i = 1; i <= 2; ++i) {
            std::string r = row(i);
            double to = c.level;
            std::uint8_t phase = planner::kPhaseCruise;
            planner::Leg_Calc(cx(), c.level, to, r, 60, i, phase);
            EXPECT_NEAR(fman().leg_time, 12, 1e-9) << c.level; // FL350's 450 kt
        }
        ASSERT_EQ(cx().table_warnings.size(), c.warnings) << c.level;
        EXPECT_EQ(cx().Lst_ALTWARN->ListCount(), 0) << "a warning of the plan, not of its levels";
    }
    EXPECT_EQ(cx().table_warnings[0],
              "Cruise Level FL370 above FL350, the highest level of the Cruise Table!");
    // A climb that reaches the level within its leg is warned too.
    cx().table_warnings.clear();
    std::string r = row(1);
    double to = 370;
    std::uint8_t phase = planner::kPhaseClimbing;
    Route({{"DEP", 0}, {"A", 200}, {"IAF", 10}});
    r = row(1);
    planner::Leg_Calc(cx(), 350, to, r, 60, 1, phase);
    EXPECT_EQ(cx().table_warnings.size(), 1u);
}

TEST_F(EngineTest, ALevelNoCruisingLevelRuleCoversIsWarnedOnce) {
    Route({{"DEP", 0}, {"A", 90}, {"B", 90, 270}, {"IAF", 10}});
    struct Case {
        const char* what;
        std::vector<std::string> rules;
        int warnings;
    } cases[] = {
        {"no rules", {}, 1},
        {"eastbound rules only", {"000 179    0310", "000 179    0330", "000 179    0350"}, 1},
        {"both ranges",
         {"000 179    0310", "000 179    0350", "180 359    0340", "180 359    0360"},
         0},
        {"eastbound rules cut below the level",
         {"000 179    0290", "000 179    0310", "000 179    0330", "180 359    0340",
          "180 359    0360"},
         1},
    };
    for (const auto& c : cases) {
        Fill(dbg().Lst_ODD, c.rules);
        cx().Lst_ALTWARN->Clear();
        for (int i = 1; i <= 2; ++i) {
            std::string r = row(i);
            double to = 350;
            std::uint8_t phase = planner::kPhaseCruise;
            planner::Leg_Calc(cx(), 350, to, r, 60, i, phase);
        }
        EXPECT_EQ(cx().Lst_ALTWARN->ListCount(), c.warnings) << c.what;
    }
    Fill(dbg().Lst_ODD, {});
    cx().Lst_ALTWARN->Clear();
    std::string r = row(2);
    double to = 350;
    std::uint8_t phase = planner::kPhaseCruise;
    planner::Leg_Calc(cx(), 350, to, r, 60, 2, phase);
    EXPECT_EQ(to, 350); // flown as planned
    ASSERT_EQ(cx().Lst_ALTWARN->ListCount(), 1);
    EXPECT_EQ(
        cx().Lst_ALTWARN->List(0),
        "Cruising-Level Rules : FL350 at B (track 270) not checked by AA.CRT, no rule for it!");
    // Rules that end below the level give no level for it: flown as planned, not at their end.
    Fill(dbg().Lst_ODD, {"000 179    0010", "000 179    0030", "000 179    0050"});
    cx().Lst_ALTWARN->Clear();
    r = row(1);
    to = 350;
    planner::Leg_Calc(cx(), 350, to, r, 60, 1, phase);
    EXPECT_EQ(to, 350);
    ASSERT_EQ(cx().Lst_ALTWARN->ListCount(), 1);
    EXPECT_EQ(cx().Lst_ALTWARN->List(0), "Cruising-Level Rules : FL350 at A (track 090) not "
                                         "checked by AA.CRT, the rules end at FL050!");
    // On the points of an organised track the rules do not apply: no warning.
    cx().Lst_ALTWARN->Clear();
    fman().track_state = 1;
    planner::Leg_Calc(cx(), 350, to, r, 60, 2, phase);
    EXPECT_EQ(cx().Lst_ALTWARN->ListCount(), 0);
}

// DEP - A 150 NM - B 300 NM - C 200 NM - IAF 30 NM (FL050 minimum), course 090.
void Hand_Route(EngineTest& t) {
    t.Route({{"DEP", 0}, {"A", 150}, {"B", 300}, {"C", 200}, {"IAF", 30, 90, "FL050"}});
    t.fman().pass_wt = 60000;
    t.fman().cru_fl = 350;
}

TEST_F(EngineTest, ZeroWindRouteByHand) {
    Hand_Route(*this);
    // Leave old markers in the reserved rows: the passes clear them.
    dbg().Lst_Calc.List(5, std::string(204, 'X'));
    dbg().Lst_Calc.List(6, std::string(204, 'X'));
    planner::DES_Calc(cx());
    // Backward, IAF leg (30 NM at 280 kt) from FL050 towards FL350:
    //   descent FL350 120 NM 24 min 300 kg, FL050 (half of FL100) 15 NM 4 min 75 kg
    //   -> 105 NM, 20 min, 225 kg; 30 of 105 NM flown: 5.714 min, 64.29 kg,
    //   level at C 50 + 300 x 30/105 = 135.7, taken to FL140.
    // C leg (200 NM) from FL140: FL140 descent 44.4 NM 10.56 min 174 kg -> 75.6 NM, 13.44 min,
    //   126 kg; TOD 124.4 NM before C's leg ends level: 124.4 x 60 / 450 = 16.59 min and
    //   124.4 x 2400 / 450 = 663.47 kg -> 30.03 min, 789.47 kg; TOD D-076 at row 3.
    EXPECT_EQ(fman().tod_idx, 3);
    EXPECT_EQ(col(4, 21, 23), "050");
    EXPECT_EQ(col(4, 35, 49), "006 0064 060064");
    EXPECT_EQ(col(3, 20, 23), "F140");
    EXPECT_EQ(col(3, 35, 49), "030 0789 060854");
    EXPECT_EQ(col(3, 57, 61), "00036");
    EXPECT_EQ(col(2, 20, 23), "F350");
    EXPECT_EQ(col(6, 1, 18), "* TOD  C     D-076");
    EXPECT_EQ(col(6, 120, 124), "00003");
    EXPECT_EQ(row(5), planner::Reserved_Row(50)) << "the old TOC marker is gone";
    EXPECT_NEAR(fman().des_time, 20.0 * 30 / 105 + 13.44 + 124.4 * 60 / 450, 1e-9);

    fman().pass_first = 0;
    fman().pass_last = static_cast<std::int16_t>(fman().tod_idx - 1);
    fman().dep_min = 1380;
    double weight = 65000;
    planner::RTE_Calc(cx(), weight);
    // Forward: DEP leg of 0 NM climbs nothing. A leg: climb 100 NM 20 min 1200 kg at 250 kt,
    //   50 NM level: 20 + 6.67 = 26.67 min, 1200 + 266.67 = 1466.67 kg; TOC D-050 at row 1.
    // B leg: 300 NM at 450 kt: 40 min, 1600 kg. Times are rounded as they are summed: 27, 67.
    // Descent rows: C 30 min 789 kg, IAF 6 min 64 kg.
    EXPECT_EQ(col(1, 20, 23), "F350");
    EXPECT_EQ(col(1, 35, 61), "027 1467 063533 00146700.27");
    EXPECT_EQ(col(2, 35, 61), "040 1600 061933 00306701.07");
    EXPECT_EQ(col(3, 44, 61), "061144 00385601.37");
    EXPECT_EQ(col(4, 44, 61), "061080 00392001.43");
    EXPECT_EQ(col(5, 1, 18), "* TOC  A     D-050");
    EXPECT_EQ(col(5, 120, 124), "00001");
    EXPECT_EQ(col(1, 90, 90), "N");
    EXPECT_EQ(col(1, 173, 173), "+");
    EXPECT_NEAR(weight, 65000 - 1466.0 - 2.0 / 3 - 1600 - 789 - 64, 1e-6);
    EXPECT_NEAR(fman().trip_fuel, 1466.0 + 2.0 / 3 + 1600 + 789 + 64, 1e-6);
    EXPECT_NEAR(fman().trip_time, 67 + fman().des_time, 1e-9);
    EXPECT_EQ(fman().fl_profile, "A/F350");
    EXPECT_NEAR(fman().eta_min, 1380 + 67 + fman().des_time - 1440, 1e-9);
}

TEST_F(EngineTest, UniformWindGivesTheClosedFormGroundSpeed) {
    struct Case {
        int direction;
        double ground_speed; // cruise TAS 450 kt along track 090
        const char* wc;
    } cases[] = {{270, 450 - 50 * std::cos(3.14159 * (90.0 - 270) / 180), " 050"},
                 {90, 450 - 50 * std::cos(0.0), "-050"}};
    for (const auto& c : cases) {
        ASSERT_EQ(shared::uwx::write_grid(
                      platform::fs::Place::in_own_folder(dir_ / "Weather" / "UWX" / "WIND.12U"), 5,
                      shared::uwx::uniform_field(c.direction, 50)),
                  shared::uwx::UwxStatus::ok);
        Hand_Route(*this);
        fman().fix_wind = 0;
        main().Opt_DB.Value(true);
        fman().uwx_default = "WIND.12U";
        fman().uwx_base = 1781438400; // 2026-06-14 12:00 UTC: 3 hours on, the 12 h block
        planner::DES_Calc(cx());
        fman().pass_first = 0;
        fman().pass_last = static_cast<std::int16_t>(fman().tod_idx - 1);
        double weight = 65000;
        planner::RTE_Calc(cx(), weight);
        // The cruise leg B: 300 NM at the ground speed, air distance 300 x 450 / GS.
        const double esad = 300 * 450 / c.ground_speed;
        EXPECT_EQ(col(2, 63, 67), shared::Fmt_Dot(esad, "000.0").substr(0, 5)) << c.direction;
        EXPECT_EQ(col(2, 35, 37), shared::Format(300 / c.ground_speed * 60, "000"));
        EXPECT_EQ(col(2, 69, 72), c.wc);
        EXPECT_EQ(col(2, 74, 75), "12");
    }
}

TEST_F(EngineTest, HeadwindAboveTheAirSpeedStopsWithTheTablesKept) {
    ASSERT_EQ(shared::uwx::write_grid(
                  platform::fs::Place::in_own_folder(dir_ / "Weather" / "UWX" / "WIND.12U"), 5,
                  shared::uwx::uniform_field(90, 500)),
              shared::uwx::UwxStatus::ok);
    Hand_Route(*this);
    main().mnu_ps13.Checked(false);
    fman().fix_wind = 0;
    main().Opt_DB.Value(true);
    fman().uwx_default = "WIND.12U";
    std::vector<std::string> before;
    for (int i = 0; i < dbg().Lst_Calc.ListCount(); ++i) before.push_back(row(i));
    // 500 kt is read as a fault and taken as 100 kt more than the last wind, up to 300 kt;
    // the last wind starts as 900 kt, so the first row gets the 300 kt ceiling: over 280 kt.
    fman().last_wind = "--090900-050";
    EXPECT_FALSE(planner::Calc_Guard(cx(), [&] { planner::DES_Calc(cx()); }));
    for (int i = 0; i < dbg().Lst_Calc.ListCount(); ++i) EXPECT_EQ(row(i), before[i]) << i;
    ASSERT_EQ(host_.boxes().size(), 1u);
    EXPECT_EQ(host_.boxes()[0].title, "CALCULATION ERROR..");
    EXPECT_NE(host_.boxes()[0].text.find("No ground speed at IAF"), std::string::npos);
}

} // namespace
