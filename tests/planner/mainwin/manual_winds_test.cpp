// Manual route winds through the main program: the calculation shows the main window's own
// upper-wind editor in its waypoint layout, and LIST DONE carries the edited winds back.
#include <gtest/gtest.h>

#include <string>

#include "mainwin_fixture.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loading.h"
#include "planner/windows/side_windows.h"
#include "shared/text/columns.h"
#include "shared/uwx/uwx_create.h"
#include "shared/uwx/uwx_fields.h"

namespace {

using mainwin_test::Started;
using mainwin_test::fs::path;

path Source(const std::string& rel) {
    return path(TRAVENOR_SOURCE_DIR) / rel;
}

// The fixture installation with the demo routes, aircraft and schedule and a manual database.
void Add_Demo_Flights(const path& dir) {
    const auto copy = mainwin_test::fs::copy_options::recursive |
                      mainwin_test::fs::copy_options::overwrite_existing;
    mainwin_test::fs::copy(Source("demo/planner"), dir, copy);
    mainwin_test::fs::copy(Source("demo/aircraft"), dir / "Aircraft", copy);
    mainwin_test::fs::copy(Source("tests/fixtures/loaders"), dir, copy);
    mainwin_test::fs::copy_file(Source("demo/schedule/Schedule.sdl"),
                                dir / "Flplan" / "Company" / "Schedule.sdl",
                                mainwin_test::fs::copy_options::overwrite_existing);
    ASSERT_EQ(shared::uwx::write_grid(dir / "Weather" / "UWX" / "MANUAL.UWB", 5,
                                      shared::uwx::realistic_field(12)),
              shared::uwx::UwxStatus::ok);
}

TEST(ManualWinds, TheEditorShowsTheRouteAndListDoneTakesTheWindsBack) {
    Started s("manual_winds");
    Add_Demo_Flights(s.dir);
    planner::MainProgram& p = s.make();
    p.start();
    planner::frm_MANAGER& m = p.frm_manager();
    int flight = -1;
    for (int i = 0; i < m.Lst_Flight.ListCount(); ++i)
        if (m.Lst_Flight.List(i).substr(6, 4) == "0052") flight = i;
    ASSERT_GE(flight, 0);
    m.Lst_Flight.ListIndex(flight);
    ASSERT_GT(m.Lst_COMP.ListCount(), 0);
    m.Lst_COMP.Selected(0, true);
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

} // namespace
