// The contingency rule, the alternate-fuel options and the extra fuel.
#include "planner/engine/command/calc_command.h"
#include "planner/engine/command/main_calc.h"
#include "planner/engine/fuel/fuel_calc.h"
#include "shared/numbers/locale_numbers.h"
#include "shared/text/columns.h"
#include "tests/planner/engine2/calc_fixture.h"
#include "tests/planner/table_rows.h"

namespace engine2_test {

struct ContCase {
    bool rr20;
    double trip_fuel, trip_time, pct, min, max, rr_min, want;
};

TEST_F(CalcTest, ContingencyRule) {
    const ContCase cases[] = {
        {true, 3000, 300, 5, 0, 1000, 20, 200},    // 150 kg cover 15 min: stretched to 20 min
        {false, 3000, 300, 5, 0, 1000, 20, 150},   // the percentage within its bounds
        {true, 6000, 300, 5, 0, 350, 20, 400},     // no maximum under RR20
        {false, 6000, 300, 5, 500, 1000, 20, 500}, // raised to the minimum
        {false, 6000, 300, 5, 500, 250, 20, 250},  // the maximum is applied last
        {true, 6000, 300, 5, 0, 350, 0, 300},      // rr_min 0: the percentage stands
        {true, 0, 0, 5, 120, 350, 20, 120},        // no trip: the minimum, no division
    };
    for (const auto& c : cases) {
        s().trip_fuel = c.trip_fuel;
        s().trip_time = c.trip_time;
        s().cont_pct = c.pct;
        s().cont_min = c.min;
        s().cont_max = c.max;
        s().rr_min = c.rr_min;
        planner::Cont_Rule(cx(), c.rr20);
        EXPECT_DOUBLE_EQ(s().cont_fuel, c.want) << c.trip_fuel << " rr20 " << c.rr20;
    }
}

TEST_F(CalcTest, ExtraFuelAndTenMinutesOfCruise) {
    ASSERT_TRUE(Choose_Flight("0061"));
    // Two engines; FL310 from 50 t to 70 t, then FL330, whose lines are never looked at.
    table_rows::Fill(dbg().Lst_CRU,
                     {table_rows::Header("CRU", 2), table_rows::Line({310, 50000, 78, 450, 2000}),
                      table_rows::Line({310, 60000, 78, 450, 2400}),
                      table_rows::Line({310, 70000, 78, 450, 2800}),
                      table_rows::Line({330, 40000, 78, 450, 9999})});
    s().fuel_fac = s().wab_fac = s().perf_fac = 1;
    s().cont_min = 450;
    m().Lbl_FBIAS.Caption("1000");
    m().Txt_ZFWEXP.Text("55000");
    m().Chk_FU_TAXI.Value(ui::vbChecked);
    m().Txt_FU_TAXI.Text("200");
    m().Chk_FU_CFU.Value(ui::vbChecked);
    m().Txt_FU_CFU.Text("300");
    m().Chk_FU_HFU.Value(ui::vbUnchecked);
    m().Txt_FU_HFU.Text("900");
    m().Txt_BIAS.Text("20");
    planner::FUEL_Extras(cx());
    EXPECT_DOUBLE_EQ(s().taxi_fuel, 200);
    EXPECT_DOUBLE_EQ(s().fix_fuel, 300); // the holding fuel is not checked
    EXPECT_DOUBLE_EQ(s().req_res, 300);
    EXPECT_DOUBLE_EQ(s().cont_fuel, 450);
    EXPECT_DOUBLE_EQ(s().bias_fac, 1.02);
    EXPECT_DOUBLE_EQ(s().lw, 55300);
    // The first FL310 line at 55 300 kg or more is the 60 t line: 2 x 2400 kg/h for 10 minutes.
    EXPECT_DOUBLE_EQ(s().trip_add, 800);
    // Heavier than the lowest level's lines: no extra.
    m().Txt_ZFWEXP.Text("72000");
    planner::FUEL_Extras(cx());
    EXPECT_DOUBLE_EQ(s().trip_add, 0);
}

struct AltOption {
    const char* name;
    int option; // 0 none, 1 first, 2 second, 3 higher, 4 second via first
    int choice_bits;
};

TEST_F(CalcTest, AlternateFuelByOption) {
    const AltOption cases[] = {{"no alt fuel", 0, 0},
                               {"1st only", 1, 4},
                               {"2nd only", 2, 8},
                               {"higher", 3, -1},
                               {"2nd via 1st", 4, 12}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Choose_Flight("0061")) << c.name;
        ASSERT_NE(m().Lst_AltApt.List(0), planner::kNone);
        ASSERT_NE(m().Lst_AltApt.List(1), planner::kNone);
        m().Opt_ALT12.Caption(c.option == 4 ? "2nd via 1st" : "Higher");
        ui::OptionButton* opts[] = {&m().Opt_ALTno, &m().Opt_ALT1, &m().Opt_ALT2, &m().Opt_ALT12,
                                    &m().Opt_ALT12};
        opts[c.option]->Value(true);
        host().queue_answer(ui::vbNo);
        planner::CALC_Start(cx(), win());
        const double f1 = shared::Cols_Val(m().Lst_AltApt.List(0), 12, 17);
        const double f2 = shared::Cols_Val(m().Lst_AltApt.List(1), 12, 17);
        EXPECT_GT(f1, 0) << c.name;
        EXPECT_GT(f2, 0) << c.name;
        const double hold = s().fuel_fac * shared::Cols_Val(dbg().Lst_HLD.List(1), 25, 30) / 4;
        const double want[] = {hold, f1, f2, std::max(f1, f2), f1 + f2};
        EXPECT_DOUBLE_EQ(s().alt_fuel, want[c.option]) << c.name;
        const int bits = c.choice_bits >= 0 ? c.choice_bits : (f2 > f1 ? 8 : 4);
        EXPECT_EQ(s().alt_bits, 3 + bits) << c.name;
        // The alternate's time is hours and minutes.
        const std::string t(shared::Cols(m().Lst_AltApt.List(0), 19, 23));
        EXPECT_LT(shared::Cols_Val(t, 4, 5), 60) << t;
    }
}

struct LevelForWeight {
    const char* entered;
    bool profile; // Chk_SelFL
    double weight;
    double want;
};

TEST_F(CalcTest, CruiseLevelForTheWeight) {
    ASSERT_TRUE(Choose_Flight("0061"));
    s().perf_fac = 1;
    ui::ListBox& fls = dbg().Lst_FLTLVL;
    fls.Clear();
    fls.AddItem("050000  000000  000000  000370");
    fls.AddItem("070000  000000  000000  000330");
    const LevelForWeight cases[] = {
        {"310", false, 45000, 370}, // the table's level replaces the entry
        {"310", false, 65000, 330}, {"310", true, 45000, 310}, // the level profile keeps the entry
        {"310", false, 80000, 310}, // heavier than the table: the entry stays
        {"", false, 80000, 50000},  // no entry: the table's first figure
    };
    for (const auto& c : cases) {
        m().Txt_CruFL.Text(c.entered);
        m().Chk_SelFL.Value(c.profile ? ui::vbChecked : ui::vbUnchecked);
        s().pass_wt = c.weight;
        planner::Cruise_Level(cx());
        EXPECT_EQ(s().cru_fl, c.want) << c.entered << " " << c.weight;
    }
}

} // namespace engine2_test
