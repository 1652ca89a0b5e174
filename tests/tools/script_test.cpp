// End-to-end scripts: every tests/tools/scripts/NAME.xvk runs through xvk-drive on a fresh
// temporary installation, and its standard output must equal NAME.out byte for byte. Each script
// is a test of its own (All/Scripts.PrintsItsExpectedEvents/NAME), so they run side by side.
// Header comments of a script:
//   # program: PROGRAM        the program file to run (required)
//   # install: DIR            a fixture installation (relative to the repository) to copy first;
//                             "demo" copies the demo installation of this build (laid out once
//                             by tools/make-demo, see tests/demo/copy-demo)
//   # status: N               the expected exit status (default 0)
//   # copy: FILE DIR            copies a file of the repository into a folder of the
//                             installation (after the installation is laid out); repeatable
//   # today: YYYY-MM-DD       the day xvk-drive runs the program on (--today); without it the
//                             demo installation's day (demo/day), so that no output follows
//                             the day or the hour the suite runs at
//   # folder: DIR             runs xvk-drive on that folder of the installation (a program
//                             whose working folder lies below it, as ORTELIA)
//   # run-starts: yes         runs xvk-drive with --run-starts: each started command with
//                             arguments (a stand-in compiler) runs to its end
// The installation folder's path prints as INSTALL in the expected output.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/demo_install.h"
#include "tests/support/slurp.h"

namespace {

namespace fs = std::filesystem;

using test_support::Slurp;

struct Header {
    std::string program, install, today, folder;
    bool run_starts = false;
    int status = 0;
    std::vector<std::pair<std::string, std::string>> copies; // repository file, folder
};

Header read_header(const fs::path& script) {
    Header h;
    std::ifstream in(script, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto value = [&](const std::string& key) -> std::optional<std::string> {
            const std::string tag = "# " + key + ": ";
            if (line.rfind(tag, 0) != 0) return std::nullopt;
            return line.substr(tag.size());
        };
        if (auto v = value("program")) h.program = *v;
        if (auto v = value("install")) h.install = *v;
        if (auto v = value("status")) h.status = std::stoi(*v);
        if (auto v = value("today")) h.today = *v;
        if (auto v = value("folder")) h.folder = *v;
        if (auto v = value("run-starts")) h.run_starts = *v == "yes";
        if (auto v = value("copy")) {
            const auto blank = v->find(' ');
            h.copies.emplace_back(v->substr(0, blank),
                                  blank == std::string::npos ? "" : v->substr(blank + 1));
        }
    }
    return h;
}

const fs::path& script_dir() {
    static const fs::path dir = fs::path(TRAVENOR_SOURCE_DIR) / "tests" / "tools" / "scripts";
    return dir;
}

// The day the demo installation's data are for (its winds, reports and segment files).
std::string demo_day() {
    std::string day = Slurp(fs::path(TRAVENOR_SOURCE_DIR) / "demo" / "day");
    while (!day.empty() && (day.back() == '\n' || day.back() == '\r')) day.pop_back();
    return day;
}

// The names of the scripts (NAME of NAME.xvk), sorted.
std::vector<std::string> script_names() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(script_dir(), ec))
        if (e.path().extension() == ".xvk") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ScriptList, IsNotEmpty) {
    EXPECT_FALSE(script_names().empty()) << script_dir();
}

class Scripts : public ::testing::TestWithParam<std::string> {};

TEST_P(Scripts, PrintsItsExpectedEvents) {
    const fs::path script = script_dir() / (GetParam() + ".xvk");
    const Header h = read_header(script);
    ASSERT_FALSE(h.program.empty()) << "no '# program:' line";
    // One folder per process: other builds of the suite may run the same scripts beside it.
    const fs::path work = fs::temp_directory_path() / ("xvk_script_" + script.stem().string() +
                                                       "_" + std::to_string(::getpid()));
    fs::remove_all(work);
    const fs::path install = work / "install";
    fs::create_directories(install);
    if (h.install == "demo") {
        ASSERT_TRUE(travenor::testing::copy_demo_installation(TRAVENOR_SOURCE_DIR,
                                                              TRAVENOR_BUILD_DIR, install))
            << "no demo installation";
    } else if (!h.install.empty()) {
        fs::copy(fs::path(TRAVENOR_SOURCE_DIR) / h.install, install, fs::copy_options::recursive);
    }
    for (const auto& [file, folder] : h.copies) {
        const fs::path from = fs::path(TRAVENOR_SOURCE_DIR) / file;
        fs::create_directories(install / folder);
        fs::copy_file(from, install / folder / from.filename(),
                      fs::copy_options::overwrite_existing);
    }
    const std::string today = " --today " + (h.today.empty() ? demo_day() : h.today);
    const std::string run_starts = h.run_starts ? " --run-starts" : "";
    const fs::path run_in = h.folder.empty() ? install : install / h.folder;
    // Each picture's items, one a line: what a chart drew is what these scripts check.
    const std::string cmd = std::string("'") + XVK_DRIVE_EXE + "' --verbose --install '" +
                            run_in.string() + "'" + today + run_starts + " " + h.program + " '" +
                            script.string() + "' > '" + (work / "out.txt").string() + "' 2> '" +
                            (work / "err.txt").string() + "'";
    const int raw = std::system(cmd.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, h.status) << Slurp(work / "err.txt");
    fs::path expected = script;
    expected.replace_extension(".out");
    // The installation folder prints as INSTALL, so that no output names the temporary one.
    std::string out = Slurp(work / "out.txt");
    for (std::size_t at; (at = out.find(install.string())) != std::string::npos;)
        out.replace(at, install.string().size(), "INSTALL");
    EXPECT_EQ(out, Slurp(expected));
    fs::remove_all(work);
}

INSTANTIATE_TEST_SUITE_P(All, Scripts, ::testing::ValuesIn(script_names()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

} // namespace
