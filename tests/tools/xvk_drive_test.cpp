// The xvk-drive command line: usage, program names, installation folder and script errors.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/slurp.h"

namespace {

namespace fs = std::filesystem;

struct Result {
    int status;
    std::string out, err;
};

using test_support::Slurp;

// Runs xvk-drive with `args`, in the folder `cwd` when one is given.
Result drive(const std::string& args, const std::string& input = "", const fs::path& cwd = {}) {
    // One folder per process: other builds on the machine run this test too.
    const fs::path dir =
        fs::temp_directory_path() / ("xvk_drive_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "in.txt", std::ios::binary) << input;
    const std::string in_cwd = cwd.empty() ? "" : "cd '" + cwd.string() + "' && ";
    const std::string cmd = in_cwd + "'" + XVK_DRIVE_EXE + "' " + args + " < '" +
                            (dir / "in.txt").string() + "' > '" + (dir / "out.txt").string() +
                            "' 2> '" + (dir / "err.txt").string() + "'";
    const int raw = std::system(cmd.c_str());
    Result r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(dir / "out.txt"),
             Slurp(dir / "err.txt")};
    fs::remove_all(dir);
    return r;
}

TEST(XvkDrive, CommandLineErrorsExitWithTwo) {
    struct Case {
        std::string args, err_start;
    };
    const std::vector<Case> cases = {
        {"", "usage: xvk-drive [--install DIR] [--today YYYY-MM-DD] [--user NAME] [--run-starts] "
             "[--verbose] PROGRAM [SCRIPT]"},
        {"--run-starts", "xvk-drive: no PROGRAM given\nusage:"},
        {"--install", "xvk-drive: --install needs a value\nusage:"},
        {"--today", "xvk-drive: --today needs a value\nusage:"},
        {"--user", "xvk-drive: --user needs a value\nusage:"},
        {"--user NAME", "xvk-drive: no PROGRAM given\nusage:"},
        // A value left out: the program's name (or the next option) is not taken for it.
        {"--install /tmp --user XVK2003 quit.xvk",
         "xvk-drive: --user needs a value, and XVK2003 is the program (write --user NAME "
         "PROGRAM)\nusage:"},
        {"--user xvk_rout.EXE", "xvk-drive: --user needs a value, and xvk_rout.EXE is the program "
                                "(write --user NAME PROGRAM)\nusage:"},
        {"--install XVK_ACED /dev/null", "xvk-drive: --install needs a value, and XVK_ACED is the "
                                         "program (write --install DIR PROGRAM)\nusage:"},
        {"--today ortelia", "xvk-drive: --today needs a value, and ortelia is the program (write "
                            "--today YYYY-MM-DD PROGRAM)\nusage:"},
        {"--user --verbose XVK2003",
         "xvk-drive: --user needs a value, and --verbose is an option\nusage:"},
        {"XVK2003 --install --today 2026-12-15",
         "xvk-drive: --install needs a value, and --today is an option\nusage:"},
        {"--user '' XVK2003", "xvk-drive: --user needs a value (it is empty)\nusage:"},
        {"--install '' XVK2003", "xvk-drive: --install needs a value (it is empty)\nusage:"},
        {"--today 2026-13-01 XVK2003", "xvk-drive: --today 2026-13-01 is no date (YYYY-MM-DD)\n"},
        {"--today 2026-02-29 XVK2003", "xvk-drive: --today 2026-02-29 is no date (YYYY-MM-DD)\n"},
        {"--today 2026-12-1 XVK2003", "xvk-drive: --today 2026-12-1 is no date (YYYY-MM-DD)\n"},
        {"--today 15.12.2026 XVK2003", "xvk-drive: --today 15.12.2026 is no date (YYYY-MM-DD)\n"},
        {"--instal /tmp XVK2003", "xvk-drive: unknown option --instal\nusage:"},
        {"XVK2003 --verbos", "xvk-drive: unknown option --verbos\nusage:"},
        {"XVK2003 a.txt extra", "xvk-drive: one PROGRAM and one SCRIPT at most: extra\nusage:"},
        {"NOTEPAD.exe", "xvk-drive: unknown program NOTEPAD (known: XVK2003 XVK2003_L XVK_ROUT "
                        "XVK_DSET XVK_NAVIND XVK_ACED XVK_FS ortelia)"},
    };
    for (const Case& c : cases) {
        const Result r = drive(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_EQ(r.err.rfind(c.err_start, 0), 0u) << c.args << ": " << r.err;
        EXPECT_EQ(r.out, "") << c.args;
    }
}

// --help prints the usage on the standard output and ends well, wherever it stands.
TEST(XvkDrive, HelpPrintsTheUsage) {
    for (const std::string args : {"--help", "--today 2026-12-15 --help", "XVK2003 -h"}) {
        const Result r = drive(args);
        EXPECT_EQ(r.status, 0) << args;
        EXPECT_EQ(r.out.rfind("usage: xvk-drive [--install DIR]", 0), 0u) << args << ": " << r.out;
        EXPECT_EQ(r.err, "") << args;
    }
}

// The options are taken in any order, before or after the program: each order plays the script
// on the named installation with the date and user given. The installation is the plotter's own
// folder, ORTELIA: a folder named as a program is an installation all the same.
TEST(XvkDrive, OptionsComeInAnyOrder) {
    const fs::path top =
        fs::temp_directory_path() / ("xvk_drive_order_" + std::to_string(::getpid()));
    const fs::path dir = top / "ORTELIA";
    fs::remove_all(top);
    fs::create_directories(dir);
    const std::string inst = "--install '" + dir.string() + "'";
    const std::vector<std::string> orders = {
        inst + " --today 2026-12-15 --user 'A B' --run-starts ortelia",
        "--run-starts --user 'A B' --today 2026-12-15 " + inst + " ortelia",
        "ortelia --today 2026-12-15 " + inst + " --user 'A B' --run-starts",
        "--user 'A B' ortelia --run-starts " + inst + " --today 2026-12-15",
        "--install ORTELIA --today 2026-12-15 --user 'A B' --run-starts ortelia",
    };
    std::string first;
    for (const std::string& args : orders) {
        const Result r = drive(args, "", top);
        EXPECT_EQ(r.status, 0) << args << ": " << r.err;
        EXPECT_NE(r.out.find("SHOW "), std::string::npos) << args << ": " << r.out;
        if (first.empty()) first = r.out;
        EXPECT_EQ(r.out, first) << args;
    }
    fs::remove_all(top);
}

// A run that names no day stands on the day of XVK_DRIVE_TODAY when that is set (the suite's
// day); --today goes first, and a variable that is no date is named.
TEST(XvkDrive, TheEnvironmentsDayStandsInForToday) {
    const fs::path dir =
        fs::temp_directory_path() / ("xvk_drive_env_day_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string inst = "--install '" + dir.string() + "' ortelia";
    struct Case {
        const char* env; // nullptr: unset
        std::string args;
        int status;
        std::string found; // in the output, or at the start of the error output
    };
    const std::vector<Case> cases = {
        {"2026-12-16", inst, 0, "PRINTED 16/1200  16 DEC 2026/1200Z"},
        {"2027-03-01", inst, 0, "PRINTED 01/1200  01 MAR 2027/1200Z"},
        {"2027-03-01", "--today 2026-12-20 " + inst, 0, "PRINTED 20/1200  20 DEC 2026/1200Z"},
        {nullptr, "--today 2026-12-20 " + inst, 0, "PRINTED 20/1200  20 DEC 2026/1200Z"},
        {"2026-13-01", inst, 2, "xvk-drive: XVK_DRIVE_TODAY=2026-13-01 is no date (YYYY-MM-DD)"},
        {"15.12.2026", inst, 2, "xvk-drive: XVK_DRIVE_TODAY=15.12.2026 is no date (YYYY-MM-DD)"},
    };
    const char* before = std::getenv("XVK_DRIVE_TODAY");
    const std::string kept = before ? before : "";
    for (const Case& c : cases) {
        if (c.env) {
            ::setenv("XVK_DRIVE_TODAY", c.env, 1);
        } else {
            ::unsetenv("XVK_DRIVE_TODAY");
        }
        const Result r = drive(c.args, "dump-texts FrameWin.MainWin\n");
        EXPECT_EQ(r.status, c.status) << c.args << ": " << r.err;
        if (c.status == 0) {
            EXPECT_NE(r.out.find(c.found), std::string::npos) << c.args << ": " << r.out;
        } else {
            EXPECT_EQ(r.err.rfind(c.found, 0), 0u) << c.args << ": " << r.err;
        }
    }
    if (before) {
        ::setenv("XVK_DRIVE_TODAY", kept.c_str(), 1);
    } else {
        ::unsetenv("XVK_DRIVE_TODAY");
    }
    fs::remove_all(dir);
}

// Files directly in `dir`.
std::vector<std::string> names_in(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    return names;
}

TEST(XvkDrive, FolderWithoutTheProgramIsNoInstallation) {
    const fs::path dir =
        fs::temp_directory_path() / ("xvk_drive_noinst_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "sub");
    // A bare program name means the current folder; a path means the program's folder.
    for (const std::string args : {"XVK_NAVIND", "sub/XVK2003", "sub/xvk_rout.exe"}) {
        const Result r = drive(args, "", dir);
        const std::string name = args.substr(args.find('/') + 1);
        const std::string folder = args.find('/') == std::string::npos ? dir.string() : "sub";
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(r.err, "xvk-drive: " + folder + " is no installation (no " +
                             (name == "xvk_rout.exe" ? std::string("XVK_ROUT") : name) +
                             " in it); name one with --install DIR\n")
            << args;
        EXPECT_EQ(r.out, "") << args;
        EXPECT_EQ(names_in(dir), std::vector<std::string>{"sub"}) << args;
        EXPECT_TRUE(fs::is_empty(dir / "sub")) << args;
    }
    // A program file alone (a build's bin folder) is no installation: nothing is written.
    std::ofstream(dir / "sub" / "xvk_navind.EXE") << "";
    const Result alone = drive("sub/XVK_NAVIND.exe", "", dir);
    EXPECT_EQ(alone.status, 2);
    EXPECT_EQ(alone.err,
              "xvk-drive: sub is no installation (no XVK.INI beside XVK_NAVIND); name one with "
              "--install DIR\n");
    EXPECT_EQ(alone.out, "");
    EXPECT_EQ(names_in(dir / "sub"), std::vector<std::string>{"xvk_navind.EXE"});
    // With the shared settings file beside it, the folder holding the program file is taken as
    // its installation, in any letter case.
    std::ofstream(dir / "sub" / "xvk.ini") << "";
    const Result r = drive("sub/XVK_NAVIND.exe", "", dir);
    EXPECT_EQ(r.err.find("is no installation"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("SHOW "), std::string::npos) << r.out;
    fs::remove_all(dir);
}

// An installation in which the main program's start-up ends at once with its box.
fs::path empty_installation(const std::string& tag) {
    const fs::path dir =
        fs::temp_directory_path() / ("xvk_drive_" + tag + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

TEST(XvkDrive, AProgramThatEndsBeforeItsScriptExitsWithThree) {
    const fs::path dir = empty_installation("ended");
    const std::string args = "--install '" + dir.string() + "' XVK2003";
    // XVK2003 ends at start-up on a folder that is no installation; blank and comment lines
    // left over are no lines to play, nor is a quit (what ended the program is what it asks).
    for (const std::string script :
         {"\n# nothing more\n", "# then\nquit\n", "quit now\nclick x\n"}) {
        const Result done = drive(args, script);
        EXPECT_EQ(done.status, 0) << script << done.err;
        EXPECT_NE(done.out.find("END\n"), std::string::npos) << done.out;
    }
    const Result cut = drive(args, "# then\n\nclick frm_MANAGER.Cmd_Calc\n");
    EXPECT_EQ(cut.status, 3);
    EXPECT_NE(cut.out.find("END\n"), std::string::npos) << cut.out;
    EXPECT_EQ(cut.err, "xvk-drive: line 3: the program ended before this line could be played\n");
    fs::remove_all(dir);
}

// A line that is not UTF-8, or that holds a character the suite's code page lacks, is refused
// before any of it is played (tests/tools/scripts/xvk2003_utf8_script.xvk shows one that plays).
TEST(XvkDrive, ScriptLinesAreUtf8) {
    const fs::path dir = empty_installation("utf8");
    const std::string args = "--install '" + dir.string() + "' ortelia";
    struct Case {
        std::string line, err;
    };
    const std::vector<Case> refused = {
        {"dump FrameWin.Lbl_\xC5\x91",
         "xvk-drive: line 1: the line holds a character that Windows-1252 has not\n"},
        {"dump FrameWin.Lbl_\xE9", "xvk-drive: line 1: the line is not UTF-8 text\n"},
    };
    for (const Case& c : refused) {
        const Result r = drive(args, c.line + "\n");
        EXPECT_EQ(r.status, 2) << c.line;
        EXPECT_EQ(r.err, c.err) << c.line;
    }
    fs::remove_all(dir);
}

} // namespace
