/*
 * Checks the calls that exchange data between the program context and its request: version,
 * locale, working folder and clock. Each takes the context and leaves its result in the request,
 * the fman state, the debug log or a box on the test host.
 */
#include "planner/data/request_binding.h"

#include "fixture.h"

#include <gtest/gtest.h>

namespace {

using planner_test::ProgramTest;
namespace fs = std::filesystem;

TEST_F(ProgramTest, VersionTextNamesTheBuild) {
    EXPECT_EQ(planner::Version_Text(prg()), "XVK2003 V1.0.0");
    planner::Request_Version(prg());
    EXPECT_EQ(prg().request().program_version(), "XVK2003 V1.0.0");
    // The small build has another program name, and the version text picks it up.
    make(true);
    EXPECT_EQ(planner::Version_Text(prg()), "XVK2003_L V1.0.0");
}

TEST_F(ProgramTest, LocaleAnswerStartsTheLogExceptInTheSmallBuild) {
    write("_debug.log", "old\r\n");
    planner::Request_Locale(prg());
    EXPECT_EQ(prg().request().locale(), "C");
    EXPECT_EQ(read("_debug.log"), "0\r\n");
    make(true);
    write("_debug.log", "old\r\n");
    planner::Request_Locale(prg());
    EXPECT_EQ(prg().request().locale(), "");
    EXPECT_EQ(read("_debug.log"), "");
}

TEST_F(ProgramTest, WorkingFolderFailureNamesTheFolderAndEndsTheProgramAsFailed) {
    EXPECT_EQ(planner::Request_WorkDir(prg()), 0);
    EXPECT_TRUE(host_.boxes().empty());
    EXPECT_FALSE(host_.ended());
    // The first call has to succeed while the folder exists; only then is it removed to provoke
    // the failure.
    fs::remove_all(dir_);
    EXPECT_LT(planner::Request_WorkDir(prg()), 0);
    ASSERT_EQ(host_.boxes().size(), 1u);
    EXPECT_EQ(host_.boxes()[0].text,
              "Could not set the correct Application Path!   \r" + prg().install().folder());
    EXPECT_TRUE(host_.ended());
    EXPECT_EQ(host_.exit_status(), 1);
    EXPECT_EQ(host_.boxes()[0].title, "SET PATH ERROR");
    EXPECT_EQ(ui::message_icon(host_.boxes()[0].style), ui::vbCritical);
}

TEST_F(ProgramTest, ClockTakesTheLibraryTimePast2038) {
    // This is above 2147483647, the largest signed 32-bit number, so seconds narrowed anywhere on
    // the way would give another date.
    prg().request().set_clock([] { return std::int64_t{2240611200}; }); // 2041-01-01
    planner::Clock_UTC(prg());
    EXPECT_EQ(prg().fman.utc_now, 2240611200);
    EXPECT_EQ(shared::Date_Str(prg().fman.utc_now, 4), "2041.01.01");
}

} // namespace
