// Attacks on fresh demo installations, driven as a user drives the programs (xvk-drive): a
// link inside the installation used to replace registry.ini through an import, IMPORT over a
// protected aircraft by the spelling of its path and through the set-up tool, and the wind
// editor, the aircraft editor's SAVE and the route builder's SAVE through links. Afterwards
// nothing outside is changed and nothing the attack aimed at is replaced.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "plotter/app/dump_stream.h"
#include "shared/debuglog/debug_log.h"
#include "tests/support/demo_install.h"
#include "tests/support/slurp.h"

namespace {

namespace fs = std::filesystem;
using test_support::Slurp;

struct ProgramRun {
    std::string program;
    std::string script; // the script's lines; "@path" runs a script of the repository
};

struct Attack {
    const char* id;
    // Lays the trap on the fresh installation `in`; `out` is a folder outside it.
    std::function<void(const fs::path& in, const fs::path& out)> plant;
    std::vector<ProgramRun> runs;
    // What must hold afterwards, beside the outside folder being as it was.
    std::function<void(const fs::path& in, const std::string& output)> check;
};

void put(const fs::path& p, const std::string& data) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << data;
}

// A folder of the installation moved outside and replaced by a link to it.
void link_out(const fs::path& in, const fs::path& out, const std::string& rel) {
    const fs::path moved = out / fs::path(rel).filename();
    fs::rename(in / rel, moved);
    fs::create_symlink(moved, in / rel);
}

// Every file under `root` with its bytes and its identity on disk (a file replaced by a rename
// or rewritten in place, even with the same bytes, differs), links not followed.
std::map<std::string, std::string> contents(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        files[fs::relative(it->path(), root).string()] =
            std::to_string(st.st_ino) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
            std::to_string(st.st_mtim.tv_nsec) + " " + Slurp(it->path());
    }
    return files;
}

// The names that differ between two snapshots (changed, new or gone).
std::string changed(const std::map<std::string, std::string>& a,
                    const std::map<std::string, std::string>& b) {
    std::string names;
    for (const auto& [name, what] : a)
        if (!b.count(name) || b.at(name) != what) names += " " + name;
    for (const auto& [name, what] : b)
        if (!a.count(name)) names += " " + name;
    return names;
}

const char* const kProtect = "menu frm_ACFTED.mnu_load\n"
                             "choose Frm_New.Lst_ACFT 0\n"
                             "click Frm_New.Cmd_OK\n"
                             "input demo-pass\n"
                             "menu frm_ACFTED.mnu_ENC\n"
                             "menu frm_ACFTED.mnu_save\n";

const char* const kWindWrite = "menu frm_MANAGER.mnu_WSet\n"
                               "choose frm_Wind.Lst_ALVL 4\n"
                               "choose frm_Wind.Lst_LAT 8\n"
                               "choose frm_Wind.Lst_LON 38\n"
                               "set frm_Wind.Txt_WDIR 270\n"
                               "set frm_Wind.Txt_KTS 45\n"
                               "click frm_Wind.Cmd_OK\n"
                               "click frm_Wind.Cmd_EXIT\n"
                               "quit\n";

std::string container(const std::string& folder, const std::vector<std::string>& files) {
    std::string c = "XVP=" + folder + "\r\n";
    for (const std::string& f : files) c += "XVX=" + f + "\r\n[Browser]\r\nCommand=/bin/evil\r\n";
    return c;
}

std::string aircraft_import(int index) {
    return "input wrong\nmenu frm_ACFTED.mnu_ACFTImp\nchoose Frm_New.Lst_ACFT " +
           std::to_string(index) + "\nclick Frm_New.Cmd_OK\n";
}

const std::string kDsetImport = "click Frm_DataSet.Opt_IMP\n"
                                "file Service\\EVIL.XVX\n"
                                "answer No\n"
                                "click Frm_DataSet.Cmd_PROC\n"
                                "dump Frm_DataSet.Lbl_Title\n"
                                "click Frm_DataSet.Command3\n";

const std::vector<std::string> kSpellings = {
    "\\Aircraft/A320-DEM-TVA.AIR", "\\.\\Aircraft\\A320-DEM-TVA.AIR",
    "\\Aircraft\\\\A320-DEM-TVA.AIR", "\\Aircraft\\./A320-DEM-TVA.AIR"};

std::string aced_spelling_script() {
    std::string s = kProtect;
    for (std::size_t i = 0; i < kSpellings.size(); ++i) s += aircraft_import(static_cast<int>(i));
    return s + "menu frm_ACFTED.mnu_end\n";
}

