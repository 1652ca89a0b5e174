// Manual route winds through the upper-wind editor: the calculation lists the route's waypoints
// with the database's winds, shows the editor modally, and LIST DONE brings the user's entries
// back into the calculation rows, where the wind component is taken from them.
#include <algorithm>
#include <string>
#include <vector>

#include "planner/engine/passes/passes.h"
#include "planner/engine/winds/wind_window.h"
#include "planner/engine/winds/winds.h"
#include "route_calc_fixture.h"
#include "shared/uwx/uwx_create.h"
#include "shared/uwx/uwx_fields.h"
#include "shared/uwx/uwx_record.h"

namespace {

using eng_test::EngineTest;

// Winds that differ by grid point and level: from 270 + longitude degrees, at 40 kt + 5 kt a
// level + 1 kt a degree of longitude, -20 C - 1 C a level.
shared::uwx::UwxRecord Field_At(int level, int longitude) {
    return {0, static_cast<std::int16_t>(270 + longitude),
            static_cast<std::int16_t>(40 + 5 * level + (longitude < 0 ? -longitude : longitude)),
            shared::uwx::encode_temperature(-20 - level)};
}

std::string Wind_Text(int level, int longitude) {
    return shared::uwx::wind_value_text("--", Field_At(level, longitude));
}

int Level_Index(const std::string& text) {
    const char* levels[] = {"050", "100", "180", "240", "300", "340", "390", "450", "630"};
    for (int i = 0; i < 9; ++i)
        if (text == levels[i]) return i;
    return -1;
}

class WindWindowTest : public EngineTest {
public:
    // A five-point route across 5-degree grid points 10E, 10W, 20W, 30W and 10E, calculated
    // forward and backward with the winds of the manual database named in the editor.
    void Calculate(const char* database) {
        ASSERT_EQ(shared::uwx::write_grid(
                      platform::fs::Place::in_own_folder(dir_ / "Weather" / "UWX" / database), 5,
                      [](const shared::uwx::GridPoint& p, int, int lon) {
                          return Field_At(p.level, lon);
                      }),
                  shared::uwx::UwxStatus::ok);
        cx().frm_Wind->Lbl_DBFILE().Caption(database);
        Route({{"DEP", 0}, {"A", 150}, {"B", 300}, {"C", 200}, {"IAF", 30, 90, "FL050"}});
        const char* positions[] = {"05000000001000000", "05000000-01000000", "05200000-02000000",
                                   "04800000-03000000", "05000000001000000"};
        for (int i = 0; i < 5; ++i) {
            std::string r = row(i);
            shared::Put_Cols(r, 100, 116, positions[i]);
            dbg().Lst_Calc.List(i, r);
        }
        fman().fix_wind = 0;
        main().Opt_RTG.Value(true);
        Both_Passes();
        fman().wind_title = "XVK - UPPER WINDS EDITOR";
        fman().wind_edit = 0;
        cx().Chk_RTG->Value(ui::vbChecked); // "Force EDIT"
        cx().frm_Wind->form().Caption("XVK - UPPER WINDS EDITOR - DEP/DES");
    }

