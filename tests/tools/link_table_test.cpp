// No program writes through a link: each of the eight program files is played through a
// script on a fresh demo installation (start-up and shut-down, and the scripts that save,
// print, export, import, log, move into backups and write records in place), and every file
// it wrote there is noted. On a second fresh installation each of those files is replaced by a
// link to a file of its own outside the installation before the same script runs again:
// afterwards every outside file must be as it was, and no new file may stand beside them. A
// link may be refused (it stays) or replaced by a file of the installation (a rename over it);
// it is never followed. Then, one depth at a time, every folder on the way to a written file
// is moved outside and replaced by a link to it: nothing in those folders may change. The
// simulator export runs again with the simulator folders outside the installation, where the
// settings name them: there the files and the folders beneath each folder a setting names are
// linked the same way (the folder a setting names is the user's choice, followed as named; a
// folder a program derives from it is not).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "plotter/app/control_keys.h"
#include "tests/support/demo_install.h"
#include "tests/support/slurp.h"

namespace {

namespace fs = std::filesystem;

struct WriterRun {
    const char* id;
    const char* program;
    const char* script;        // relative to the repository; empty: start-up and shut-down only
    const char* folder;        // where the program runs, below the installation ("" for itself)
    const char* today;         // --today, for scripts that follow the clock
    bool writes = true;        // false: the run writes nothing, and so nothing through a link
    bool dump = false;         // the plotter with its debug dump DUMP.TXT switched on
    bool sims_outside = false; // the simulator folders moved outside the installation
};

const WriterRun kRuns[] = {
    {"XVK2003_StartAndEnd", "XVK2003", "", "", ""},
    {"XVK2003_Print", "XVK2003", "tests/tools/scripts/xvk2003_print.xvk", "", "2026-12-15"},
    {"XVK2003_Save", "XVK2003", "tests/tools/scripts/xvk2003_segment_files.xvk", "", "2026-12-15"},
    {"XVK2003_Winds", "XVK2003", "demo/scripts/edit-winds.xvk", "", "2026-12-15"},
    {"XVK2003_Backups", "XVK2003", "tests/demo/scripts/file_maintenance.xvk", "", "2026-12-15"},
    {"XVK2003_L_StartAndEnd", "XVK2003_L", "", "", ""},
    {"XVK_ROUT_StartAndEnd", "XVK_ROUT", "", "", "", false},
    {"XVK_ROUT_Save", "XVK_ROUT", "tests/tools/scripts/xvk_rout_hand_build.xvk", "", "2026-12-15"},
    {"XVK_DSET_StartAndEnd", "XVK_DSET", "", "", "", false},
    {"XVK_DSET_Export", "XVK_DSET", "tests/demo/dset_export.xvk", "", ""},
    {"XVK_NAVIND_StartAndEnd", "XVK_NAVIND", "", "", ""},
    {"XVK_ACED_Save", "XVK_ACED", "tests/demo/aced/file_ops.xvk", "", ""},
    {"XVK_ACED_Transfer", "XVK_ACED", "tests/demo/aced/perf_transfer.xvk", "", ""},
    {"XVK_FS_StartAndEnd", "XVK_FS", "tests/demo/xvk_fs/startup.xvk", "", ""},
    {"XVK_FS_SaveFrequencies", "XVK_FS", "tests/demo/xvk_fs/adventure.xvk", "", ""},
    {"ortelia_StartAndEnd", "ortelia", "tests/tools/scripts/ortelia_demo.xvk", "ORTELIA", "", true,
     true},
    {"ortelia_Print", "ortelia", "tests/tools/scripts/ortelia_tools_print.xvk", "ORTELIA", "", true,
     true},
    {"ortelia_Tracks", "ortelia", "tests/tools/scripts/ortelia_tracks.xvk", "ORTELIA", "", true,
     true},
    {"XVK_FS_GpsPlan_SimsOutside", "XVK_FS", "tests/demo/xvk_fs_gps_plan/gps_plan.xvk", "", "",
     true, false, true},
    {"XVK_FS_Proceed_SimsOutside", "XVK_FS", "tests/demo/xvk_fs_proceed/proceed.xvk", "", "", true,
     false, true},
    {"XVK_FS_Efis_SimsOutside", "XVK_FS", "tests/demo/xvk_fs_acs_efis/proceed.xvk", "", "", true,
     false, true},
};

// Where the simulator folders of a row with them outside lie: beside the installation.
fs::path Sims(const fs::path& install) {
    return install.string() + "_sims";
}
// Files there are named "@sims/..." in the tables below.
constexpr const char* kSimsPrefix = "@sims";
// The folders the demo's settings name, below the simulator folder: links to them are the
// user's choice; links beneath them must not be followed. The user plan folders the export
// utility derives from the documents folder are not named: a link there is never followed.
const std::set<fs::path> kSettingFolders = {
    "@sims",        "@sims/FS98",   "@sims/FS2000", "@sims/FS2002", "@sims/FS2004",   "@sims/FSX",
    "@sims/APLC32", "@sims/EFIS98", "@sims/PS13",   "@sims/DriveC", "@sims/Documents"};

// The file `rel` of a table as a path of the installation `install`.
fs::path At(const fs::path& install, const fs::path& rel) {
    if (!rel.empty() && *rel.begin() == kSimsPrefix)
        return Sims(install) / rel.lexically_relative(kSimsPrefix);
    return install / rel;
}

void Replace_All(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

struct Stamp {
    std::uintmax_t size = 0;
    long long mtime_ns = 0;
    bool link = false;
    bool operator==(const Stamp&) const = default;
};

// Every file under `root` with its bytes, links not followed.
std::map<std::string, std::string> bytes_under(const fs::path& root) {
    std::map<std::string, std::string> out;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it)
        if (it->is_regular_file() && !it->is_symlink())
            out[fs::relative(it->path(), root).string()] = test_support::Slurp(it->path());
    return out;
}

// Every file and link under `root`, links not followed.
std::map<std::string, Stamp> stamps(const fs::path& root) {
    std::map<std::string, Stamp> out;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
        out[fs::relative(it->path(), root).string()] = {
            static_cast<std::uintmax_t>(st.st_size),
            st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec, S_ISLNK(st.st_mode)};
    }
    return out;
}

