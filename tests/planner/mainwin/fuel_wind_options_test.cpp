// The fuel boxes and the fuel-policy and wind options of the main window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "mainwin_fixture.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/windows/frm_metar.h"
#include "planner/windows/frm_wind.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"

namespace {

using mainwin_test::Started;

// Kilograms an hour of the loaded aircraft's holding table, as the window converts with it.
double Flow(planner::MainProgram& p, bool small) {
    const ui::ListBox& hld = p.frm_dbg().Lst_HLD;
    const double f = small ? 1 : shared::Cols_Val(hld.List(0), 32, 32);
    return f * shared::Cols_Val(hld.List(1), 25, 30);
}

void Leave_Typed(planner::frm_MANAGER& m, ui::TextBox& box, const std::string& text) {
    box.SetFocus();
    box.Text(text);
    m.Txt_FltNr.SetFocus();
}

class HoldingTable : public ::testing::TestWithParam<bool> {};

TEST_P(HoldingTable, ConvertsMinutesAndFuelBothWays) {
    const bool small = GetParam();
    Started s("fuel_minutes");
    planner::MainProgram& p = s.make(small);
    p.start();
    planner::frm_MANAGER& m = p.frm_manager();
    const double flow = Flow(p, small);
    ASSERT_GT(flow, 0);
    // An hour of holding is the hourly flow, shown in the fuel format.
    Leave_Typed(m, m.Txt_FU_HTM, "60");
    EXPECT_EQ(m.Txt_FU_HFU.Text(), shared::Format(std::nearbyint(flow), p.fman.fuel_fmt));
    // And the fuel of half that flow back to minutes; the time box is not converted back.
    Leave_Typed(m, m.Txt_FU_HFU, shared::Format(flow / 2, "0"));
    EXPECT_EQ(m.Txt_FU_HTM.Text(), "30");
    Leave_Typed(m, m.Txt_FU_CTM, "90");
    EXPECT_EQ(shared::Val(m.Txt_FU_CFU.Text()), std::nearbyint(flow * 1.5));
    Leave_Typed(m, m.Txt_FU_CFU, shared::Format(flow, "0"));
    EXPECT_EQ(m.Txt_FU_CTM.Text(), "60");
}

INSTANTIATE_TEST_SUITE_P(Builds, HoldingTable, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "small" : "full"; });

TEST(FuelPolicy, ValuesAreKeptWithinTheTankAndTheRemainingFuelFloor) {
    Started s("fuel_policy");
    planner::MainProgram& p = s.make();
    p.start();
    planner::frm_MANAGER& m = p.frm_manager();
    const std::string tank = m.Lbl_FULDMAX.Caption();
    ASSERT_GT(shared::Val(tank), 0);

    // Actual fuel: more than the tank holds becomes the tank; none falls back to minimum fuel.
    Leave_Typed(m, m.Txt_FU_act, "999999");
    EXPECT_EQ(m.Txt_FU_act.Text(), tank);
    Leave_Typed(m, m.Txt_FU_act, "");
    m.Opt_FU_act.Value(true);
    EXPECT_TRUE(m.Opt_FU_min.Value());

    // Remaining fuel below company fuel plus final reserve is raised to that floor, also before
    // any calculation has set the fuel factor.
    ASSERT_EQ(p.fman.fuel_fac, 0);
    const double floor = shared::Val(m.Txt_FU_CFU.Text()) + p.fman.fres_fuel / p.fman.acft_fuel_fac;
    ASSERT_GT(floor, 1);
    Leave_Typed(m, m.Txt_FU_rem, "1");
    EXPECT_EQ(m.Txt_FU_rem.Text(), shared::Format(floor, p.fman.fuel_fmt));
    m.Txt_FU_rem.Text("1");
    m.Opt_FU_rem.Value(true);
    EXPECT_EQ(m.Txt_FU_rem.Text(), shared::Format(floor, "0"));
    EXPECT_TRUE(m.Opt_FU_rem.Value());
    m.Opt_FU_eco.Value(true);
    m.Txt_FU_rem.Text("0");
    m.Opt_FU_rem.Value(true);
    EXPECT_TRUE(m.Opt_FU_min.Value());
}

TEST(WindOptions, SetTheWindSourceAndTheEditorLayout) {
    Started s("wind_options");
    planner::MainProgram& p = s.make();
    p.start();
    planner::frm_MANAGER& m = p.frm_manager();
    planner::frm_Wind& w = p.wind();
    EXPECT_EQ(p.fman.fix_wind, 1);

    m.Opt_RTG.Value(true);
    EXPECT_EQ(p.fman.wind_mode, "R");
    EXPECT_EQ(p.fman.wind_db_kind, "M");
    EXPECT_EQ(p.fman.fix_wind, 0);
    EXPECT_TRUE(m.Chk_RTG.Enabled());
    EXPECT_EQ(w.Height(), w.Frame_DB.Top() + 360);
    EXPECT_TRUE(w.Pic_WPT.Visible());
    EXPECT_FALSE(w.Pic_WDB.Visible());

    for (ui::OptionButton* o : {&m.Opt_DB, &m.Opt_Alias}) {
        m.Opt_RTG.Value(true);
        o->Value(true);
        EXPECT_EQ(p.fman.wind_mode, "D");
        EXPECT_EQ(p.fman.fix_wind, 0);
        EXPECT_FALSE(m.Chk_RTG.Enabled());
        EXPECT_EQ(w.Height(), 7930);
        EXPECT_EQ(w.Left(), (p.host().screen_width() - w.Width()) / 2);
        EXPECT_TRUE(w.Pic_WDB.Visible());
        EXPECT_FALSE(w.Pic_WPT.Visible());
        EXPECT_EQ(w.Caption(), p.fman.wind_title);
    }

    m.Txt_WC.Text("-35");
    m.Opt_WC.Value(true);
    EXPECT_EQ(p.fman.wind_mode, "-035");
    EXPECT_EQ(p.fman.fix_wind, 1);
}

} // namespace
