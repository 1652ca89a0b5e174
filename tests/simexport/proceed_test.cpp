// "&PROCEED" on a loaded flight: which writers run and in which order (the debug log names each
// run), the files of the SquawkBox and PS1.3 writers, greyed and disabled boxes, the status texts
// and the files that cannot be written.
#include "tests/simexport/fs_fixture.h"
#include "tests/simexport/hand_flight.h"

#include <string>
#include <vector>

#include "shared/ps1/ps1_records.h"
#include "shared/text/columns.h"

namespace fs_test {
namespace {

using Lines = std::vector<std::string>;

const std::string kFileError = "BOX FILE ERROR ..|Exclamation|OK|File : ";

// The hand-made flight with a position on every leg: latitude 41 + k degrees north, longitude
// 70 - k degrees west for leg row k.
std::vector<std::string> Positioned_Rows() {
    std::vector<std::string> rows = Main_Rows();
    for (std::size_t k = 0; k + 2 < rows.size(); ++k) {
        calc::put(rows[k], calc::Lat, shared::Format(41 + k, "00") + "00000");
        calc::put(rows[k], calc::Lon, "-0" + shared::Format(70 - k, "00") + "00000");
    }
    return rows;
}

class ProceedTest : public FsTest {
protected:
    void SetUp() override {
        FsTest::SetUp();
        fs9 = Folder("FS9", {"fs9.exe", "ACSGPSda.exe"});
        fs2002 = Folder("FS2002", {"fs2002.exe", "ACSGPSda.exe"});
        efis = Folder("EFIS", {"EFIS98.exe"});
        ps = Folder("PS13", {"PS.exe"});
        sfs::create_directories(sfs::path(ps) / "ROUTES");
        // EFIS98 keeps its plans there: without it the EFIS98 writer says it cannot write.
        sfs::create_directories(sfs::path(efis) / "FlightPlans");
        Registry({});
        User_Ini(
            {{"FS2004_PATH", fs9}, {"FS2002_PATH", fs2002}, {"EFIS_PATH", efis}, {"PS_PATH", ps}});
        Start();
    }
    void Open(std::string_view route = "KBOSEIDW.001") {
        shared::Segment_File f = Release(Positioned_Rows(), Alt_Rows());
        f.route = std::string(route);
        Put(inst() / "Flplan" / "Segment" / "TEST.RLS", File_Text(f));
        host.queue_file(p().installation().suite_path("Flplan\\Segment\\TEST.RLS"));
        w().CmdLoad.user_click();
        ASSERT_EQ(w().LstFPL.ListCount(), 17);
    }
    // The writers' runs, as the debug log names them.
    Lines Runs() const {
        Lines out;
        const std::string log = Log();
        for (std::size_t at = log.find("PROCEED: "); at != std::string::npos;
             at = log.find("PROCEED: ", at + 1))
            out.push_back(log.substr(at + 9, log.find("\r\n", at) - at - 9));
        return out;
    }
    Lines Boxes() const {
        Lines out;
        for (const std::string& e : host.events())
            if (e.rfind("BOX ", 0) == 0) out.push_back(e);
        return out;
    }
    sfs::path Sbp(const std::string& name = "KBOSEIDW") const {
        return inst() / "Flplan" / "SQBOX" / (name + ".sbp");
    }
    sfs::path Rou() const { return sfs::path(ps) / "ROUTES" / "KBOSEIDW.ROU"; }
    sfs::path Via() const { return sfs::path(ps) / "ROUTES" / "KBOSEIDW.VIA"; }
    // The idents of the route file's leg records.
    Lines Route_Idents() const {
        const std::string rou = Read(Rou());
        Lines out;
        for (std::size_t n = 2; n <= shared::ps1::route_record_count(rou); ++n)
            out.push_back(shared::ps1::text_of(shared::ps1::read_leg(rou, n)->ident));
        return out;
    }
    std::string fs9, fs2002, efis, ps;
};

TEST_F(ProceedTest, NothingWithoutAPlan) {
    w().Chk_SQBOX.Value(ui::vbChecked);
    w().Lbl_Stat.Caption("before");
    w().Cmd_EXEC_Click();
    EXPECT_EQ(w().Lbl_Stat.Caption(), "before");
    EXPECT_EQ(Runs(), Lines{});
    EXPECT_FALSE(sfs::exists(inst() / "Flplan" / "SQBOX"));
    EXPECT_TRUE(sfs::is_empty(sfs::path(ps) / "ROUTES"));
}

TEST_F(ProceedTest, WritersRunInOrderTheAcsGpsNewestSimulatorFirst) {
    Open();
    EXPECT_EQ(m().ACS_Flags, 12);
    w().Chk_ACSGPS.Value(ui::vbChecked);
    w().Chk_SQBOX.Value(ui::vbChecked);
    ASSERT_EQ(w().Chk_EFIS98.Value(), ui::vbChecked);
    ASSERT_EQ(w().Chk_PS1.Value(), ui::vbChecked);
    w().Cmd_EXEC.user_click();
    EXPECT_EQ(Runs(), (Lines{"ACS GPS for " + fs9, "ACS GPS for " + fs2002, "EFIS98", "SquawkBox",
                             "PS1.3"}));
    EXPECT_EQ(m().Cur_Sim_Path, fs2002);
    EXPECT_EQ(w().Lbl_Stat.Caption(), "All selected Common Flightplans done!");
    EXPECT_TRUE(sfs::exists(Sbp()));
    EXPECT_TRUE(sfs::exists(Rou()));
    EXPECT_TRUE(sfs::exists(Via()));
    EXPECT_EQ(Boxes(), Lines{});

    // Every bit its own run, FS2004 down to FS98; only the set bits run.
    m().FS2000_PATH = "FS2000 folder";
    m().FS98_PATH = "FS98 folder";
    for (const auto& [flags, runs] :
         {std::pair{15, Lines{fs9, fs2002, "FS2000 folder", "FS98 folder"}},
          std::pair{9, Lines{fs9, "FS98 folder"}}, std::pair{2, Lines{"FS2000 folder"}}}) {
        Put(inst() / "xvk_fs_tool.log", "");
        // A run that found no programme folder left the box disabled, as until Init_Load.
        w().Chk_ACSGPS.Enabled(true);
        m().ACS_Flags = flags;
        w().Chk_SQBOX.Value(ui::vbUnchecked);
        w().Chk_EFIS98.Value(ui::vbUnchecked);
        w().Chk_PS1.Value(ui::vbUnchecked);
        w().Cmd_EXEC.user_click();
        Lines expected;
        for (const std::string& folder : runs) expected.push_back("ACS GPS for " + folder);
        EXPECT_EQ(Runs(), expected) << flags;
    }
}

TEST_F(ProceedTest, GreyedOrDisabledBoxSelectsNothing) {
    Open();
    for (ui::CheckBox* b : {&w().Chk_ACSGPS, &w().Chk_EFIS98, &w().Chk_SQBOX, &w().Chk_PS1})
        b->Value(ui::vbGrayed);
    w().Cmd_EXEC.user_click();
    EXPECT_EQ(Runs(), Lines{});
    for (ui::CheckBox* b : {&w().Chk_ACSGPS, &w().Chk_EFIS98, &w().Chk_SQBOX, &w().Chk_PS1}) {
        b->Value(ui::vbChecked);
        b->Enabled(false);
    }
    w().Cmd_EXEC.user_click();
    EXPECT_EQ(Runs(), Lines{});
    EXPECT_EQ(w().Lbl_Stat.Caption(), "All selected Common Flightplans done!");
    EXPECT_FALSE(sfs::exists(Sbp()));
    EXPECT_FALSE(sfs::exists(Rou()));
}

TEST_F(ProceedTest, SquawkBoxPlanUpToTheFinalApproachFix) {
    Open();
    w().Chk_SQBOX.Value(ui::vbChecked);
    w().Chk_PS1.Value(ui::vbUnchecked);
    w().Cmd_EXEC.user_click();
    // KBOS (the inserted airport line) to FD28 (mark 7, line 9); RW28 and the missed approach
    // are left out. Leg row k lies at 41 + k N, 70 - k W.
    EXPECT_EQ(Read(Sbp()), "KBOS:EIDW:33000\r\n"
                           "I:KBOS :42.364300:-71.005200:0:0:0:0\r\n"
                           "I:OS22A:41.000000:-70.000000:0:0:0:0\r\n"
                           "I:BOS  :42.000000:-69.000000:0:0:0:0\r\n"
                           "I:ENE  :43.000000:-68.000000:0:0:0:0\r\n"
                           "I:BGR  :44.000000:-67.000000:0:0:0:0\r\n"
                           "I:SHA  :45.000000:-66.000000:0:0:0:0\r\n"
                           "I:LAPMO:46.000000:-65.000000:0:0:0:0\r\n"
                           "I:RAMOX:47.000000:-64.000000:0:0:0:0\r\n"
                           "I:DW410:48.000000:-63.000000:0:0:0:0\r\n"
                           "I:FD28 :49.000000:-62.000000:0:0:0:0\r\n");
}

TEST_F(ProceedTest, PsRouteRangeFollowsTheProceduresBox) {
    Open();
    w().Cmd_EXEC.user_click();
    // The whole main plan but its airport line; DW410 comes twice, with other points between.
    EXPECT_EQ(Route_Idents(),
              (Lines{"os22a__", "bos____", "ene____", "bgr____", "sha____", "lapmo__", "ramox__",
                     "dw410__", "fd28___", "rw28___", "dw410__"}));
    // Without the procedures: from mark 3 (BOS, the last departure line) to one past mark 4
    // (SHA, the last en-route line).
    w().Chk_PSVIA.Value(ui::vbUnchecked);
    w().Cmd_EXEC.user_click();
    EXPECT_EQ(Route_Idents(), (Lines{"bos____", "ene____", "bgr____", "sha____", "lapmo__"}));
    // BOS5 ends at BOS (record 2), J575 at BGR (record 4), the direct leg at SHA (record 5);
    // LAPM1 is still open.
    const std::string via = Read(Via());
    ASSERT_EQ(shared::ps1::via_record_count(via), 3u);
    EXPECT_EQ(shared::ps1::read_via(via, 1)->last_record, 2);
    EXPECT_EQ(shared::ps1::text_of(shared::ps1::read_via(via, 2)->airway), "j575___bgr__");
    EXPECT_EQ(shared::ps1::text_of(shared::ps1::read_via(via, 3)->airway), "direct_bgr__");
    EXPECT_EQ(shared::ps1::read_via(via, 3)->last_record, 5);
}

TEST_F(ProceedTest, PlanNameMadeAFileNameNamesTheFiles) {
    Open("..\\A:B.001");
    w().Chk_SQBOX.Value(ui::vbChecked);
    w().Cmd_EXEC.user_click();
    EXPECT_EQ(m().Seg_Name, "");
    Open("A\\B:C.001");
    w().Cmd_EXEC.user_click();
    EXPECT_TRUE(sfs::exists(Sbp("A_B_C")));
    EXPECT_TRUE(sfs::exists(sfs::path(ps) / "ROUTES" / "A_B_C.ROU"));
    EXPECT_TRUE(sfs::exists(sfs::path(ps) / "ROUTES" / "A_B_C.VIA"));
}

TEST_F(ProceedTest, UnwritableFilesAreToldTheOthersStillWritten) {
    Open();
    w().Chk_SQBOX.Value(ui::vbChecked);
    // A file where the SQBOX folder should be, and no ROUTES folder.
    Put(inst() / "Flplan" / "SQBOX", "in the way");
    sfs::remove(sfs::path(ps) / "ROUTES");
    w().Cmd_EXEC.user_click();
    EXPECT_EQ(Runs(), (Lines{"EFIS98", "SquawkBox", "PS1.3"}));
    // Each named as it stands on disk, with one kind of separator.
    const std::string sbp = (inst() / "Flplan" / "SQBOX" / "KBOSEIDW.sbp").string();
    EXPECT_EQ(Boxes(),
              (Lines{kFileError + sbp + " could not be written ..   -> OK (default)",
                     kFileError + ps +
                         "/ROUTES/KBOSEIDW.ROU could not be written ..   -> OK (default)"}));
    EXPECT_EQ(w().Lbl_Stat.Caption(), "Proceeding EFIS/GPS Flightplans..");
    EXPECT_FALSE(sfs::exists(sfs::path(ps) / "ROUTES"));

    // The folder back: the route is written, the plan still not.
    sfs::create_directories(sfs::path(ps) / "ROUTES");
    w().Cmd_EXEC.user_click();
    EXPECT_TRUE(sfs::exists(Rou()));
    EXPECT_EQ(w().Lbl_Stat.Caption(), "Proceeding EFIS/GPS Flightplans..");
}

TEST_F(ProceedTest, RouteFileKeptWhenItsAirwayFileCannotBeWritten) {
    Open();
    Put(Rou(), "the old route");
    // A folder where the airway file should go: it cannot be replaced.
    sfs::create_directories(Via());
    w().Cmd_EXEC.user_click();
    EXPECT_EQ(Boxes(), Lines{kFileError + ps +
                             "/ROUTES/KBOSEIDW.VIA could not be written ..   -> OK (default)"});
    EXPECT_EQ(Read(Rou()), "the old route");
    EXPECT_EQ(w().Lbl_Stat.Caption(), "Proceeding EFIS/GPS Flightplans..");
    std::size_t files = 0;
    for (const auto& e : sfs::directory_iterator(sfs::path(ps) / "ROUTES")) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 2u);
}

TEST_F(ProceedTest, RouteFilesReplacedWholeNoTemporaryFileLeft) {
    Open();
    Put(Rou(), std::string(100, 'x'));
    Put(Via(), std::string(7, 'y'));
    w().Cmd_EXEC.user_click();
    EXPECT_EQ(Read(Rou()).size(), 12 * shared::ps1::kRouteRecordBytes);
    EXPECT_EQ(Read(Via()).size() % shared::ps1::kViaRecordBytes, 0u);
    std::size_t files = 0;
    for (const auto& e : sfs::directory_iterator(sfs::path(ps) / "ROUTES")) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 2u);
}

} // namespace
} // namespace fs_test