class LinkTable : public ::testing::TestWithParam<WriterRun> {
protected:
    void SetUp() override {
        work_ = fs::temp_directory_path() /
                ("xvk_links_" + std::string(GetParam().id) + "_" + std::to_string(::getpid()));
        fs::remove_all(work_);
        fs::create_directories(work_);
    }
    void TearDown() override { fs::remove_all(work_); }
    fs::path Fresh(const std::string& name) {
        const fs::path install = work_ / name;
        EXPECT_TRUE(travenor::testing::copy_demo_installation(TRAVENOR_SOURCE_DIR,
                                                              TRAVENOR_BUILD_DIR, install));
        // The hidden key that switches the plotter's debug dump on.
        if (GetParam().dump)
            std::ofstream(install / "ORTELIA" / "ortelia.ctl", std::ios::binary | std::ios::app)
                << plotter::DescrambleString(plotter::kDumpKeyStored) << "    "
                << plotter::kDebugDumpNumber << "\r\n";
        if (GetParam().sims_outside) {
            // Moved out, and the settings that name them changed to match.
            fs::rename(install / "Simulators", Sims(install));
            for (const char* ini : {"registry.ini", "XVK_FS.ini"}) {
                std::string text = test_support::Slurp(install / ini);
                Replace_All(text, (install / "Simulators").string(), Sims(install).string());
                std::ofstream(install / ini, std::ios::binary | std::ios::trunc) << text;
            }
        }
        return install;
    }
    // Every file of the installation, and of its simulator folders when they lie outside.
    std::map<std::string, Stamp> Tree(const fs::path& install) {
        auto out = stamps(install);
        if (GetParam().sims_outside)
            for (const auto& [rel, stamp] : stamps(Sims(install)))
                out[(fs::path(kSimsPrefix) / rel).string()] = stamp;
        return out;
    }
    void Play(const fs::path& install) {
        const WriterRun& r = GetParam();
        fs::path script =
            *r.script ? fs::path(TRAVENOR_SOURCE_DIR) / r.script : work_ / "empty.xvk";
        if (!*r.script) std::ofstream(script) << "# start-up and shut-down only\n";
        if (r.sims_outside) {
            // The script's paths into the simulator folders, where they now lie.
            std::string text = test_support::Slurp(script);
            Replace_All(text, "Simulators\\", Sims(install).string() + "/");
            Replace_All(text, "Simulators/", Sims(install).string() + "/");
            script = work_ / "sims_outside.xvk";
            std::ofstream(script, std::ios::binary | std::ios::trunc) << text;
        }
        const std::string today = *r.today ? std::string(" --today ") + r.today : "";
        const std::string cmd = std::string("'") + XVK_DRIVE_EXE + "' --install '" +
                                (install / r.folder).string() + "'" + today + " " + r.program +
                                " '" + script.string() + "' > /dev/null 2> '" +
                                (work_ / "err.txt").string() + "'";
        const int raw = std::system(cmd.c_str());
        // A refused write may change what the script sees, never whether the program ends.
        EXPECT_TRUE(WIFEXITED(raw)) << test_support::Slurp(work_ / "err.txt");
    }
    fs::path work_;
};

