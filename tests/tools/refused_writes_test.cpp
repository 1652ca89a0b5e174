// A save that fails always says so: every writer of the programs, driven as a user drives it on
// the demo installation, meets its target refused two ways, a read-only file and a folder
// standing where the file goes. Each must say the failure in a box or status naming the file,
// and leave what stands there as it was.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "tests/support/demo_install.h"
#include "tests/support/slurp.h"

namespace {

namespace fs = std::filesystem;

// A row is an aggregate filled by position, so the order of the members is part of the table
// below. The id becomes the test's name; program and today go into a shell command without quotes
// and must each be one plain word.
struct RefusedWrite {
    const char* id;
    const char* program;
    const char* script;
    const char* target; // below the installation
    // Searched for as a substring of everything the run prints, so a row may give just the telling
    // part of a message.
    const char* said;   // what the output must hold
    // A row that gives five values gets this day.
    const char* today = "2026-12-15";
};

// Each script ends with quit. The target is spelled as on disk and the message as the program
// prints it: the route row watches Flplan/FS2K/Route/EIDWKBOS-RTE.PLN but expects backslashes and
// ROUTE. That target is also not the file its script names, EIDWKBOS.009. Two rows dump a label
// before quitting, which puts its text into the output.
const RefusedWrite kWriters[] = {
    {"XVK2003_SimulatorPlan", "XVK2003",
     "choose frm_MANAGER.Lst_Flight 11\nclick frm_MANAGER.Cmd_Calc\nquit\n",
     "Flplan/FS2K/TVA0052_E.PLN",
     "Simulator Flightplan could not be written : Flplan\\FS2K\\TVA0052_E.PLN"},
    {"XVK2003_WindSet", "XVK2003",
     "menu frm_MANAGER.mnu_UWXSET\nfile MY.WCF\nclick Frm_METAR.Cmd_SAVE_Set\n"
     "dump Frm_METAR.Lbl_SetFile\nquit\n",
     "Weather/MY.WCF", "Wind-Set File could not be written : MY.WCF"},
    {"XVK2003_AirportSet", "XVK2003",
     "menu frm_MANAGER.mnu_Metar\nchoose Frm_METAR.File2 =NATRACK.MST\nclick Frm_METAR.File2\n"
     "click Frm_METAR.Cmd_EDSET\nfile Weather\\METAR\\SETS\\COPY.MST\nanswer OK\n"
     "click Frm_METAR.Cmd_SETADD\nquit\n",
     "Weather/METAR/SETS/COPY.MST", "Airport-Set File could not be written : COPY.MST"},
    {"XVK_ROUT_RoutePlan", "XVK_ROUT",
     "file Flplan\\Flightplans\\EIDWKBOS.001\ntoolbar Frm_ROUT.Toolbar1 OPEN_RTG\n"
     "file Flplan\\Flightplans\\EIDWKBOS.009\ntoolbar Frm_ROUT.Toolbar1 SAVE\nquit\n",
     "Flplan/FS2K/Route/EIDWKBOS-RTE.PLN",
     "The Simulator Flightplan could not be saved as Flplan\\FS2K\\ROUTE\\EIDWKBOS-RTE.PLN"},
    {"XVK_FS_GpsPlanCopy", "XVK_FS",
     "file Flplan\\Segment\\TVA0052_349-001.RLS\nclick frm_XVK_FS.CmdLoad\n"
     "click frm_XVK_FS.Cmd_FS2K_Pref\ndump frm_XVK_FS.Lbl_Stat\nquit\n",
     "Simulators/FS2000/PILOTS/KBOS to EIDW.PLN", "GPS *.PLN File(s) not all copied !"},
    {"XVK_DSET_ExportFile", "XVK_DSET",
     "click Frm_DataSet.Opt_EXP\nfile Service\\OLD.XVX\nanswer Yes\nclick Frm_DataSet.Cmd_New\n"
     "quit\n",
     "Service/OLD.XVX", "could not be overwritten"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefusedWrite.
void PrintTo(const RefusedWrite& r, std::ostream* os) {
    *os << r.id;
}

enum class Refusal { read_only, folder };

// All rows share one copied installation, so whatever else a program writes there stays for the
// rows after it; each test clears just its own target.
class RefusedWrites : public ::testing::TestWithParam<RefusedWrite> {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes running at the same time apart.
        work_ =
            new fs::path(fs::temp_directory_path() / ("xvk_refused_" + std::to_string(::getpid())));
        fs::remove_all(*work_);
        fs::create_directories(*work_);
        // The result is kept for each test to assert, so a failed copy fails every row.
        ok_ = travenor::testing::copy_demo_installation(TRAVENOR_SOURCE_DIR, TRAVENOR_BUILD_DIR,
                                                        *work_ / "demo");
    }
    static void TearDownTestSuite() {
        // With an error code, trouble in the cleanup does not throw.
        std::error_code ec;
        fs::permissions(*work_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(*work_, ec);
        delete work_;
    }
    static fs::path inst() { return *work_ / "demo"; }

    // Plays the row's script; its output.
    std::string Play() const {
        const RefusedWrite& r = GetParam();
        // The temporary stream is closed at the end of this statement, so the script is complete
        // on disk before the command runs.
        std::ofstream(*work_ / "script.xvk", std::ios::binary | std::ios::trunc) << r.script;
        // The error output is redirected after the standard output, so both land in out.txt and a
        // message counts on either.
        const std::string cmd = std::string("'") + XVK_DRIVE_EXE + "' --install '" +
                                inst().string() + "' --today " + r.today + " " + r.program + " '" +
                                (*work_ / "script.xvk").string() + "' > '" +
                                (*work_ / "out.txt").string() + "' 2>&1";
        const int raw = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(raw));
        return test_support::Slurp(*work_ / "out.txt");
    }

    // Set from SetUpTestSuite to TearDownTestSuite; inst() and Play() dereference it unchecked.
    static fs::path* work_;
    static bool ok_;
};

fs::path* RefusedWrites::work_ = nullptr;
bool RefusedWrites::ok_ = false;

TEST_P(RefusedWrites, TheFailureIsSaidAndTheTargetKept) {
    ASSERT_TRUE(ok_);
    const RefusedWrite& r = GetParam();
    const fs::path target = inst() / r.target;
    for (const Refusal refusal : {Refusal::read_only, Refusal::folder}) {
        SCOPED_TRACE(refusal == Refusal::read_only ? "read-only file" : "a folder in its place");
        std::error_code ec;
        // Clears what the demo copy or an earlier turn left at this path.
        fs::remove_all(target, ec);
        fs::create_directories(target.parent_path());
        if (refusal == Refusal::read_only) {
            std::ofstream(target, std::ios::binary) << "the user's own\r\n";
            // Set after the text is written and the stream closed; this replaces the whole mode,
            // so nobody keeps write permission.
            fs::permissions(target,
                            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        } else {
            // The inner folder makes the target non-empty, so a plain remove of it fails, and it
            // is the mark checked after the run.
            fs::create_directories(target / "inside");
        }
        const std::string out = Play();
        EXPECT_NE(out.find(r.said), std::string::npos) << out;
        if (refusal == Refusal::read_only) {
            EXPECT_EQ(test_support::Slurp(target), "the user's own\r\n");
            fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
        } else {
            EXPECT_TRUE(fs::is_directory(target / "inside"));
        }
        fs::remove_all(target, ec);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, RefusedWrites, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<RefusedWrite>& info) {
                             // Ids must be unique, and of letters, digits and underscores, to
                             // serve as test names.
                             return std::string(info.param.id);
                         });

} // namespace
