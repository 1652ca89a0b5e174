#include <gtest/gtest.h>

#include <string>

#include <fstream>

#include "mainwin_fixture.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "platform/ui/types.h"
#include "shared/time/dates.h"
#include "shared/windows/frm_xvkhello.h"

namespace {

using mainwin_test::Started;

bool Has(const ui::TestHost& h, const std::string& line) {
    for (const std::string& e : h.events())
        if (e.find(line) != std::string::npos) return true;
    return false;
}

TEST(Startup, ReachesTheMainPageWithTheFirstFlight) {
    Started s("main_page");
    planner::MainProgram& p = s.make();
    p.start();
    ASSERT_FALSE(p.host().ended());
    planner::frm_MANAGER& m = p.frm_manager();
    EXPECT_TRUE(m.Visible());
    // The design caption, the cycle, then the flight set up by the schedule load.
    EXPECT_EQ(m.Caption().rfind("TRAVENOR - NAVDB Cycle: 200303", 0), 0u) << m.Caption();
    EXPECT_NE(m.Caption().find("[ EGLL - EDDF ]"), std::string::npos) << m.Caption();
    EXPECT_EQ(m.Txt_FltNr.Text(), "0001");
    EXPECT_EQ(m.Lbl_DEPAPT.Caption().substr(0, 4), "EGLL");
    EXPECT_EQ(m.Lbl_DESAPT.Caption().substr(0, 4), "EDDF");
    EXPECT_FALSE(p.splash().Loaded());
    EXPECT_EQ(p.host().mouse_pointer(), ui::vbDefault);
    // No tool programs in the fixture.
    EXPECT_FALSE(m.mnu_Edit_RT.Enabled());
    EXPECT_FALSE(m.mnu_MSFS.Visible());
    EXPECT_FALSE(m.Toolbar1.ButtonVisible(15));
    EXPECT_EQ(m.Width(), 15360);
    EXPECT_EQ(m.Height(), 11520);
}

// What is missing ("" the installation folder itself), the box the start-up ends with
// (without the folder that a box of no installation names on its next line), and the
// program's exit status: a failure where the program cannot work, 0 where it hands over to the
// index builder.
struct MissingCase {
    const char* file;
    const char* text;
    int status;
};

void PrintTo(const MissingCase& c, std::ostream* os) {
    *os << (*c.file ? c.file : "the installation folder");
}

class MissingFile : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingFile, EndsWithItsMessage) {
    Started s(std::string("missing_") + std::to_string(std::hash<std::string>{}(GetParam().file)));
    const bool folder = *GetParam().file == '\0';
    if (folder)
        mainwin_test::fs::remove_all(s.dir);
    else
        mainwin_test::fs::remove(s.dir / GetParam().file);
    planner::MainProgram& p = s.make();
    p.start();
    EXPECT_TRUE(p.host().ended());
    ASSERT_FALSE(s.host.boxes().empty());
    // A folder that is no installation (not there, or without its settings file) gets that
    // one box, naming it on its next line, and nothing after it.
    const bool no_installation = folder || std::string(GetParam().file) == "XVK.INI";
    if (no_installation) {
        EXPECT_EQ(s.host.boxes().size(), 1u);
    }
    EXPECT_EQ(s.host.boxes().back().text,
              GetParam().text + (no_installation ? "\r" + p.install().folder() : std::string()));
    EXPECT_EQ(p.host().exit_status(), GetParam().status);
    EXPECT_FALSE(p.frm_manager().Visible());
    EXPECT_FALSE(p.splash().Loaded());
    EXPECT_EQ(p.host().mouse_pointer(), ui::vbDefault);
}

