// A folder of the installation moved outside and replaced by a link to it is no folder of the
// installation for the readers either: on a fresh demo installation, driven as a user drives
// the programs (xvk-drive), the readers of the performance files, the upper-wind files, a route
// file, the schedule file and a settings file refuse what lies behind the link. The program
// says what it says for a file it cannot open or that is not there, and nothing it would have
// read from the outside file shows. (The aircraft file lies in Aircraft beside the files every
// program reads first: its reader is tried in tests/shared/aircraft.)
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/demo_install.h"
#include "tests/support/slurp.h"

namespace {

namespace fs = std::filesystem;
using test_support::Slurp;

struct LinkedRead {
    const char* id;
    const char* folder;  // moved outside and linked, below the installation
    const char* program; // run with `script`: a script of the repository ("@path") or its lines
    const char* script;
    // The reader's message for a file it cannot open; empty where the program goes on without
    // a word, as it does when the file is not there at all: then it must do just that.
    const char* message;
};

const LinkedRead kReads[] = {
    {"PerformanceFiles", "Aircraft/A320-DEM-TVA", "XVK_ACED", "@tests/demo/aced/file_ops.xvk",
     "File : LRC.CRS holds no Performance Header"},
    {"UpperWindFiles", "Weather/UWX", "XVK_ROUT", "@tests/tools/scripts/xvk_rout_mtt_options.xvk",
     "could not be read (Upper wind file cannot be opened)"},
    {"RouteFile", "Flplan/Flightplans", "XVK_ROUT", "@tests/tools/scripts/xvk_rout_map.xvk",
     "Can not open this File!"},
    {"ScheduleFile", "Flplan", "XVK2003_L", "@tests/tools/scripts/xvk2003_l_schedule.xvk",
     "Schedule File Schedule.sdl can not be read"},
    {"SettingsFile", "CONFIG", "XVK2003",
     "menu frm_MANAGER.mnu_Mail\ndump Frm_MAILPREF.Txt_FROM\ndump Frm_MAILPREF.Txt_PORT\n"
     "click Frm_MAILER.Cmd_DONE\nquit\n",
     ""},
};

class FolderLinkReads : public ::testing::TestWithParam<LinkedRead> {
protected:
    void SetUp() override {
        work_ = fs::temp_directory_path() /
                ("xvk_reads_" + std::string(GetParam().id) + "_" + std::to_string(::getpid()));
        fs::remove_all(work_);
        fs::create_directories(work_);
    }
    void TearDown() override { fs::remove_all(work_); }
    // The program's output on a fresh installation that `plant` changed first; the installation
    // folder always has the same name, so that outputs that name it compare.
    template <class Plant> std::string Play(Plant plant) {
        const fs::path install = work_ / "install";
        fs::remove_all(install);
        fs::remove_all(work_ / "outside");
        EXPECT_TRUE(travenor::testing::copy_demo_installation(TRAVENOR_SOURCE_DIR,
                                                              TRAVENOR_BUILD_DIR, install));
        plant(install);
        const LinkedRead& r = GetParam();
        fs::path script = work_ / "run.xvk";
        if (r.script[0] == '@')
            script = fs::path(TRAVENOR_SOURCE_DIR) / (r.script + 1);
        else
            std::ofstream(script, std::ios::binary) << r.script;
        const fs::path out = work_ / "out.txt";
        const std::string cmd = std::string("'") + XVK_DRIVE_EXE + "' --install '" +
                                install.string() + "' --today 2026-12-15 " + r.program + " '" +
                                script.string() + "' > '" + out.string() + "' 2>&1";
        const int raw = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(raw)) << Slurp(out);
        return Slurp(out);
    }
    fs::path work_;
};

TEST_P(FolderLinkReads, AFolderLinkOutOfTheInstallationIsNotReadThrough) {
    const LinkedRead& r = GetParam();
    const std::string normal = Play([](const fs::path&) {});
    const std::string linked = Play([&](const fs::path& in) {
        fs::create_directories(work_ / "outside");
        const fs::path moved = work_ / "outside" / fs::path(r.folder).filename();
        fs::rename(in / r.folder, moved);
        fs::create_directory_symlink(moved, in / r.folder);
    });
    // Read through the link, the run would be the normal one.
    EXPECT_NE(linked, normal);
    if (*r.message) {
        EXPECT_EQ(normal.find(r.message), std::string::npos);
        EXPECT_NE(linked.find(r.message), std::string::npos) << linked;
    } else {
        EXPECT_EQ(linked, Play([&](const fs::path& in) { fs::remove_all(in / r.folder); }));
    }
}

INSTANTIATE_TEST_SUITE_P(MainReaders, FolderLinkReads, ::testing::ValuesIn(kReads),
                         [](const ::testing::TestParamInfo<LinkedRead>& info) {
                             return std::string(info.param.id);
                         });

} // namespace
