/*
 * Starts real programs through SystemLauncher and checks what RecordingLauncher notes down instead
 * of running. The fixture writes small shell scripts into a fresh folder that plays the
 * installation; a script leaves a marker file, and the test reads from it which arguments arrived.
 * start_program finds a program file in the installation and hands it to the launcher it is given,
 * so the same call serves both launchers. A start does not wait for the program, so the tests poll
 * for its effects, except with run_and_wait.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/process/launcher.h"

namespace platform::process {
namespace {

class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An array and not a pointer to a literal, because mkdtemp writes the name it chose over
        // the X characters.
        char tmpl[] = "/tmp/travenor-process-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // An executable that records its arguments in `marker` (an outside program, not a shell the
    // launcher runs: the launcher executes the file itself).
    void make_program(const std::filesystem::path& rel, const std::filesystem::path& marker) {
        std::filesystem::create_directories((dir_ / rel).parent_path());
        // The script writes the argument count and the first argument, such as "1:x", to a
        // temporary name and then renames it, so a marker that exists is always complete. The
        // stream is a temporary and is closed at the end of the statement; a file still open for
        // writing could not be executed.
        std::ofstream(dir_ / rel) << "#!/bin/sh\necho \"$#:$1\" > '" << marker.string()
                                  << ".tmp'\nmv '" << marker.string() << ".tmp' '"
                                  << marker.string() << "'\n";
        std::filesystem::permissions(dir_ / rel, std::filesystem::perms::owner_all);
    }

    // Waits for the started program to leave its marker (the start itself does not wait).
    std::string wait_for(const std::filesystem::path& marker) {
        // Gives up after 500 rounds of 10 ms, about 5 seconds. The file then cannot be opened and
        // the result is an empty string, which fails the caller's comparison.
        for (int i = 0; i < 500 && !std::filesystem::exists(marker); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(marker);
        std::string line;
        std::getline(in, line);
        return line;
    }
    std::filesystem::path dir_;
};

TEST_F(LauncherTest, StartsAProgramFileOfTheInstallationWithoutArguments) {
    make_program("XVK_NAVIND", dir_ / "navind.out");
    make_program("ORTELIA/ortelia", dir_ / "ortelia.out");
    const fs::Installation inst(dir_);
    SystemLauncher launcher;
    // The name is matched without regard to case and without ".exe", and in the next call
    // backslashes separate folders. The "0:" in the markers means that no argument was passed.
    EXPECT_TRUE(start_program(launcher, inst, "xvk_navind.exe"));
    EXPECT_TRUE(start_program(launcher, inst, "\\ORTELIA\\ortelia.exe"));
    EXPECT_EQ(wait_for(dir_ / "navind.out"), "0:");
    EXPECT_EQ(wait_for(dir_ / "ortelia.out"), "0:");
    EXPECT_FALSE(start_program(launcher, inst, "XVK_NDED.exe")); // not there
}

TEST_F(LauncherTest, TellsWhetherAStartedProgramStillRuns) {
    // The program runs until the test opens its gate.
    const auto gate = dir_ / "gate";
    // The script looks for the gate file every 0.02 seconds, so it surely still runs while the
    // test asks about it.
    std::ofstream(dir_ / "XVK_DSET")
        << "#!/bin/sh\nwhile [ ! -e '" << gate.string() << "' ]; do sleep 0.02; done\n";
    std::filesystem::permissions(dir_ / "XVK_DSET", std::filesystem::perms::owner_all);
    const fs::Installation inst(dir_);
    SystemLauncher launcher;
    EXPECT_FALSE(program_running(launcher, inst, "XVK_DSET.exe")) << "not started yet";
    ASSERT_TRUE(start_program(launcher, inst, "XVK_DSET.exe"));
    EXPECT_TRUE(program_running(launcher, inst, "XVK_DSET.exe"));
    EXPECT_FALSE(program_running(launcher, inst, "XVK_NAVIND.exe"));
    std::ofstream(gate) << "open";
    bool running = true;
    // The script notices the gate with a delay, so its end is polled for, at most 1000 times 10
    // ms.
    for (int i = 0; i < 1000 && running; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        running = program_running(launcher, inst, "XVK_DSET.exe");
    }
    EXPECT_FALSE(running) << "the program ended";
    // A recorded start has ended at once.
    RecordingLauncher recorder;
    ASSERT_TRUE(start_program(recorder, inst, "XVK_DSET.exe"));
    EXPECT_FALSE(program_running(recorder, inst, "XVK_DSET.exe"));
}

TEST_F(LauncherTest, ReportsAFileThatCannotRun) {
    std::ofstream(dir_ / "Request") << "not a program";
    // The file is found but has no execute permission, so the start itself must fail and be
    // reported. The second start names a program that does not exist at all.
    std::filesystem::permissions(dir_ / "Request", std::filesystem::perms::owner_read);
    const fs::Installation inst(dir_);
    SystemLauncher launcher;
    EXPECT_FALSE(start_program(launcher, inst, "Request.exe"));
    EXPECT_FALSE(launcher.start(Start{"travenor-no-such-program-anywhere", {}, Window::Normal}));
}

TEST_F(LauncherTest, BrowserCommandGetsTheFileAsOneWordWithoutAShell) {
    make_program("browser", dir_ / "browser.out");
    SystemLauncher launcher;
    // A shell would split this at the blank and the semicolon and run the part in "$( )". The
    // marker must show one argument with the text unchanged.
    const std::string file = "/tmp/a b;rm -rf x$(id).html";
    EXPECT_TRUE(start_with_argument(launcher, (dir_ / "browser").string(), file));
    EXPECT_EQ(wait_for(dir_ / "browser.out"), "1:" + file);
}

TEST_F(LauncherTest, RunAndWaitEndsWithTheProgram) {
    make_program("tool", dir_ / "marker");
    // Its marker is there the moment the call returns.
    EXPECT_EQ(run_and_wait(Start{(dir_ / "tool").string(), {"a b", "c"}}), 0);
    ASSERT_TRUE(std::filesystem::exists(dir_ / "marker"));
    std::ifstream in(dir_ / "marker");
    std::string line;
    std::getline(in, line);
    // The script counts both arguments but records just the first.
    EXPECT_EQ(line, "2:a b");
    EXPECT_EQ(run_and_wait(Start{"/bin/sh", {"-c", "exit 3"}}), 3);
    EXPECT_EQ(run_and_wait(Start{(dir_ / "missing").string(), {}}), -1);
    EXPECT_EQ(run_and_wait(Start{"", {}}), -1);
}

TEST(CommandLine, SplitsAtBlanksWithQuotes) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    // Quotes keep blanks within a word and are removed, and parts that touch are joined, so a"b
    // c"d is the single word "ab cd". An empty pair of quotes is an empty word, while an empty
    // line has no words.
    const Case cases[] = {
        {"xdg-open", {"xdg-open"}},
        {"  firefox   --new-window ", {"firefox", "--new-window"}},
        {"\"/opt/my browser/run\" \"%1\"", {"/opt/my browser/run", "%1"}},
        {"a\"b c\"d", {"ab cd"}},
        {"\"\"", {""}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(split_command_line(c.line), c.words) << c.line;
}

TEST(RecordingLauncher, RecordsStartsInsteadOfRunning) {
    RecordingLauncher rec;
    const fs::Installation inst("/nonexistent-travenor");
    EXPECT_FALSE(start_program(rec, inst, "XVK_DSET.exe")); // missing: nothing is started
    EXPECT_TRUE(rec.starts().empty());

    EXPECT_TRUE(start_with_argument(rec, "xdg-open", "/inst/Help/SCHEDULE.html"));
    // Recorded, but reported as not started: the program file is missing.
    EXPECT_FALSE(start_with_argument(rec, "\"/opt/b\" --url=%1 -x", "/f.htm", Window::Minimized));
    // A command of blanks holds no program, so nothing is recorded and the list below has two
    // entries.
    EXPECT_FALSE(start_with_argument(rec, "   ", "/f.htm"));
    // Where the command has "%1" the file takes its place, even inside a word: "--url=%1" becomes
    // "--url=/f.htm". Without it the file is added as the last argument.
    const std::vector<Start> expected = {
        {"xdg-open", {"/inst/Help/SCHEDULE.html"}, Window::Normal},
        {"/opt/b", {"--url=/f.htm", "-x"}, Window::Minimized},
    };
    EXPECT_EQ(rec.starts(), expected);

    rec.clear();
    char tmpl[] = "/tmp/travenor-process-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::filesystem::path dir = tmpl;
    std::filesystem::create_directories(dir / "Help");
    std::ofstream(dir / "Help/schedule.html") << "x";
    // The argument recorded is the path as spelled on disk, not as asked for.
    EXPECT_TRUE(start_with_file(rec, "xdg-open", fs::Installation(dir), "HELP\\SCHEDULE.html"));
    ASSERT_EQ(rec.starts().size(), 1u);
    EXPECT_EQ(rec.starts()[0].arguments,
              std::vector<std::string>{(dir / "Help/schedule.html").string()});
    std::filesystem::remove_all(dir);

    rec.clear();
    // A failing launcher can be imitated: the start returns false but is still recorded.
    rec.set_result(false);
    EXPECT_FALSE(rec.start(Start{"aplc", {"adv.apl"}, Window::Minimized}));
    EXPECT_EQ(rec.starts().size(), 1u);
}

TEST(RecordingLauncher, ProgramFilesOfTheInstallationAreRecordedByPath) {
    char tmpl[] = "/tmp/travenor-process-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::filesystem::path dir = tmpl;
    std::ofstream(dir / "XVK_DSET") << "x";
    RecordingLauncher rec;
    // The file is not executable, which does not matter here since the recorder never runs it.
    EXPECT_TRUE(start_program(rec, fs::Installation(dir), "xvk_dset.EXE"));
    ASSERT_EQ(rec.starts().size(), 1u);
    EXPECT_EQ(rec.starts()[0].program, (dir / "XVK_DSET").string());
    EXPECT_TRUE(rec.starts()[0].arguments.empty());
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace platform::process
