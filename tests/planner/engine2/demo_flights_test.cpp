// Every demo flight with a route calculated end to end, checked against the relations between
// fuel load, take-off fuel, trip fuel, reserves and the three weights.
#include <algorithm>

#include "planner/engine/command/calc_command.h"
#include "shared/numbers/locale_numbers.h"
#include "shared/text/columns.h"
#include "tests/planner/engine2/calc_fixture.h"

namespace engine2_test {

namespace {

bool Has_Row(const std::vector<std::string>& rows, const std::string& text) {
    return std::find(rows.begin(), rows.end(), text) != rows.end();
}

} // namespace

class DemoFlights : public CalcTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DemoFlights, CalculatesWithinTheLimits) {
    ASSERT_TRUE(Choose_Flight(GetParam()));
    host().queue_answer(ui::vbNo);
    planner::CALC_Start(cx(), win());
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
    const auto& st = s();
    const auto num = [](const std::string& t) { return shared::Val_Loc(t); };
    const double Z = st.wab_fac * num(m().Txt_ZFWEXP.Text());
    const double C = st.fuel_fac * num(m().Lbl_FULDMAX.Caption());
    const double mtow = st.wab_fac * num(m().Txt_TKOMAX.Text());
    const double mlw = st.wab_fac * num(m().Txt_LNDMAX.Text());
    const double mzfw = st.wab_fac * num(m().Txt_ZFWMAX.Text());
    const auto warn = Rows(rep().Lst_WARN);
    const double unit = st.wab_fac; // the written-back weight is rounded to its unit

    EXPECT_GT(st.trip_fuel, 0);
    EXPECT_GT(st.trip_time, 0);
    EXPECT_NEAR(st.tow, Z + st.tof, unit);
    EXPECT_NEAR(st.lw, st.tow - st.trip_fuel, 1e-6);
    EXPECT_NEAR(st.req_res, st.fix_fuel + st.fres_fuel + st.cont_fuel + st.alt_fuel, 1e-6);
    EXPECT_NEAR(num(m().Txt_FuelLD.Text()) * st.fuel_fac, st.tof + st.taxi_fuel, st.fuel_fac);
    // Minimum fuel: what is left at destination is the required reserve, unless the tank
    // limited the load (which is then warned).
    if (!Has_Row(warn, "Fuel Load reduced. (e.g. Limited Fuel Tank Capacity)")) {
        EXPECT_NEAR(st.tof - st.trip_fuel, st.req_res + st.ero_fuel, 1.5);
    }
    EXPECT_LE(st.tof + st.taxi_fuel, C + st.fuel_fac / 2);
    EXPECT_EQ(Has_Row(warn, "ZFW reduced, Limited  Take Off Weight."),
              st.tow + st.wab_fac / 2 >= mtow);
    EXPECT_LE(st.tow, mtow + 1e-6);
    EXPECT_LE(st.lw, mlw + unit);
    EXPECT_LE(Z, mzfw + unit);
    // Each filled alternate slot got its fuel, time and level.
    for (int slot : {planner::kAlt1, planner::kAlt2}) {
        const std::string& row = m().Lst_AltApt.List(slot);
        if (row == planner::kNone) continue;
        EXPECT_GT(shared::Cols_Val(row, 12, 17), 0) << row;
        EXPECT_EQ(shared::Cols(row, 21, 21), ".") << row;
    }
    EXPECT_EQ(rep().Caption(), "OPERATING ACTUAL ROUTE");
    EXPECT_EQ(Rows(dbg().Lst_MAIN), Rows(dbg().Lst_Calc));
    EXPECT_TRUE(rep().Pic_OUT.Enabled());
    EXPECT_EQ(s().info_only, -1);
}

INSTANTIATE_TEST_SUITE_P(Schedule, DemoFlights,
                         ::testing::Values("0051", "0052", "0061", "0062", "0501", "0901"));

} // namespace engine2_test
