// The route builder's start-up on its installation: each missing file of the start-up's checks,
// the hand-over to the set-up tool and the index builder (recorded starts), the two layouts,
// the settings files XVK.INI and AREA.INI, the cruise-table codes and the shut-down.
#include "router_fixture.h"

#include "routebuilder/core/startup_files.h"
#include "routebuilder/tracks/frm_ots.h"
#include "shared/windows/frm_xvkhello.h"
#include "shared/windows/working_folder.h"

namespace routebuilder_test {
namespace {

using RouterStartup = RouterTest;

// What the tests compare of a message box. The icon is taken out of the style, so the choice of
// buttons does not affect a comparison.
struct Box {
    std::string text;
    int icon;
    std::string title;
};

std::vector<Box> Boxes(const ui::TestHost& h) {
    std::vector<Box> b;
    for (const auto& m : h.boxes()) b.push_back({m.text, ui::message_icon(m.style), m.title});
    return b;
}

// Looks for the name at the end of a recorded path. The backslash before it makes it match the
// whole file name, so a longer name with the same ending does not count.
bool Started(const ui::TestHost& h, const std::string& name) {
    for (const std::string& p : h.started())
        if (p.ends_with("\\" + name)) return true;
    return false;
}

// Each case takes one thing away from a complete installation and gives the boxes, the started
// programs, whether the window appears and the exit status. A missing index is the one fault that
// ends with status 0, as the program hands over to the index builder; the cruise tables are
// optional, and the start goes on without them.
TEST_F(RouterStartup, EachMissingFileGivesItsMessageAndEndsOrGoesOn) {
    struct Case {
        const char* name;
        std::vector<const char*> remove;
        std::vector<Box> boxes;
        std::vector<const char*> started;
        bool window_shown;
        int status; // the program's exit status: a failure where it cannot work
    };
    const std::string missing = "Incomplete Installation : File ";
    const std::vector<Case> cases = {
        {"nav.dat",
         {"NAVDB/nav.dat"},
         {{missing + "Nav.dat not found !   ", ui::vbCritical, "FILE OPEN ERROR ..."}},
         {},
         false,
         1},
        {"apt.dat",
         {"NAVDB/apt.dat"},
         {{missing + "apt.dat not found !   ", ui::vbCritical, "FILE OPEN ERROR ..."}},
         {},
         false,
         1},
        {"map.ind",
         {"NAVDB/map.ind"},
         {{"Could not find Indexfiles for Navdatabase      \rgoing to create first!    ",
           ui::vbExclamation, "INDEX ACCESS ERROR.."}},
         {"XVK_NAVIND.exe"},
         false,
         0},
        // Without its settings file (and no set-up file) the folder is no installation: the
        // box names it, before anything is read.
        {"XVK.INI",
         {"XVK.INI"},
         {{missing + "XVK.INI not found !   \r" + root_.string(), ui::vbCritical,
           "FILE OPEN ERROR ..."}},
         {},
         false,
         1},
        {"AREA.INI",
         {"AREA.INI"},
         {{missing + "AREA.INI not found !   ", ui::vbCritical, "FILE OPEN ERROR ..."}},
         {},
         false,
         1},
        {"no cruise tables or printer font", {"NAVDB/CRT"}, {}, {}, true, 0},
        // The installation folder itself is not there: one box naming it.
        {"the installation folder",
         {""},
         {{shared::Working_Folder_Text(root_.string()), ui::vbCritical, "SET PATH ERROR"}},
         {},
         false,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a fresh folder, as the one before may have removed any part of
        // it.
        fs::remove_all(root_);
        fs::create_directories(root_);
        Lay_Start_Files();
        // Present in every case, so the empty start lists show that a missing file other than the
        // index does not call the index builder.
        Write(root_ / "XVK_NAVIND", "stand-in");
        // An empty name joins to the root itself, so that case deletes the whole installation.
        // NAVDB/CRT was not laid out, and removing it does nothing.
        for (const char* f : c.remove) fs::remove_all(root_ / f);
        Start();
        const std::vector<Box> boxes = Boxes(host());
        // Stops the test on a different count, because the loop below indexes both lists.
        ASSERT_EQ(boxes.size(), c.boxes.size());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_EQ(boxes[i].text, c.boxes[i].text);
            EXPECT_EQ(boxes[i].icon, c.boxes[i].icon);
            EXPECT_EQ(boxes[i].title, c.boxes[i].title);
        }
        // The count together with the names leaves no room for an unexpected start.
        EXPECT_EQ(host().started().size(), c.started.size());
        for (const char* p : c.started) EXPECT_TRUE(Started(host(), p)) << p;
        EXPECT_EQ(w().Visible(), c.window_shown);
        // The program either shows its window or ends; no case does both or neither.
        EXPECT_EQ(host().ended(), !c.window_shown);
        EXPECT_EQ(host().exit_status(), c.status);
        // The splash window and the busy pointer must be gone whichever way the start went.
        EXPECT_FALSE(prg().splash().Loaded());
        EXPECT_EQ(host().mouse_pointer(), ui::vbDefault);
        if (c.window_shown) {
            // Without cruise tables the box is empty. Without a browser entry in registry.ini the
            // command is xdg-open.
            EXPECT_EQ(w().Cbo_CRSMode.ListCount(), 0);
            EXPECT_EQ(prg().frm_ots().browser_cmd, "xdg-open");
        }
    }
}

// An entry that is present but empty is kept as it is; xdg-open applies when there is no entry.
TEST_F(RouterStartup, WithoutABrowserTheCommandIsEmptyAndTheStartGoesOn) {
    Write(root_ / "XVK_NAVIND", "stand-in");
    Write(root_ / "registry.ini", "[Browser]\r\nCommand=\r\n");
    Start();
    EXPECT_TRUE(Boxes(host()).empty());
    EXPECT_TRUE(w().Visible());
    EXPECT_EQ(prg().frm_ots().browser_cmd, "");
}

// The check for the index comes before any window is loaded, so neither a show event nor a loaded
// window may be found.
TEST_F(RouterStartup, WithoutIndexesTheBuilderStartsAndNothingIsShown) {
    Write(root_ / "XVK_NAVIND", "stand-in");
    fs::remove(root_ / "NAVDB" / "map.ind");
    Start();
    // Searching backwards from position 0 tests whether the event begins with SHOW; the word
    // further on in an event does not count.
    for (const std::string& e : host().events())
        EXPECT_EQ(e.rfind("SHOW", 0), std::string::npos) << e;
    EXPECT_FALSE(w().Loaded());
    EXPECT_FALSE(apt().Loaded());
    EXPECT_FALSE(t().Loaded());
    // Without the index builder nothing starts, and the route builder still ends.
    fs::remove(root_ / "XVK_NAVIND");
    // Start makes a new host, so its list of started programs begins empty and the first run's
    // start is not seen here.
    Start();
    EXPECT_TRUE(host().started().empty());
    EXPECT_TRUE(host().ended());
}

// XVK.CFG in the folder means the set-up is still to be done. The program starts the tool, waits,
// and reads the cycle afterwards: it must show 200304, written during the wait, and not the 200303
// that was there at the beginning.
TEST_F(RouterStartup, TheSetupIsAwaitedBeforeTheInstallationIsRead) {
    Write(root_ / "XVK.CFG", "x");
    Write(root_ / "XVK_DSET", "stand-in");
    Write(root_ / "NAVDB" / "Cycle.inf", "200303\r\n");
    // Make and start are called apart here, because the wait's hook has to be set on the program
    // before it starts.
    Make();
    int polls = 0;
    std::size_t boxes_while_running = 0;
    // Called on each round of the wait. It keeps answering that the tool is running, so what ends
    // the wait is that XVK.CFG is gone: the first call changes nothing, the second removes the
    // file, and a third does not come.
    prg().setup_wait.running = [&] {
        boxes_while_running = host().boxes().size();
        // The set-up finishes its cycle file while the route builder waits.
        if (++polls == 2) {
            Write(root_ / "NAVDB" / "Cycle.inf", "200304\r\n");
            fs::remove(root_ / "XVK.CFG");
        }
        return true;
    };
    prg().start();
    EXPECT_EQ(polls, 2);
    // While the tool runs only the announcement has been shown; the box about the result follows
    // after the wait.
    EXPECT_EQ(boxes_while_running, 1u);
    const std::vector<Box> boxes = Boxes(host());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Going to complete Setup first ...  ");
    EXPECT_EQ(boxes[0].icon, ui::vbExclamation);
    EXPECT_EQ(boxes[0].title, "INCOMPLETE DATA ERROR ...");
    EXPECT_EQ(boxes[1].text, "Setup completed !");
    EXPECT_EQ(boxes[1].icon, ui::vbInformation);
    EXPECT_EQ(boxes[1].title, "XVK ROUTER");
    EXPECT_TRUE(Started(host(), "XVK_DSET.exe"));
    EXPECT_TRUE(w().Visible());
    EXPECT_EQ(s().nav_cycle, "200304");
}

// A set-up that cannot be finished is no reason to end: the second box tells what happened and the
// window still appears. XVK.CFG stays in place between the two starts, so both go through the
// set-up.
TEST_F(RouterStartup, AStoppedOrMissingSetupIsSaidAndTheStartGoesOn) {
    Write(root_ / "XVK.CFG", "x");
    Start(); // no set-up tool
    ASSERT_EQ(host().boxes().size(), 2u);
    EXPECT_EQ(host().boxes()[1].text,
              "Setup program XVK_DSET.exe not found: Setup not completed !   ");
    EXPECT_TRUE(w().Visible());
    Write(root_ / "XVK_DSET", "stand-in");
    Start(); // the recorded set-up has ended at once, leaving XVK.CFG
    // Two again and not four, as the second start has its own host.
    ASSERT_EQ(host().boxes().size(), 2u);
    EXPECT_EQ(host().boxes()[1].text, "Setup not completed !   ");
    EXPECT_EQ(host().boxes()[1].title, "INCOMPLETE DATA ERROR ...");
    EXPECT_TRUE(w().Visible());
}

// The large layout begins at a width of 15300 twips; 15285 is one pixel of 15 twips less and gives
// the small one. The window is centred across the screen: (15300 - 15360) / 2 is -30, and (15285 -
// 12000) / 2 is 1642 after the half is dropped.
TEST_F(RouterStartup, TheScreenWidthChoosesTheLayout) {
    auto place = [](const ui::Control& c) {
        return std::vector<int>{c.Left(), c.Top(), c.Width(), c.Height()};
    };
    for (const bool large : {true, false}) {
        SCOPED_TRACE(large ? "15300 twips" : "15285 twips");
        // The screen belongs to the host that Make creates, and the layout is chosen during the
        // start, so the size has to be set between the two.
        Make();
        host().set_screen(large ? 15300 : 15285, large ? 11520 : 9000);
        prg().start();
        ASSERT_TRUE(w().Visible());
        // The panels to the right of the map move by this much to make room for the wider map:
        // 7440 becomes 10800, past the map's right edge at 120 + 10600.
        const int offset = large ? 3360 : 0;
        const std::vector<int> window{w().Left(), w().Top(), w().Width(), w().Height()};
        EXPECT_EQ(window, (std::vector<int>{large ? -30 : 1642, 0, large ? 15360 : 12000,
                                            large ? 11520 : 9000}));
        EXPECT_EQ(place(w().picMAP),
                  (std::vector<int>{120, 600, large ? 10600 : 7200, large ? 9500 : 7095}));
        EXPECT_EQ(place(w().Pic_SEL), (std::vector<int>{7440 + offset, 480, 4335, 975}));
        EXPECT_EQ(place(w().Pic_RTG),
                  (std::vector<int>{7440 + offset, large ? 1560 : 1440, 4335, 1695}));
        // These two panels lie on the same place, as do the direct and trunk panels below, so one
        // of a pair covers the other.
        EXPECT_EQ(place(w().Pic_DEF), place(w().Pic_RTG));
        EXPECT_EQ(place(w().Pic_DIR),
                  (std::vector<int>{7440 + offset, large ? 3360 : 3120, 4335, 1935}));
        EXPECT_EQ(place(w().Pic_TRUNK), place(w().Pic_DIR));
        EXPECT_EQ(place(w().Pic_Buttons),
                  (std::vector<int>{7440 + offset, large ? 5520 : 5160, 4335, 5175}));
        EXPECT_EQ(w().LstMAP.Height(), large ? 5150 : 2790);
        EXPECT_EQ(place(w().Pic_Status),
                  (std::vector<int>{large ? 1812 : 120, large ? 10200 : 7700, 7215, 495}));
        EXPECT_EQ(w().Cmd_END.Top(), large ? 4080 : 1920);
        // The small layout has no room for these two buttons and hides them.
        EXPECT_EQ(w().Cmd_MTT.Visible(), large);
        EXPECT_EQ(w().Cmd_RSave.Visible(), large);
        // A square drawing frame: as many units down as across.
        const ui::Canvas& map = w().picMAP.canvas();
        // The frame's height follows its width and not the box's own height: a map of 10600 by
        // 9500 twips has 10600 / 15 units both ways.
        EXPECT_DOUBLE_EQ(map.ScaleHeight(), map.ScaleWidth());
        EXPECT_DOUBLE_EQ(map.ScaleWidth(), (large ? 10600 : 7200) / 15.0);
    }
}

// Tests the scan on bare lines, without an installation. The key is compared exactly, so another
// case or a blank before the equals sign makes it a different key. The value is everything after
// the first equals sign, and the last matching line decides, even when its value is empty.
TEST(RouterStartupFiles, APrinterFontLineIsExactlyPfontBeforeTheFirstEquals) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::string pfont;
    };
    for (const Case& c : {
             Case{"exact", {"PILOT=X", "PFONT=Courier New"}, "Courier New"},
             Case{"value with =", {"PFONT=A=B"}, "A=B"},
             Case{"lower case", {"pfont=Arial"}, ""},
             Case{"blank before =", {"PFONT =Arial"}, ""},
             Case{"a later line wins", {"PFONT=Arial", "PFONT=Courier New"}, "Courier New"},
             Case{"a last empty line", {"PFONT=Arial", "PFONT="}, ""},
             Case{"no lines", {}, ""},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(routebuilder::Scan_PFONT(c.lines), c.pfont);
    }
}

// The same rule through the real files: the lower-case line is passed over. The entry for all
// areas is put before those of AREA.INI and is the one chosen at the start.
TEST_F(RouterStartup, ThePrinterFontAndTheAreasComeFromTheirFiles) {
    Write(root_ / "XVK.INI", "PILOT=A\r\npfont=Arial\r\nPFONT=Courier New\r\n");
    Write(root_ / "AREA.INI", "EUR\r\nCAN\r\n");
    Start();
    EXPECT_EQ(s().pfont, "Courier New");
    EXPECT_EQ(Rows(w().Cbo_AREA), (std::vector<std::string>{"ALL  AREAS", "EUR", "CAN"}));
    EXPECT_EQ(w().Cbo_AREA.ListIndex(), 0);
}

// An area line is neither cut nor converted: 403 characters and bytes above 127 come through
// whole. An empty line gives an empty entry, but the line end that closes the file does not add
// another.
TEST_F(RouterStartup, AreaLinesAreListedAsTheyStand) {
    struct Case {
        const char* name;
        std::string file;
        std::vector<std::string> entries;
    };
    const std::string long_line = "EUR" + std::string(400, 'x');
    for (const Case& c : {
             Case{"empty", "", {"ALL  AREAS"}},
             Case{"no last line end", "EUR Europe\r\nCAN", {"ALL  AREAS", "EUR Europe", "CAN"}},
             Case{"high bytes", "EEU \xC9st\xFC\r\n", {"ALL  AREAS", "EEU \xC9st\xFC"}},
             Case{
                 "long and short", long_line + "\r\nA\r\n\r\n", {"ALL  AREAS", long_line, "A", ""}},
         }) {
        SCOPED_TRACE(c.name);
        Write(root_ / "AREA.INI", c.file);
        // An empty settings file is enough for the start, unlike a missing one; the printer font
        // is then empty.
        Write(root_ / "XVK.INI", "");
        Start();
        ASSERT_TRUE(w().Visible());
        EXPECT_EQ(Rows(w().Cbo_AREA), c.entries);
        EXPECT_EQ(s().pfont, "");
    }
}

// The code is the first two letters of each .CRT file, in sorted order. AA.CRT and AA_2.CRT both
// give AA and are both listed, BB_LONG.CRT gives BB, and CC.TXT is left out for its extension.
TEST_F(RouterStartup, CruiseTableCodesAreTheFileNamesFirstLetters) {
    for (const char* f : {"BB_LONG.CRT", "AA.CRT", "AA_2.CRT", "CC.TXT"})
        Write(root_ / "NAVDB" / "CRT" / f, "x");
    Start();
    EXPECT_EQ(Rows(w().Cbo_CRSMode), (std::vector<std::string>{"AA", "AA", "BB"}));
    EXPECT_EQ(w().Cbo_CRSMode.ListIndex(), 0);
}

// Closing the window ends the program and unloads the other windows with it, without a question
// even when the route has an unsaved change.
TEST_F(RouterStartup, TheWindowsLoadWithItAndTheCloseBoxNeverAsks) {
    Write(root_ / "XVK_NDED", "stand-in");
    Start();
    EXPECT_TRUE(apt().Loaded());
    EXPECT_TRUE(t().Loaded());
    EXPECT_TRUE(prg().frm_ots().Loaded());
    EXPECT_TRUE(w().Toolbar1.ButtonVisible(32));
    s().route_saved = 0; // an unsaved change
    // Cleared so that the check below sees just the boxes that closing brings up.
    host().clear_boxes();
    w().user_close();
    EXPECT_TRUE(host().boxes().empty());
    EXPECT_TRUE(host().ended());
    EXPECT_FALSE(w().Loaded());
    EXPECT_FALSE(apt().Loaded());
    EXPECT_FALSE(t().Loaded());
    EXPECT_FALSE(prg().frm_ots().Loaded());
    // Without the navigation-data editor the plotter button stays hidden.
    fs::remove(root_ / "XVK_NDED");
    // Needs a new start, because the button is set up from the files found while the program
    // starts.
    Start();
    EXPECT_FALSE(w().Toolbar1.ButtonVisible(32));
}

} // namespace
} // namespace routebuilder_test
