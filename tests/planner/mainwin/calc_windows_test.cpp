// The windows the main program offers the calculation: its own upper-wind editor for manual
// route winds, and its airport picker for the in-flight dialog's GET AIRPORT.
#include <gtest/gtest.h>

#include <string>

#include "mainwin_fixture.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loading.h"
#include "planner/scenario/frm_inflt.h"
#include "planner/scenario/frm_report.h"
#include "planner/scenario/frm_stops.h"
#include "planner/windows/frm_apt.h"
#include "planner/windows/frm_metar.h"
#include "planner/windows/frm_schedule.h"
#include "planner/windows/frm_wind.h"
#include "shared/text/columns.h"
#include "shared/uwx/uwx_create.h"
#include "shared/uwx/uwx_fields.h"
#include "tests/planner/demo_install_test.h"

namespace {

using mainwin_test::Choose_Flight;
using mainwin_test::Started;
using mainwin_test::fs::path;

// The fixture installation with the demo routes, aircraft and schedule and a manual database.
void Add_Demo_Flights(const path& dir) {
    planner_test::Lay_Out_Demo(dir);
    ASSERT_EQ(shared::uwx::write_grid(
                  platform::fs::Place::in_own_folder(dir / "Weather" / "UWX" / "MANUAL.UWB"), 5,
                  shared::uwx::realistic_field(12)),
              shared::uwx::UwxStatus::ok);
}

TEST(ManualWinds, TheEditorShowsTheRouteAndListDoneTakesTheWindsBack) {
    Started s("manual_winds");
    Add_Demo_Flights(s.dir);
    planner::MainProgram& p = s.make();
    p.start();
    planner::frm_MANAGER& m = p.frm_manager();
    Choose_Flight(p, "0052");
    m.Opt_RTG.Value(true);
    m.Chk_RTG.Value(ui::vbChecked); // "Force EDIT": show the editor for every calculation

    const std::string edited = "--270120-052";
    ui::Form* shown = nullptr;
    int rows = 0;
    bool waypoint_layout = false;
    s.host.queue_modal([&](ui::Form& f) {
        shown = &f;
        planner::frm_Wind& w = p.wind();
        rows = w.Lst_WPT.ListCount();
        waypoint_layout =
            w.Pic_WPT.Visible() && !w.Pic_WDB.Visible() && w.Height() == w.Frame_DB.Top() + 360;
        if (rows > 2) {
            std::string r = w.Lst_WPT.List(2);
            shared::Put_Cols(r, 50, 61, edited);
            w.Lst_WPT.List(2, r);
        }
        w.Cmd_EXIT.user_click();
    });
    s.host.queue_answer(ui::vbNo);
    p.loading().Cmd_Calc.user_click();

    EXPECT_EQ(shown, &p.wind());
    EXPECT_TRUE(waypoint_layout);
    EXPECT_FALSE(p.wind().Visible());
    ASSERT_GT(rows, 2);
    const ui::ListBox& calc = p.frm_dbg().Lst_Calc;
    ASSERT_GT(calc.ListCount(), 2);
    EXPECT_EQ(shared::Cols(calc.List(2), 74, 85), edited);
    // The other rows carry the winds of the manual database, marked as manual.
    EXPECT_EQ(shared::Cols(calc.List(1), 74, 75), "--");
}

TEST(PbrPlanning, GetAirportTakesTheRecordChosenInThePicker) {
    Started s("pbr_airport");
    Add_Demo_Flights(s.dir);
    planner::MainProgram& p = s.make();
    p.start();
    Choose_Flight(p, "0052");
    p.links.PBR_Setup();
    auto* inflt = dynamic_cast<planner::Frm_INFLT*>(p.form("Frm_INFLT"));
    ASSERT_NE(inflt, nullptr);
    ASSERT_TRUE(inflt->Visible());
    EXPECT_EQ(inflt->Lbl_PBR_APT.Caption(), "");

    s.host.queue_modal([&p](ui::Form& f) {
        EXPECT_EQ(&f, &p.frm_apt());
        p.frm_apt().txtICAO.user_edit("EINN");
        p.frm_apt().Cmd_OK.user_click();
    });
    inflt->Cmd_PBR_APT.user_click();
    EXPECT_EQ(p.fman.apt_target, 11);
    const std::string record = inflt->Lbl_PBR_APT.Caption();
    EXPECT_EQ(record.substr(0, 4), "EINN");
    EXPECT_GT(record.size(), 71u); // the whole airport record, position block included
    EXPECT_EQ(p.frm_manager().Lbl_PBR.Caption(), record);
    // The main window's own targets are left alone.
    EXPECT_EQ(p.frm_manager().Lbl_DESAPT.Caption().substr(0, 4), "EIDW");
}

TEST(FlightSetUp, ClearsTheWindowsAboveTheLoaders) {
    Started s("setup_links");
    Add_Demo_Flights(s.dir);
    planner::MainProgram& p = s.make();
    p.start();
    planner::frm_MANAGER& m = p.frm_manager();
    // The airline reload at start-up loaded the schedule planner with the new lists.
    EXPECT_TRUE(p.schedule().Loaded());
    EXPECT_EQ(p.schedule().Cbo_AIRLN.ListCount(), m.Cbo_AIRLN.ListCount());

    auto* rep = dynamic_cast<planner::Frm_REPORT*>(p.form("Frm_REPORT"));
    auto* stops = dynamic_cast<planner::Frm_STOPS*>(p.form("Frm_STOPS"));
    ASSERT_NE(rep, nullptr);
    ASSERT_NE(stops, nullptr);
    rep->Txt_Rem1.Text("OLD REMARK");
    rep->Txt_Rem2.Text("OLD REMARK 2");
    stops->Lst_EAPT.AddItem("EINN");
    m.Opt_Alias.Enabled(true);
    m.Opt_Alias.Value(true);
    Choose_Flight(p, "0052");
    EXPECT_EQ(rep->Txt_Rem1.Text(), "");
    EXPECT_EQ(rep->Txt_Rem2.Text(), "");
    EXPECT_EQ(stops->Lst_EAPT.ListCount(), 0);
    // No preselected wind files in the weather window: the alias winds give way.
    EXPECT_FALSE(m.Opt_Alias.Enabled());
    EXPECT_TRUE(m.Opt_DB.Value());
}

} // namespace
