/*
 * Checks the lookups in the climb, cruise and descent tables, and the temperature deviation that
 * two of them depend on. Each test fills the lists behind dbg(), a header first and then rows of
 * numbers, and calls a lookup, which leaves its results in fman(): distance in gc_dist, time in
 * leg_time and fuel in leg_fuel. Get_CRU differs: its leg_fuel is an hourly flow, and it also
 * returns the TAS and may change the weight through its arguments. Row temperatures are read from
 * columns 82-85.
 */
#include "planner/engine/calc_error.h"
#include "planner/engine/tables/performance.h"
#include "route_calc_fixture.h"

namespace {

using eng_test::EngineTest;
using eng_test::Fill;
using eng_test::Header;
using eng_test::Line;

TEST_F(EngineTest, DescentLookupInterpolatesAndScalesOutsideTheTable) {
    Fill(dbg().Lst_DEC, {Header("DESCENT"), Line({100, 0, 30, 8, 150}), Line({200, 0, 60, 14, 250}),
                         Line({300, 0, 95, 20, 330})});
    // FL250 lies halfway between two rows: (60 + 95) / 2 = 77.5 NM. Outside the table the nearest
    // row is scaled by level: FL50 takes half of FL100, and FL350 takes FL300 x 350 / 300, so 330
    // kg becomes 385.
    struct Case {
        double level, dist, time, fuel;
    } cases[] = {{250, 77.5, 17, 290},
                 {200, 60, 14, 250},
                 {50, 15, 4, 75},
                 {350, 95.0 * 350 / 300, 20.0 * 350 / 300, 385}};
    for (const auto& c : cases) {
        planner::Get_DEC(cx(), c.level);
        EXPECT_NEAR(fman().gc_dist, c.dist, 1e-9) << c.level;
        EXPECT_NEAR(fman().leg_time, c.time, 1e-9) << c.level;
        EXPECT_NEAR(fman().leg_fuel, c.fuel, 1e-9) << c.level;
        EXPECT_EQ(fman().ff_fac, 1);
    }
}

TEST_F(EngineTest, CruiseLookupByLevelAndWeight) {
    Fill(dbg().Lst_CRU,
         {Header("CRUISE", 2), Line({330, 60, 78, 440, 2000}), Line({330, 70, 78, 440, 2200}),
          Line({370, 60, 785, 460, 1900}), Line({370, 70, 785, 460, 2100})});
    // At FL350 and 65 both directions are interpolated: 2100 at FL330 and 2000 at FL370 give 2050.
    // Beyond the highest level or weight the last value is held, not scaled as in the descent
    // table.
    struct Case {
        double level, weight, flow;
    } cases[] = {{350, 65, 2050}, {330, 65, 2100}, {390, 65, 2000}, {330, 80, 2200}};
    fman().ff_fac = 7;
    for (const auto& c : cases) {
        // Each case needs its own copy of the weight, because Get_CRU can change it.
        double w = c.weight, tas = 0;
        std::string none;
        planner::Get_CRU(cx(), c.level, w, tas, none);
        EXPECT_NEAR(fman().leg_fuel, c.flow, 1e-9) << c.level << "/" << c.weight;
        EXPECT_EQ(fman().ff_fac, 7) << "Get_CRU leaves the factor to its callers";
    }
    // Mach in hundredths and thousandths; the row gets TAS and Mach.
    std::string row(150, ' ');
    double w = 60, tas = 0;
    planner::Get_CRU(cx(), 330, w, tas, row);
    EXPECT_EQ(shared::Cols(row, 86, 93), "0440 078");
    // 785 is Mach in thousandths; the row has room for hundredths, and 78.5 is rounded up to 079.
    planner::Get_CRU(cx(), 370, w, tas, row);
    EXPECT_EQ(shared::Cols(row, 86, 93), "0460 079");
    // A weight below the table is raised in the caller's variable.
    double light = 40;
    planner::Get_CRU(cx(), 330, light, tas, row);
    EXPECT_EQ(light, 60);
}

TEST_F(EngineTest, IsaDeviationOfTheRowTemperature) {
    // ISA is 15 degrees less 2 per 1000 ft, in whole degrees: FL352 gives -55.4, so -55. It is not
    // taken below -56, which is why FL360 and FL370 share a value.
    struct Case {
        const char* temp;
        double level, dev;
    } cases[] = {{"-005", 100, 0}, {"-055", 350, 0}, {"-055", 352, 0}, {"-056", 357, 0},
                 {"-056", 360, 0}, {"-056", 370, 0}, {"-045", 350, 10}};
    for (const auto& c : cases) {
        std::string row(150, ' ');
        shared::Put_Cols(row, 82, 85, c.temp);
        EXPECT_EQ(planner::ISA_Deviation(row, c.level), c.dev) << c.level;
    }
}

TEST_F(EngineTest, ClimbTemperatureKeyIsTheNearestKeyWarmerThanIsa) {
    // Keys 0, 10, 20, 30 with distances 100, 110, 120, 130 at FL100.
    std::vector<std::string> rows{Header("CLIMB")};
    for (int k : {0, 10, 20, 30}) rows.push_back(Line({100, 50, k, 100 + k, 10, 500}));
    Fill(dbg().Lst_CLI, rows);
    Fill(dbg().Lst_CLI_TMP, {"000000", "000010", "000020", "000030"});
    fman().fix_wind = 0;
    // A deviation halfway between two keys takes the warmer one, so 5 gives key 10 and 25 gives
    // key 30. Beyond the ends the last key is held: 40 stays at 30 and -20 at 0.
    struct Case {
        int dev;
        double dist;
    } cases[] = {{4, 100}, {5, 110}, {10, 110}, {25, 130}, {40, 130}, {0, 100}, {-20, 100}};
    for (const auto& c : cases) {
        std::string row(150, ' ');
        const int temp = -5 + c.dev; // ISA at FL100 is -5
        char buf[16];
        // The field is four characters wide, a minus or a 0 before three digits: -1 is written
        // -001 and 35 is written 0035.
        std::snprintf(buf, sizeof buf, temp < 0 ? "-%03d" : "0%03d", temp < 0 ? -temp : temp);
        shared::Put_Cols(row, 82, 85, buf);
        planner::Get_CLI(cx(), 100, 0, 50, row);
        EXPECT_NEAR(fman().gc_dist, c.dist, 1e-9) << c.dev;
    }
    Fill(dbg().Lst_CLI_TMP, {});
    std::string warm(150, ' ');
    // 25 degrees at FL100 is 30 above ISA and would give 130 NM with the keys loaded.
    shared::Put_Cols(warm, 82, 85, "0025");
    planner::Get_CLI(cx(), 100, 0, 50, warm);
    EXPECT_NEAR(fman().gc_dist, 100, 1e-9) << "an empty key list takes the ISA values";
}

// FL40 takes 40 / 100 of the first row: 8 NM, 2 min, 120 kg. A climb from FL40 to FL350 is the
// climb from the ground less that share: 100 - 8 = 92 NM.
TEST_F(EngineTest, ClimbBelowTheFirstLevelScalesAndFromALevelSubtracts) {
    // Round tables: FL100 20 NM 5 min 300 kg, FL350 100 NM 20 min 1200 kg; first level 100.
    planner::Get_CLI(cx(), 40, 0, 60, "");
    EXPECT_NEAR(fman().gc_dist, 8, 1e-9);
    EXPECT_NEAR(fman().leg_time, 2, 1e-9);
    EXPECT_NEAR(fman().leg_fuel, 120, 1e-9);
    planner::Get_CLI(cx(), 350, 40, 60, "");
    EXPECT_NEAR(fman().gc_dist, 92, 1e-9);
    EXPECT_NEAR(fman().leg_time, 18, 1e-9);
    EXPECT_NEAR(fman().leg_fuel, 1080, 1e-9);
}

TEST_F(EngineTest, CruiseTemperatureCorrection) {
    // A percentage applies to 10 degrees of deviation, so 2 % turns 450 into 459, or 441 when
    // colder. A K value applies to each degree: 2 x 10 adds 20 to both TAS and flow.
    struct Case {
        const char* tas_field;
        const char* ff_field;
        int dev;
        double tas, flow;
    } cases[] = {
        {"002%", "002%", 10, 459, 2448},
        {"002K", "002K", 10, 470, 2420}, // knots and fuel units per degree
        {"002%", "002%", -10, 441, 2352},
        {"    ", "    ", 10, 450, 2400}, // no correction fields
    };
    fman().fix_wind = 0;
    for (const auto& c : cases) {
        std::string first = Line({300, 50, 78, 450, 2400});
        // The row is padded so that the correction fields in columns 41-44 and 49-52 exist before
        // they are written.
        first.resize(52, ' ');
        shared::Put_Cols(first, 41, 44, c.tas_field);
        shared::Put_Cols(first, 49, 52, c.ff_field);
        Fill(dbg().Lst_CRU, {Header("CRUISE"), first});
        std::string row(150, ' ');
        const int temp = -45 + c.dev; // ISA at FL300 is -45
        char buf[16];
        std::snprintf(buf, sizeof buf, "-%03d", -temp);
        shared::Put_Cols(row, 82, 85, buf);
        double w = 50, tas = 0;
        planner::Get_CRU(cx(), 300, w, tas, row);
        EXPECT_NEAR(tas, c.tas, 1e-9) << c.tas_field << c.dev;
        EXPECT_NEAR(fman().leg_fuel, c.flow, 1e-9) << c.ff_field << c.dev;
    }
}

TEST_F(EngineTest, EmptyPerformanceTableEndsTheCalculation) {
    Fill(dbg().Lst_DEC, {Header("DESCENT")});
    EXPECT_THROW(planner::Get_DEC(cx(), 200), planner::CalcError);
    Fill(dbg().Lst_CRU, {Header("CRUISE")});
    double w = 50, tas = 0;
    std::string none;
    EXPECT_THROW(planner::Get_CRU(cx(), 300, w, tas, none), planner::CalcError);
    // A table whose only level is 0 must stop as well: FL200 lies above it, and scaling by 200 / 0
    // has no result.
    Fill(dbg().Lst_DEC, {Header("DESCENT"), Line({0, 0, 0, 0, 0})});
    EXPECT_THROW(planner::Get_DEC(cx(), 200), planner::CalcError);
}

} // namespace