    planner::Least_Wind_Window& editor() {
        return dynamic_cast<planner::Least_Wind_Window&>(*cx().frm_Wind);
    }
};

TEST_F(WindWindowTest, TheUsersEntriesComeBackIntoTheCalculation) {
    Calculate("MANUAL.UWB");
    // The cruise leg B flew FL350 (level 340 of the grid) at 50N 020W with the database's wind.
    ASSERT_EQ(col(2, 21, 23), "350");
    EXPECT_EQ(col(2, 74, 85), Wind_Text(5, -20));

    bool shown = false;
    host_.queue_modal([&](ui::Form& form) {
        shown = true;
        ASSERT_EQ(&form, &cx().frm_Wind->form());
        EXPECT_TRUE(form.Visible());
        EXPECT_EQ(fman().wind_edit, 1) << "Force EDIT asks for the editor";
        ui::ListBox& wpt = cx().frm_Wind->Lst_WPT();
        ASSERT_EQ(wpt.ListCount(), 5) << "every row but the two reserved ones";
        for (int i = 0; i < 5; ++i) {
            const std::string& line = wpt.List(i);
            ASSERT_EQ(line.size(), 62u) << i;
            EXPECT_EQ(line.substr(0, 34), col(i, 1, 34)) << i;
            // Each waypoint at its grid point and level, with that point's database wind.
            const int lon = std::stoi(line.substr(39, 3)) * (line[42] == 'W' ? -1 : 1);
            EXPECT_EQ(line.substr(49, 12), Wind_Text(Level_Index(line.substr(44, 3)), lon))
                << i << ": " << line;
        }
        EXPECT_EQ(wpt.List(2).substr(35, 26), "50N 020W 340  " + Wind_Text(5, -20));
        EXPECT_EQ(wpt.List(3).substr(35, 8), "50N 030W");
        // The user enters 090 degrees, 120 kt, -45 C at B's grid point, then LIST DONE.
        std::string b = wpt.List(2);
        shared::Put_Cols(b, 50, 61, "--090120-045");
        wpt.List(2, b);
        editor().Cmd_EXIT.user_click();
        EXPECT_FALSE(form.Visible());
    });
    const std::string toc = row(5), tod = row(6);
    std::vector<std::string> listed;
    planner::WPT_WindList(cx());
    ASSERT_TRUE(shown);
    for (int i = 0; i < 5; ++i) listed.push_back(cx().frm_Wind->Lst_WPT().List(i).substr(49, 12));

    // Every calculation row carries its waypoint's wind, B the user's entry; the reserved rows
    // are left alone.
    EXPECT_EQ(col(2, 74, 85), "--090120-045");
    for (int i : {0, 1, 3, 4}) EXPECT_EQ(col(i, 74, 85), listed[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(row(5), toc);
    EXPECT_EQ(row(6), tod);
    const auto& ev = host_.events();
    const auto show = std::find(ev.begin(), ev.end(), "SHOW frm_Wind");
    ASSERT_NE(show, ev.end());
    EXPECT_NE(std::find(show, ev.end(), "HIDE frm_Wind"), ev.end());
    EXPECT_EQ(cx().frm_Wind->form().Caption(), "XVK - UPPER WINDS EDITOR");
    EXPECT_TRUE(host_.boxes().empty());

    // The calculation takes the entry: on track 090 a wind from 090 at 120 kt is a 120 kt
    // headwind, so 300 NM at 450 kt TAS are 300 x 450 / 330 NM of still air.
    std::string r = row(2);
    EXPECT_DOUBLE_EQ(planner::Get_WC(cx(), 300, 450, r), 300.0 * 450 / 330);
    EXPECT_EQ(shared::Cols(r, 69, 72), "-120");
}

TEST_F(WindWindowTest, WithoutForceEditTheEditorStaysHidden) {
    Calculate("MANUAL.UWB");
    cx().Chk_RTG->Value(ui::vbUnchecked);
    const std::string before = row(2);
    host_.queue_modal([&](ui::Form&) { ADD_FAILURE() << "the editor was shown"; });
    planner::WPT_WindList(cx());
    EXPECT_EQ(fman().wind_edit, 0);
    EXPECT_EQ(row(2), before);
    EXPECT_EQ(cx().frm_Wind->Lst_WPT().List(2).substr(49, 12), Wind_Text(5, -20));
    EXPECT_EQ(std::count(host_.events().begin(), host_.events().end(), "SHOW frm_Wind"), 0);
}

TEST_F(WindWindowTest, TheListShowsTheDatabaseTheCalculationRead) {
    // The user opened a copy of a downloaded file in the editor; MANUAL.UWB holds other winds.
    ASSERT_EQ(shared::uwx::write_grid(
                  platform::fs::Place::in_own_folder(dir_ / "Weather" / "UWX" / "MANUAL.UWB"), 5,
                  shared::uwx::uniform_field(10, 5)),
              shared::uwx::UwxStatus::ok);
    Calculate("20260614.12Z");
    EXPECT_EQ(col(2, 74, 85), Wind_Text(5, -20));
    host_.queue_modal([&](ui::Form&) { editor().Cmd_EXIT.user_click(); });
    planner::WPT_WindList(cx());
    EXPECT_EQ(cx().frm_Wind->Lst_WPT().List(2).substr(49, 12), Wind_Text(5, -20));
    EXPECT_EQ(col(2, 74, 85), Wind_Text(5, -20)) << "LIST DONE keeps the winds calculated";
}

} // namespace