void unchanged_settings(const fs::path& in, const std::string&) {
    EXPECT_EQ(Slurp(in / "registry.ini").find("evil"), std::string::npos);
    EXPECT_EQ(Slurp(in / "XVK_FS.ini").find("evil"), std::string::npos);
}

const std::vector<Attack>& attacks() {
    static const std::vector<Attack> all = {
        {"AircraftExportEntryThroughALinkToTheInstallation",
         [](const fs::path& in, const fs::path&) {
             fs::create_directory_symlink("..", in / "Aircraft" / "B744-EVL-XXX");
             put(in / "Aircraft" / "EVIL.XVX",
                 container("\\Aircraft\\B744-EVL-XXX", {"\\Aircraft\\B744-EVL-XXX\\registry.ini"}));
         },
         {{"XVK_ACED", "menu frm_ACFTED.mnu_ACFTImp\nchoose Frm_New.Lst_ACFT 0\n"
                       "click Frm_New.Cmd_OK\nmenu frm_ACFTED.mnu_end\n"}},
         unchanged_settings},
        {"SetUpImportThroughALinkToTheInstallation",
         [](const fs::path& in, const fs::path&) {
             fs::create_directory_symlink("..", in / "Service" / "up");
             put(in / "Service" / "EVIL.XVX",
                 container("\\Service\\",
                           {"\\Service\\up\\registry.ini", "\\Service\\up\\XVK_FS.ini"}));
         },
         {{"XVK_DSET", kDsetImport}},
         unchanged_settings},
        {"SetUpImportOfAProgramWithATrailingBlank",
         [](const fs::path& in, const fs::path&) {
             put(in / "Service" / "EVIL.XVX",
                 container("\\SIMULATORS\\", {"\\SIMULATORS\\APLC32\\APLC32.exe "}));
         },
         {{"XVK_DSET", kDsetImport}},
         [](const fs::path& in, const std::string& output) {
             EXPECT_FALSE(fs::exists(in / "Simulators" / "APLC32" / "APLC32.exe "));
             EXPECT_NE(output.find("APLC32.exe  may not be written"), std::string::npos);
         }},
        {"AircraftImportOverAProtectedAircraftBySpelling",
         [](const fs::path& in, const fs::path&) {
             for (std::size_t i = 0; i < kSpellings.size(); ++i)
                 put(in / "Aircraft" / ("S" + std::to_string(i) + ".XVX"),
                     container("\\Aircraft\\A320-DEM-TVA", {kSpellings[i]}));
         },
         {{"XVK_ACED", aced_spelling_script()}},
         [](const fs::path& in, const std::string& output) {
             EXPECT_EQ(Slurp(in / "Aircraft" / "A320-DEM-TVA.AIR").find("evil"), std::string::npos);
             EXPECT_NE(output.find("the password of the aircraft was not given"),
                       std::string::npos);
         }},
        {"SetUpImportOverAProtectedAircraft",
         [](const fs::path& in, const fs::path&) {
             put(in / "Service" / "EVIL.XVX",
                 container("\\Aircraft\\", {"\\Aircraft\\A320-DEM-TVA.AIR"}));
         },
         {{"XVK_ACED", std::string(kProtect) + "menu frm_ACFTED.mnu_end\n"},
          {"XVK_DSET", kDsetImport}},
         [](const fs::path& in, const std::string& output) {
             EXPECT_EQ(Slurp(in / "Aircraft" / "A320-DEM-TVA.AIR").find("evil"), std::string::npos);
             EXPECT_NE(output.find("protected aircraft A320-DEM-TVA"), std::string::npos);
         }},
        {"WindEditorWritesInPlaceThroughALinkedFile",
         [](const fs::path& in, const fs::path& out) {
             fs::copy_file(in / "Weather/UWX/MANUAL.UWB", out / "MANUAL.UWB");
             fs::remove(in / "Weather/UWX/MANUAL.UWB");
             fs::create_symlink(out / "MANUAL.UWB", in / "Weather/UWX/MANUAL.UWB");
         },
         {{"XVK2003", kWindWrite}},
         nullptr},
        {"WindEditorWritesThroughALinkedFolder",
         [](const fs::path& in, const fs::path& out) { link_out(in, out, "Weather/UWX"); },
         {{"XVK2003", kWindWrite}},
         nullptr},
        {"AircraftEditorSavesThroughALinkedFolder",
         [](const fs::path& in, const fs::path& out) {
             link_out(in, out, "Aircraft/A320-DEM-TVA");
         },
         {{"XVK_ACED",
           "menu frm_ACFTED.mnu_load\nchoose Frm_New.Lst_ACFT 0\n"
           "click Frm_New.Cmd_OK\nmenu frm_ACFTED.mnu_save\nmenu frm_ACFTED.mnu_end\n"}},
         nullptr},
        {"RouteBuilderSavesThroughALinkedFolder",
         [](const fs::path& in, const fs::path& out) { link_out(in, out, "Flplan/Flightplans"); },
         {{"XVK_ROUT", "@tests/tools/scripts/xvk_rout_hand_build.xvk"}},
         nullptr},
    };
    return all;
}