INSTANTIATE_TEST_SUITE_P(
    Files, MissingFile,
    ::testing::Values(
        MissingCase{"XVK.INI", "Incomplete Installation : File XVK.INI not found !   ", 1},
        MissingCase{"NAVDB/apt.dat", "Incomplete Installation : File apt.dat not found !   ", 1},
        MissingCase{"Aircraft/AIRLN.dat", "Incomplete Installation : File AIRLN.dat not found !   ",
                    1},
        MissingCase{"NAVDB/map.ind",
                    "Could not find Indexfiles for Navdatabase      \r"
                    "going to create first!    ",
                    0},
        MissingCase{"", "Could not set the correct Application Path!   ", 1}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(Startup, SetupIsAwaitedBeforeItsCompletionIsSaid) {
    Started s("setup_wait");
    std::ofstream(s.dir / "XVK.CFG") << "x";
    std::ofstream(s.dir / "XVK_DSET") << "x";
    planner::MainProgram& p = s.make();
    int polls = 0;
    std::size_t boxes_while_running = 0;
    p.setup_running = [&] {
        boxes_while_running = s.host.boxes().size();
        if (++polls < 3) return true;
        mainwin_test::fs::remove(s.dir / "XVK.CFG");
        return false;
    };
    p.start();
    EXPECT_EQ(polls, 3);
    ASSERT_GE(s.host.boxes().size(), 2u);
    EXPECT_EQ(boxes_while_running, 1u); // only "Going to complete Setup first"
    EXPECT_EQ(s.host.boxes()[1].text, "Setup completed !");
    EXPECT_TRUE(Has(s.host, "START XVK_DSET"));
    EXPECT_TRUE(p.frm_manager().Visible());
}

TEST(Startup, ASetupThatEndsAndKeepsItsFileIsNotReportedAsCompleted) {
    // Under the test host the recorded start of the set-up tool has ended at once, and
    // XVK.CFG is still there: the set-up stopped.
    Started s("setup_stopped");
    std::ofstream(s.dir / "XVK.CFG") << "x";
    std::ofstream(s.dir / "XVK_DSET") << "x";
    std::ofstream(s.dir / "XVK_NAVIND") << "x";
    mainwin_test::fs::remove(s.dir / "NAVDB" / "map.ind");
    planner::MainProgram& p = s.make();
    p.start();
    ASSERT_GE(s.host.boxes().size(), 3u);
    EXPECT_EQ(s.host.boxes()[0].text, "Going to complete Setup first ...  ");
    EXPECT_EQ(s.host.boxes()[1].text, "Setup not completed !   ");
    EXPECT_EQ(s.host.boxes()[1].title, "INCOMPLETE DATA ERROR ...");
    EXPECT_EQ(ui::message_icon(s.host.boxes()[1].style), ui::vbCritical);
    for (const auto& b : s.host.boxes()) EXPECT_NE(b.text, "Setup completed !");
    // Then the start-up goes on: the missing indexes as ever.
    EXPECT_EQ(s.host.boxes()[2].title, "INDEX ACCESS ERROR..");
    EXPECT_TRUE(Has(s.host, "START XVK_DSET"));
    EXPECT_TRUE(Has(s.host, "START XVK_NAVIND"));
    EXPECT_TRUE(p.host().ended());
}

TEST(Startup, MissingSetupToolIsNotReportedAsCompleted) {
    Started s("setup_missing");
    std::ofstream(s.dir / "XVK.CFG") << "x";
    planner::MainProgram& p = s.make();
    p.start();
    ASSERT_GE(s.host.boxes().size(), 2u);
    EXPECT_EQ(s.host.boxes()[1].text,
              "Setup program XVK_DSET.exe not found: Setup not completed !   ");
    for (const auto& b : s.host.boxes()) EXPECT_NE(b.text, "Setup completed !");
    EXPECT_FALSE(Has(s.host, "START XVK_DSET"));
    EXPECT_TRUE(p.frm_manager().Visible());
}

TEST(Startup, NarrowScreenHandsOverOnlyWithTheLowResolutionProgram) {
    for (bool present : {false, true}) {
        Started s(present ? "narrow_on" : "narrow_off");
        if (present) std::ofstream(s.dir / "XVK2002_L") << "x";
        s.host.set_screen(12000, 9000);
        planner::MainProgram& p = s.make();
        p.start();
        EXPECT_EQ(p.host().ended(), present);
        EXPECT_EQ(Has(s.host, "START XVK2002_L"), present);
    }
}

TEST(Startup, ToolProgramsEnableTheirMenus) {
    Started s("tools");
    std::ofstream(s.dir / "XVK_FS") << "x";
    std::ofstream(s.dir / "XVK_ACED") << "x";
    planner::MainProgram& p = s.make();
    p.start();
    planner::frm_MANAGER& m = p.frm_manager();
    EXPECT_TRUE(m.mnu_MSFS.Visible());
    EXPECT_TRUE(m.t32.Visible());
    EXPECT_FALSE(m.Toolbar1.ButtonVisible(15)); // follows the route builder
    EXPECT_TRUE(m.mnu_AcftEd.Enabled());
    EXPECT_FALSE(m.mnu_ArlnEd.Enabled());
}

TEST(Startup, SmallBuildDifferences) {
    Started s("small");
    planner::MainProgram& p = s.make(true);
    p.start();
    planner::frm_MANAGER& m = p.frm_manager();
    EXPECT_EQ(m.Width(), 12000);
    EXPECT_EQ(m.Height(), 9000);
    EXPECT_EQ(m.Timer1.Interval(), 60000);
    EXPECT_EQ(m.mnu_Setdat.Caption(), "DATA IMP/EX TOOL");
    EXPECT_EQ(m.mnu_MESS.Caption(), "MESSAGES     ");
    EXPECT_TRUE(m.Lbl_UTCTM.Caption().empty());
    EXPECT_TRUE(mainwin_test::fs::exists(s.dir / "XVL_debug.log"));
}

// A fixed clock (a driven run's day) is the one the windows show: the splash's year and the
// main window's system time and UTC.
TEST(Clock, TheWindowsShowTheProgramsOwnClock) {
    Started s("fixed_clock");
    s.local_time = shared::Days_From_Civil(2003, 5, 1) * shared::kSecondsPerDay + 12 * 3600;
    planner::MainProgram& p = s.make();
    p.start();
    ASSERT_FALSE(p.host().ended());
    p.splash().Load();
    EXPECT_EQ(p.splash().Lbl_CR.Caption(), "(c) Travenor 2003-2003");
    p.splash().Unload();
    p.Timer1_Timer();
    EXPECT_EQ(p.frm_manager().Lbl_LOCTM.Caption(), "System Time: 2003.05.01 - 12:00");
    EXPECT_EQ(p.frm_manager().Lbl_UTCTM.Caption(), "UTC (GMT) : 2003.05.01 - 12:00");
}

TEST(Clock, LabelTextOfAKnownInstant) {
    EXPECT_EQ(planner::MainProgram::Clock_Text(1400000000), "2014.05.13 - 16:53");
    EXPECT_EQ(planner::MainProgram::Clock_Text(0), "1970.01.01 - 00:00");
}

} // namespace
