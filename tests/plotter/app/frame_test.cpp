// The frame: the tool bar and its two boxes, the status line, the menu bar and accelerators,
// the map window's repaint, and the time bias.
#include <algorithm>
#include <set>

#include "platform/registry/registry.h"
#include "plotter/app/command_table.h"
#include "tests/plotter/app/ortelia_fixture.h"

namespace ortelia_test {
namespace {

// Each fixture test starts the application, sends the frame commands, keys or text, and reads the
// results back from the same controls. A file that must shape the start is written with Put before
// Start; a file written later counts only when the code under test reads it again. Menu items,
// accelerators and bars are tied together by command numbers, so the same numbers recur in several
// tests. The last test needs no running application and builds its TimeBias directly.
TEST_F(OrteliaTest, TheToolBarHoldsTwelveGadgetsInTheirOrder) {
    Start();
    const ui::ToolBar& bar = frame().ControlBar;
    struct Gadget {
        int style;
        const char* key;
        int image;
        int width;
    };
    // Button numbers start at 1 and this array at 0, so Button(5) is the row with key 999, the 240
    // pixel edit box, and Button(12) is the last row, key 998.
    const Gadget expected[] = {
        {ui::tbrDefault, "11844", 2, 0}, {ui::tbrDefault, "11845", 1, 0},
        {ui::tbrDefault, "51682", 8, 0}, {ui::tbrSeparator, "", 0, 0},
        {ui::tbrEditBox, "999", 0, 240}, {ui::tbrSeparator, "", 0, 0},
        {ui::tbrDefault, "11846", 4, 0}, {ui::tbrDefault, "11847", 5, 0},
        {ui::tbrDefault, "11848", 6, 0}, {ui::tbrDefault, "11849", 7, 0},
        {ui::tbrSeparator, "", 0, 0},    {ui::tbrEditBox, "998", 0, 215},
    };
    // An assertion, so that a shorter bar ends the test here instead of the loop asking for
    // buttons that do not exist.
    ASSERT_EQ(bar.ButtonCount(), 12);
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE(i);
        const Gadget& g = expected[i - 1];
        EXPECT_EQ(bar.Button(i).style, g.style);
        EXPECT_EQ(bar.Button(i).key, g.key);
        EXPECT_EQ(bar.Button(i).image, g.image);
        EXPECT_EQ(bar.Button(i).width_px, g.width);
    }
    EXPECT_FALSE(bar.Button(5).multi_line);
    EXPECT_TRUE(bar.Button(12).multi_line);
    // The bitmaps are the pictures the backend draws for this list.
    EXPECT_EQ(bar.ImageList(), "PlotterPictures");
    EXPECT_EQ(bar.Font().name, "QuickType Mono");
    // Each tag is the number of the command that hides that bar: 32041 the tool bar, 32040 the
    // status line.
    EXPECT_EQ(bar.Tag(), "32041");
    EXPECT_EQ(frame().MessageBar.Tag(), "32040");
}

TEST_F(OrteliaTest, ThePositionAndResultBoxes) {
    Start();
    plotter::OrteliaApp& a = app();
    EXPECT_EQ(a.GetPositionText(), "");
    a.SetPositionText(" N5000/W03500");
    EXPECT_EQ(a.GetPositionText(), " N5000/W03500");
    // The first line only, and at most 199 characters of it.
    a.SetPositionText("FIRST\r\nSECOND");
    EXPECT_EQ(a.GetPositionText(), "FIRST");
    // The cut happens on reading, not on writing: the box keeps all 250 characters while
    // GetPositionText returns 199.
    a.SetPositionText(std::string(250, 'P'));
    EXPECT_EQ(a.GetPositionText(), std::string(199, 'P'));
    EXPECT_EQ(frame().ControlBar.ButtonText(plotter::FrameWin::kPositionBox).size(), 250u);
    a.SetResultText("12.5 NM\r\n270 T");
    EXPECT_EQ(frame().ControlBar.ButtonText(plotter::FrameWin::kResultBox), "12.5 NM\r\n270 T");
    a.ClearPositionText();
    EXPECT_EQ(a.GetPositionText(), "");
    // The two boxes are independent: clearing the position leaves both lines of the result in
    // place.
    EXPECT_EQ(frame().ControlBar.ButtonText(plotter::FrameWin::kResultBox), "12.5 NM\r\n270 T");
    // What the user types is what the plotter reads.
    frame().ControlBar.user_edit_text(plotter::FrameWin::kPositionBox, "KJFK EGLL");
    EXPECT_EQ(a.GetPositionText(), "KJFK EGLL");
}

TEST_F(OrteliaTest, TheStatusLineFont) {
    Start();
    EXPECT_EQ(frame().MessageBar.Font(), ui::Font{});
    Put("ORTELIA.CTL", "MessageLineFont Courier New\r\n");
    Start();
    // The font name is taken with its blank, and the key changes the name alone: size and weight
    // stay those of a default font.
    EXPECT_EQ(frame().MessageBar.Font().name, "Courier New");
    EXPECT_EQ(frame().MessageBar.Font().size, ui::Font{}.size);
    EXPECT_FALSE(frame().MessageBar.Font().bold);
}

TEST_F(OrteliaTest, TheMenuBarHoldsEveryCommandOnce) {
    Start();
    std::set<int> seen;
    int items = 0;
    for (const plotter::MenuEntry& e : plotter::MenuTable()) {
        // Entries with command 0 have no number to look up, so they count neither as duplicates
        // nor towards the 126 items.
        if (e.command == 0) continue;
        ++items;
        // insert reports false in its second member when the number is already in the set, which
        // is how a command listed twice shows up.
        EXPECT_TRUE(seen.insert(e.command).second) << e.command;
        const ui::Menu* m = frame().MenuItem(e.command);
        ASSERT_NE(m, nullptr) << e.command;
        EXPECT_EQ(m->Caption(), e.caption);
        EXPECT_EQ(m->Name(), "cm" + std::to_string(e.command));
    }
    EXPECT_EQ(items, 126);
    // A number that no menu item carries gives a null pointer, so callers must know that their
    // command is in the menu.
    EXPECT_EQ(frame().MenuItem(24340), nullptr);
    // Items sit in their titles and submenus.
    EXPECT_EQ(frame().MenuItem(24310)->Parent()->Caption(), "&File");
    EXPECT_EQ(frame().MenuItem(51683)->Parent()->Caption(), "&Oceanic");
    EXPECT_EQ(frame().MenuItem(51683)->Parent()->Parent()->Caption(), "&Map");
    EXPECT_EQ(frame().MenuItem(11957)->Parent()->Caption(), "&Special Use");
    // This item has no parent, unlike the ones above, which hang one or two levels below a title.
    EXPECT_EQ(frame().MenuItem(51757)->Parent(), nullptr);
    EXPECT_EQ(frame().MenuItem(51682)->Caption(), "Re&draw\tF5");
}

TEST_F(OrteliaTest, TheAcceleratorsRunTheirCommands) {
    Start();
    struct Key {
        int code, shift, command;
    };
    const Key keys[] = {
        {'C', ui::vbCtrlMask, 51715},
        {'R', ui::vbCtrlMask, 51716},
        {ui::vbKeyF5, 0, 51682},
        {'S', ui::vbCtrlMask, 51742},
        {ui::vbKeyF3, 0, 11844},
        {ui::vbKeyF4, 0, 11845},
        {ui::vbKeyF6, 0, 11846},
        {ui::vbKeyF7, 0, 11847},
        {ui::vbKeyF8, 0, 11848},
        {ui::vbKeyF9, 0, 11849},
        {ui::vbKeyF4, ui::vbAltMask, 24310},
    };
    // Equal sizes, distinct rows and every row found together prove that the table holds no
    // further accelerator; its order does not matter.
    ASSERT_EQ(plotter::AcceleratorTable().size(), std::size(keys));
    for (const Key& k : keys) {
        const auto& table = plotter::AcceleratorTable();
        const bool found = std::any_of(table.begin(), table.end(), [&](const auto& a) {
            return a.key == k.code && a.shift == k.shift && a.command == k.command;
        });
        EXPECT_TRUE(found) << k.command;
    }
    // F5 redraws: the map window asks for its paint, which clears the page to white and draws
    // the chart over it.
    ui::PictureBox& map = frame().Client;
    // The pending first paint is done and its items are wiped before F5 is pressed, so whatever
    // the canvas holds afterwards was drawn by the redraw.
    ui::paint_invalidated(frame());
    map.canvas().Cls();
    EXPECT_FALSE(map.invalidated());
    frame().user_key_down(ui::vbKeyF5, 0);
    EXPECT_TRUE(map.invalidated());
    ui::paint_invalidated(frame());
    EXPECT_FALSE(map.invalidated());
    // The page alone would be one item, so more than one shows that the chart was drawn too. The
    // assertion also guards the index in the next statement.
    ASSERT_GT(map.canvas().items().size(), 1u);
    // The page must be the first item, since later items are drawn over it; get_if gives null if
    // that item is not a box.
    const auto* page = std::get_if<ui::BoxItem>(&map.canvas().items()[0].shape);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->pen.color, ui::vbWhite);
    // A key without an accelerator does nothing; Alt+F4 closes the frame.
    frame().user_key_down('X', ui::vbCtrlMask);
    EXPECT_TRUE(frame().Loaded());
    // This closes the frame, so it has to stay the last key of the test.
    frame().user_key_down(ui::vbKeyF4, ui::vbAltMask);
    EXPECT_FALSE(frame().Loaded());
    EXPECT_TRUE(app().finished());
}

