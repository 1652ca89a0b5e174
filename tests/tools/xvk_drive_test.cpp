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

namespace {

namespace fs = std::filesystem;

struct Result {
    int status;
    std::string out, err;
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

Result drive(const std::string& args, const std::string& input = "") {
    // One folder per process: other builds on the machine run this test too.
    const fs::path dir =
        fs::temp_directory_path() / ("xvk_drive_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "in.txt", std::ios::binary) << input;
    const std::string cmd = std::string("'") + XVK_DRIVE_EXE + "' " + args + " < '" +
                            (dir / "in.txt").string() + "' > '" + (dir / "out.txt").string() +
                            "' 2> '" + (dir / "err.txt").string() + "'";
    const int raw = std::system(cmd.c_str());
    Result r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(dir / "out.txt"),
             slurp(dir / "err.txt")};
    fs::remove_all(dir);
    return r;
}

TEST(XvkDrive, CommandLineErrorsExitWithTwo) {
    struct Case {
        std::string args, err_start;
    };
    const std::vector<Case> cases = {
        {"", "usage: xvk-drive [--install DIR] [--today YYYY-MM-DD] [--user NAME] PROGRAM "
             "[SCRIPT]"},
        {"--install", "usage:"},
        {"--today", "usage:"},
        {"--user", "usage:"},
        {"--user NAME", "usage:"},
        {"--today 2026-13-01 XVK2003", "usage:"},
        {"--today 15.12.2026 XVK2003", "usage:"},
        {"XVK2003 a.txt extra", "usage:"},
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

} // namespace