TEST_P(LinkTable, NothingIsWrittenThroughALinkToAFileOutside) {
    const fs::path first = Fresh("first");
    const auto before = Tree(first);
    Play(first);
    std::vector<std::string> written;
    for (const auto& [rel, stamp] : Tree(first)) {
        const auto it = before.find(rel);
        if (it == before.end() || !(it->second == stamp)) written.push_back(rel);
    }
    ASSERT_EQ(!written.empty(), GetParam().writes) << written.size() << " files written";
    if (GetParam().dump) {
        ASSERT_NE(std::find(written.begin(), written.end(), "ORTELIA/DUMP.TXT"), written.end());
    }

    const fs::path second = Fresh("second");
    const fs::path outside = work_ / "outside";
    fs::create_directories(outside);
    std::map<std::string, std::string> planted; // installation path -> outside file
    for (std::size_t i = 0; i < written.size(); ++i) {
        const std::string name = "f" + std::to_string(i);
        std::ofstream(outside / name, std::ios::binary) << "outside " << written[i] << "\r\n";
        const fs::path at = At(second, written[i]);
        fs::create_directories(at.parent_path());
        fs::remove(at);
        fs::create_symlink(outside / name, at);
        planted[written[i]] = name;
    }
    Play(second);
    std::size_t kept = 0;
    for (const auto& [rel, name] : planted) {
        EXPECT_EQ(test_support::Slurp(outside / name), "outside " + rel + "\r\n")
            << rel << " was written through its link";
        std::error_code ec;
        if (fs::is_symlink(At(second, rel), ec)) ++kept;
    }
    std::size_t beside = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(outside)) ++beside;
    EXPECT_EQ(beside, planted.size()) << "a file was made outside through a link";
    std::string list;
    for (const std::string& rel : written) list += " " + rel;
    RecordProperty("files", list);
    std::cout << GetParam().id << ": " << written.size() << " files written, " << kept
              << " links refused, " << written.size() - kept << " replaced:" << list << "\n";

    // A folder link at every component: the folders at one depth at a time are moved outside
    // and linked, their parents left as they are. The folder the program runs in and those
    // above it are where it is started, not links on its way.
    const fs::path run_root = fs::path(GetParam().folder);
    for (std::size_t depth = 1;; ++depth) {
        std::set<fs::path> folders;
        for (const std::string& rel : written) {
            const fs::path p(rel);
            std::size_t n = 0;
            fs::path prefix;
            for (auto it = p.begin(); it != p.end() && std::next(it) != p.end(); ++it) {
                prefix /= *it;
                if (++n == depth) folders.insert(prefix);
            }
        }
        std::erase_if(folders, [&](const fs::path& f) {
            return !run_root.empty() && run_root.lexically_relative(f).native().find("..") != 0;
        });
        if (folders.empty()) break;
        // The folders beneath those the settings name are linked at the depths below them.
        std::erase_if(folders, [](const fs::path& f) { return kSettingFolders.count(f) > 0; });
        const fs::path linked = Fresh("depth" + std::to_string(depth));
        const fs::path away = work_ / ("away" + std::to_string(depth));
        std::size_t i = 0;
        for (const fs::path& f : folders) {
            // A folder the run makes itself has no link to stand in for it.
            if (!fs::is_directory(fs::symlink_status(At(linked, f)))) continue;
            const fs::path to = away / std::to_string(i++);
            fs::create_directories(to.parent_path());
            fs::rename(At(linked, f), to);
            fs::create_directory_symlink(to, At(linked, f));
        }
        // Every folder at this depth is one the run makes or one a setting names: no link.
        if (i == 0) continue;
        const auto kept_away = bytes_under(away);
        Play(linked);
        EXPECT_EQ(bytes_under(away), kept_away)
            << "written through a folder link at depth " << depth;
        std::cout << GetParam().id << ": depth " << depth << ", " << i << " folder links\n";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, LinkTable, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<WriterRun>& info) {
                             return std::string(info.param.id);
                         });

} // namespace