TEST_F(OrteliaTest, TheMapWindowFillsTheClientArea) {
    Start();
    const plotter::FrameWin& f = frame();
    EXPECT_EQ(f.Caption(), "ORTELIA");
    EXPECT_EQ(f.WindowState(), 2);
    EXPECT_EQ(f.Width(), host.screen_width());
    const ui::PictureBox& map = f.Client;
    // Tool bar, map and status line are stacked without gaps: each one begins where the one above
    // it ends.
    EXPECT_EQ(map.Top(), f.ControlBar.Top() + f.ControlBar.Height());
    EXPECT_EQ(map.Top() + map.Height(), f.MessageBar.Top());
    EXPECT_EQ(map.Width(), f.ControlBar.Width());
    // Hiding the tool bar gives its room to the map.
    const int height = map.Height();
    // Both measurements are taken while the bars are still shown, because the commands below
    // change the layout they describe.
    const int client_bottom = f.MessageBar.Top() + f.MessageBar.Height();
    frame().Command(32041);
    EXPECT_FALSE(f.ControlBar.Visible());
    EXPECT_FALSE(f.MenuItem(32041)->Checked());
    EXPECT_EQ(map.Top(), 0);
    // The sum relies on the hidden bar still reporting the height it had when shown.
    EXPECT_EQ(map.Height(), height + f.ControlBar.Height());
    frame().Command(32040);
    EXPECT_FALSE(f.MessageBar.Visible());
    EXPECT_EQ(map.Top() + map.Height(), client_bottom);
}

