// Every wrong start is named: each program started on a folder that is no installation (one that
// is not there, an empty one, one holding only other files) names that folder in its first box,
// writes nothing there (not even its log) and ends as failed; on the demo installation a script
// of one `quit` ends every program file's driven run with 0, the index builder's too, which has
// ended by itself before the line is read. The plotter needs only itself (it runs in whatever
// folder it is started in): it has only the last row.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "aircraft_editor/program.h"
#include "datasetup/program.h"
#include "navindex/program.h"
#include "planner/mainwin/main_program.h"
#include "platform/ui/test_host.h"
#include "routebuilder/ui/router_program.h"
#include "simexport/app/program.h"
#include "tests/support/demo_install.h"
#include "tests/support/slurp.h"

namespace {

namespace fs = std::filesystem;

using Factory = std::unique_ptr<ui::Program> (*)(const ui::ProgramOptions&);

struct StartProgram {
    const char* name;
    Factory make;
    bool small_screen = false;
};

const StartProgram kPrograms[] = {
    {"XVK2003", planner::make_main_program},  {"XVK2003_L", planner::make_main_program, true},
    {"XVK_ROUT", routebuilder::make_program}, {"XVK_DSET", datasetup::make_program},
    {"XVK_NAVIND", navindex::make_program},   {"XVK_ACED", aircraft_editor::make_program},
    {"XVK_FS", simexport::make_program},
};

// What a folder holds, names and sizes, links not followed.
std::vector<std::string> Contents(const fs::path& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(dir, ec))) return {"(not there)"};
    for (auto it = fs::recursive_directory_iterator(dir, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec))
        out.push_back(fs::relative(it->path(), dir).string() +
                      (it->is_regular_file() ? " " + std::to_string(it->file_size()) : ""));
    std::sort(out.begin(), out.end());
    return out;
}

// The program started on the folder `dir` under `host`.
std::unique_ptr<ui::Program> Started(const StartProgram& program, const fs::path& dir,
                                     ui::TestHost& host) {
    ui::ProgramOptions o;
    o.install_dir = dir.string();
    o.small_screen = program.small_screen;
    o.host = &host;
    auto p = program.make(o);
    p->start();
    return p;
}

class StartupRefusal : public ::testing::Test {
protected:
    void SetUp() override {
        work_ = fs::temp_directory_path() / ("xvk_startup_" + std::to_string(::getpid()));
        fs::remove_all(work_);
        fs::create_directories(work_);
    }
    void TearDown() override { fs::remove_all(work_); }
    fs::path work_;
};

TEST_F(StartupRefusal, AFolderThatIsNoInstallationIsNamedAndLeftAsItIs) {
    struct Folder {
        const char* name;
        const char* first_line; // of the box, the folder on the next line
        std::vector<const char*> files;
    };
    const Folder folders[] = {
        {"not there", "Could not set the correct Application Path!   ", {}},
        {"empty", "Incomplete Installation : File XVK.INI not found !   ", {}},
        // Someone's own folder: the programs' other files are no settings file.
        {"other files",
         "Incomplete Installation : File XVK.INI not found !   ",
         {"letter.txt", "XVK_FS.ini", "NAVDB/nav.dat"}},
    };
    for (const StartProgram& program : kPrograms) {
        for (const Folder& folder : folders) {
            SCOPED_TRACE(std::string(program.name) + " on a folder " + folder.name);
            const fs::path dir = work_ / program.name / folder.name;
            fs::create_directories(dir.parent_path());
            if (std::string(folder.name) != "not there") fs::create_directories(dir);
            for (const char* f : folder.files) {
                fs::create_directories((dir / f).parent_path());
                std::ofstream(dir / f) << "theirs\r\n";
            }
            const auto before = Contents(dir.parent_path());
            ui::TestHost host;
            auto p = Started(program, dir, host);
            EXPECT_TRUE(p->finished());
            EXPECT_EQ(host.exit_status(), 1);
            ASSERT_FALSE(host.boxes().empty());
            EXPECT_EQ(host.boxes().front().text, folder.first_line + ("\r" + dir.string()));
            EXPECT_EQ(host.boxes().size(), 1u);
            EXPECT_TRUE(host.started().empty());
            p.reset();
            EXPECT_EQ(Contents(dir.parent_path()), before);
        }
    }
}

TEST_F(StartupRefusal, AQuitOnlyScriptEndsEveryProgramWithZero) {
    const fs::path inst = work_ / "demo";
    ASSERT_TRUE(
        travenor::testing::copy_demo_installation(TRAVENOR_SOURCE_DIR, TRAVENOR_BUILD_DIR, inst));
    std::ofstream(work_ / "quit.xvk") << "# the end at once\nquit\n";
    std::vector<std::string> names;
    for (const StartProgram& p : kPrograms) names.emplace_back(p.name);
    names.emplace_back("ortelia");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const fs::path dir = name == "ortelia" ? inst / "ORTELIA" : inst;
        const std::string cmd = std::string("'") + XVK_DRIVE_EXE + "' --install '" + dir.string() +
                                "' " + name + " '" + (work_ / "quit.xvk").string() +
                                "' > /dev/null 2> '" + (work_ / "err.txt").string() + "'";
        const int raw = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(raw));
        EXPECT_EQ(WEXITSTATUS(raw), 0) << test_support::Slurp(work_ / "err.txt");
    }
}

// XVK.INI of random bytes: every program that starts on it names it in a box, and goes on
// with what of it reads as settings (here nothing).
TEST_F(StartupRefusal, ADamagedSettingsFileIsNamedByEveryProgram) {
    const fs::path inst = work_ / "damaged";
    ASSERT_TRUE(
        travenor::testing::copy_demo_installation(TRAVENOR_SOURCE_DIR, TRAVENOR_BUILD_DIR, inst));
    std::mt19937 random(125);
    std::string bytes(4096, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xff);
    std::ofstream(inst / "XVK.INI", std::ios::binary | std::ios::trunc) << bytes;
    for (const StartProgram& program : kPrograms) {
        SCOPED_TRACE(program.name);
        ui::TestHost host;
        auto p = Started(program, inst, host);
        std::vector<std::string> named;
        for (const auto& box : host.boxes())
            if (box.text.rfind("File : XVK.INI, line ", 0) == 0 &&
                box.text.find(" is damaged : damaged lines are not read ..  ") != std::string::npos)
                named.push_back(box.text);
        EXPECT_EQ(named.size(), 1u);
        p.reset();
    }
}

} // namespace