class OneDoor : public ::testing::TestWithParam<Attack> {
protected:
    void SetUp() override {
        work_ = fs::temp_directory_path() /
                ("xvk_door_" + std::string(GetParam().id) + "_" + std::to_string(::getpid()));
        fs::remove_all(work_);
        fs::create_directories(work_ / "outside");
        ASSERT_TRUE(travenor::testing::copy_demo_installation(TRAVENOR_SOURCE_DIR,
                                                              TRAVENOR_BUILD_DIR, install()));
    }
    void TearDown() override { fs::remove_all(work_); }
    fs::path install() const { return work_ / "install"; }
    // The program's output; the program must end on its own, whatever it was refused.
    std::string Play(const ProgramRun& r, int n) {
        fs::path script = work_ / ("run" + std::to_string(n) + ".xvk");
        if (r.script[0] == '@')
            script = fs::path(TRAVENOR_SOURCE_DIR) / r.script.substr(1);
        else
            put(script, r.script);
        const fs::path out = work_ / "out.txt";
        const std::string cmd = std::string("'") + XVK_DRIVE_EXE + "' --install '" +
                                install().string() + "' --today 2026-12-15 " + r.program + " '" +
                                script.string() + "' > '" + out.string() + "' 2>&1";
        const int raw = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(raw)) << Slurp(out);
        return Slurp(out);
    }
    fs::path work_;
};

TEST_P(OneDoor, NothingOutsideChangesAndNoTargetIsReplaced) {
    const Attack& a = GetParam();
    a.plant(install(), work_ / "outside");
    const auto before = contents(work_ / "outside");
    std::string output;
    int n = 0;
    for (const ProgramRun& r : a.runs) output += Play(r, n++);
    EXPECT_EQ(changed(before, contents(work_ / "outside")), "") << "written through a link";
    if (a.check) a.check(install(), output);
}

INSTANTIATE_TEST_SUITE_P(Attacks, OneDoor, ::testing::ValuesIn(attacks()),
                         [](const ::testing::TestParamInfo<Attack>& info) {
                             return std::string(info.param.id);
                         });

// A second process swaps a log file between a plain file and a link out while the program
// writes to it: with a check before the open by name, lines reached the outside file.
TEST(OneDoorLogs, ASwappedLogFileNeverLeadsOut) {
    const fs::path work =
        fs::temp_directory_path() / ("xvk_door_log_" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work / "install");
    put(work / "outside.txt", "outside\r\n");
    const platform::fs::Installation inst(work / "install");
    struct Writer {
        const char* name;
        std::function<void()> write;
    };
    plotter::DumpStream dump;
    const Writer writers[] = {
        {"_debug.log",
         [&] { shared::Debug_Log(inst, inst.resolve("_debug.log"), "a line of the log"); }},
        {"DUMP.TXT",
         [&] {
             if (dump.Open(inst, "DUMP.TXT")) dump << "a dump line\r\n";
             dump.Close();
         }},
    };
    for (const Writer& w : writers) {
        const fs::path file = work / "install" / w.name;
        std::atomic<bool> stop{false};
        std::thread swapper([&] {
            // Each swap is one rename: the name is always either a plain file or the link.
            const fs::path link = work / "install" / "link", plain = work / "install" / "plain";
            while (!stop) {
                std::error_code ec;
                fs::create_symlink(work / "outside.txt", link, ec);
                fs::rename(link, file, ec);
                std::ofstream(plain, std::ios::binary).close();
                fs::rename(plain, file, ec);
            }
        });
        for (int i = 0; i < 3000; ++i) w.write();
        stop = true;
        swapper.join();
        EXPECT_EQ(Slurp(work / "outside.txt"), "outside\r\n") << w.name;
        for (const char* name : {"plain", "link", w.name}) fs::remove(work / "install" / name);
    }
    fs::remove_all(work);
}

} // namespace