TEST_F(OrteliaTest, TheTimeBiasIsReadOnce) {
    Put("registry.ini", "[TimeZone]\r\nActiveTimeBias=-60\r\n");
    Start();
    plotter::TimeBias& bias = app().time_bias();
    // The registry value is in minutes and the result in seconds: -60 gives -3600, and 300 further
    // down gives 18000.
    EXPECT_EQ(bias.GetTimeBiasSeconds(), -3600);
    Put("registry.ini", "[TimeZone]\r\nActiveTimeBias=300\r\n");
    EXPECT_EQ(bias.GetTimeBiasSeconds(), -3600) << "read once";
    // Only this explicit read picks up the changed file; GetTimeBiasSeconds alone keeps returning
    // the value it already has.
    EXPECT_TRUE(bias.ReadActiveTimeBias());
    EXPECT_EQ(bias.GetTimeBiasSeconds(), 18000);
}

TEST(TimeBias, StartsFromTheFirstCall) {
    const auto dir = std::filesystem::temp_directory_path() / "ortelia_bias_none";
    // Nothing in this test creates the folder or the file, which is what leads to the fallback.
    plotter::TimeBias bias(dir / "registry.ini");
    // Without the file the system's zone gives the value, read on the first call.
    EXPECT_EQ(bias.GetTimeBiasSeconds(), platform::registry::system_time_zone_bias_minutes() * 60);
}

} // namespace
} // namespace ortelia_test
