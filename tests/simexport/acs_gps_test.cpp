// The ACS GPS programmes: the five-line block, the skip rules, and "&PROCEED" writing one file
// per simulator folder with the add-on.
#include "tests/simexport/addon_fixture.h"

#include <algorithm>

#include "simexport/app/frm_xvk_fs.h"
#include "simexport/writers/acs_gps.h"

namespace fs_test {
namespace {

std::string Block(std::string_view line, bool procs = true) {
    std::string out;
    int count = 0;
    simexport::Acs_Gps(out, count, line, procs);
    EXPECT_EQ(count, out.empty() ? 0 : 1);
    return out;
}

TEST(AcsGpsBlock, IdentFrequencyLongitudeBeforeLatitude) {
    struct Case {
        std::string line;
        std::vector<std::string> block;
    };
    // Positions are decimal degrees with five decimals: 04342556 is 43.42556, and .42556 x 60 =
    // 25.5336 gives 25.53. Minutes are rounded, as .61361 x 60 = 36.8166 gives 36.82, but .99992 x
    // 60 = 59.9952 is held at 59.99 because rounding would make it 60.00.
    const Case cases[] = {
        // 51 degrees 28.5 minutes north, 0 degrees 27 minutes west.
        {Point("DCT", "GRNWC", "05147500-0004500000000", 'E', '3'),
         {"GRNWC", "GRNWC", "W 0* 27.00", "N 51* 28.50", ""}},
        // A navaid: its field as it stands after ": "; a fix repeats its ident alone.
        {Point("J575", "ENE", "04342556-0706136100155", ' ', '3').set(calc::Freq, "115.30"),
         {"ENE", "ENE: 115.30", "W 70* 36.82", "N 43* 25.53", ""}},
        {Point("J575", "ENE", "04342556-0706136100155", ' ', '3').set(calc::Freq, "000.00"),
         {"ENE", "ENE", "W 70* 36.82", "N 43* 25.53", ""}},
        // Minutes of 59.995 are written 59.99, never 60.00.
        {Point("DCT", "EDGE", "04099992-1789999200000", 'E', '3'),
         {"EDGE", "EDGE", "W 178* 59.99", "N 40* 59.99", ""}},
        {Point("DCT", "SOUTH", "-3350000015230000-0120", 'E', '3'),
         {"SOUTH", "SOUTH", "E 152* 18.00", "S 33* 30.00", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(Block(c.line), Crlf(c.block)) << c.line;
}

TEST(AcsGpsBlock, SkipsLinesWithoutPositionOrFlownLegAndProceduresWhenAsked) {
    const std::string pos = "05147500-0004500000000";
    struct Case {
        const char* what;
        std::string line;
        bool procs, written;
    };
    // Point() supplies course 090 and distance 12.5, so a case overrides only what it tests. NOPOS
    // has both and can fail for its position alone. The reads of 3 and 4 bracket the limit: 3 is
    // skipped, 4 is written. Without procedures only the leg letters D and F drop out; E and blank
    // remain.
    const Case cases[] = {
        {"no position", Row("DCT", "NOPOS").set(calc::Course, "090").dist(12.5), true, false},
        {"blank 26-30",
         Point("DCT", "BLANK", pos, 'E', '3').set(calc::Course, "   ").set(calc::LegDist, "     "),
         true, false},
        {"26-30 read 3", Point("DCT", "THREE", pos, 'E', '3').set(calc::Course, "   ").dist(33),
         true, false},
        {"26-30 read 4", Point("DCT", "FOUR", pos, 'E', '3').set(calc::Course, "   ").dist(40),
         true, true},
        {"course 000, 3 NM", Point("DCT", "ZERO", pos, 'E', '3').set(calc::Course, "000").dist(30),
         true, false},
        {"D without procs", Point("SID", "DLEG", pos, 'D', '1'), false, false},
        {"F without procs", Point("APP", "FLEG", pos, 'F', '5'), false, false},
        {"E without procs", Point("STAR", "ELEG", pos, 'E', '2'), false, true},
        {"blank without procs", Point("J1", "ALEG", pos, ' ', '3'), false, true},
        {"D with procs", Point("SID", "DLEG", pos, 'D', '1'), true, true},
        {"F with procs", Point("APP", "FLEG", pos, 'F', '5'), true, true},
        {"short line", "DCT    SHORT", true, false},
    };
    for (const Case& c : cases) EXPECT_EQ(!Block(c.line, c.procs).empty(), c.written) << c.what;
}

// The hand plan's blocks, lines 1 to 8 (line 0, the inserted airport, has no leg).
const std::vector<std::string> kMainBlocks = {
    "OS22A", "OS22A",       "W 71* 3.60",  "N 42* 18.00", "",
    "BOS",   "BOS: 112.70", "W 70* 59.38", "N 42* 21.44", "",
    "ENE",   "ENE: 117.10", "W 70* 36.82", "N 43* 25.53", "",
    "5030N", "5030N",       "W 30* 0.00",  "N 50* 0.00",  "",
    "LAPMO", "LAPMO",       "W 8* 0.00",   "N 53* 18.00", "",
    "DW28F", "DW28F",       "W 6* 6.00",   "N 53* 25.80", "",
    "EIDW",  "EIDW",        "W 6* 16.20",  "N 53* 25.28", "",
    "DUB",   "DUB: 114.90", "W 6* 18.28",  "N 53* 25.32", "",
};
const std::vector<std::string> kAltBlocks = {
    "SHA",   "SHA: 113.30", "W 8* 53.12", "N 52* 43.22", "", //
    "NN24F", "NN24F",       "W 8* 48.00", "N 52* 45.00", "", //
    "EINN",  "EINN",        "W 8* 55.49", "N 52* 42.12", "", //
    "SHN",   "SHN: 0352.0", "W 8* 52.50", "N 52* 43.50", "",
};

class AcsGpsTest : public AddonTest {
protected:
    // The base set-up comes first because Plan() writes into the form it starts. EFIS98 is
    // switched off so that a click yields ACS GPS files only, and the button is enabled by hand
    // since the plan did not come through the loader.
    void SetUp() override {
        AddonTest::SetUp();
        Plan(Hand_Plan(), kHandMarks);
        Tick(w().Chk_EFIS98, false);
        w().Cmd_EXEC.Enabled(true);
    }
    std::string Expected(bool alternate) const {
        // A copy, so that adding the alternate does not lengthen the shared constant for later
        // tests.
        std::vector<std::string> lines = kMainBlocks;
        if (alternate) lines.insert(lines.end(), kAltBlocks.begin(), kAltBlocks.end());
        return Crlf(lines);
    }
};

TEST_F(AcsGpsTest, ProceedWritesOneIdenticalProgrammeInEachSimulatorWithTheAddOn) {
    // These four lines check the starting state the other tests rely on without setting it: box
    // enabled and ticked, procedures included, and the add-on found in both simulators.
    ASSERT_TRUE(w().Chk_ACSGPS.Enabled());
    ASSERT_EQ(w().Chk_ACSGPS.Value(), ui::vbChecked);
    ASSERT_EQ(w().Chk_GpsProcs.Value(), ui::vbChecked);
    ASSERT_EQ(m().ACS_Flags, simexport::kAcsFS98 | simexport::kAcsFS2004);
    w().Cmd_EXEC.user_click();
    EXPECT_EQ(Prg(fs9), Expected(false));
    EXPECT_EQ(Prg(fs98), Expected(false));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(w().Chk_ACSGPS.Enabled());
    EXPECT_EQ(w().Lbl_Stat.Caption(), "All selected Common Flightplans done!");
}

TEST_F(AcsGpsTest, AddAlternateRunsToTheLastLine) {
    Tick(w().Chk_Alternate, true);
    w().Cmd_EXEC.user_click();
    EXPECT_EQ(Prg(fs98), Expected(true));
}

TEST_F(AcsGpsTest, WithoutProcsTheDAndFLegsAreLeftOut) {
    Tick(w().Chk_GpsProcs, false);
    w().Cmd_EXEC.user_click();
    // OS22A and BOS ("D"), DW28F and DUB ("F") go; the "E", "R", "A" and blank legs stay.
    EXPECT_EQ(Prg(fs98), Crlf({"ENE",   "ENE: 117.10", "W 70* 36.82", "N 43* 25.53", "",
                               "5030N", "5030N",       "W 30* 0.00",  "N 50* 0.00",  "",
                               "LAPMO", "LAPMO",       "W 8* 0.00",   "N 53* 18.00", "",
                               "EIDW",  "EIDW",        "W 6* 16.20",  "N 53* 25.28", ""}));
}

TEST_F(AcsGpsTest, MoreThan99PointsWarnAfterTheFileIsWritten) {
    // The two sides of the limit: 99 points must pass silently, 100 must warn.
    for (const int n : {99, 100}) {
        std::vector<std::string> lines;
        for (int i = 0; i < n; ++i)
            lines.push_back(
                Point("DCT", "P" + std::to_string(i), "05147500-0004500000000", 'E', '3'));
        // The marks are zero-based, so the last of n lines is n - 1. Unlike the hand plan there is
        // no airport line at 0, so every line yields a block: 495 line ends for 99 points, 500 for
        // 100.
        Plan(lines, {{simexport::kMarkMainEnd, n - 1}, {simexport::kMarkLanding, n - 1}});
        host.clear_boxes();
        // Acs_GpsDO is called directly here and not through the button, so the test names the
        // simulator folder itself.
        m().Cur_Sim_Path = fs98;
        EXPECT_TRUE(w().Acs_GpsDO());
        const std::string prg = Prg(fs98);
        EXPECT_EQ(std::count(prg.begin(), prg.end(), '\n'), 5 * n) << n;
        if (n == 99) {
            EXPECT_TRUE(host.boxes().empty());
        } else {
            ASSERT_EQ(host.boxes().size(), 1u);
            EXPECT_EQ(host.boxes()[0].text,
                      "more then 99 Waypoints in GPS File:\r    You'll have to split it manually!");
            EXPECT_EQ(host.boxes()[0].style & ui::vbExclamation, ui::vbExclamation);
        }
    }
}

TEST_F(AcsGpsTest, AMissingProgrammeFolderIsPassedOverAndDisablesTheBoxUntilInitLoad) {
    sfs::remove_all(sfs::path(fs98) / "ACS-GPS");
    w().Cmd_EXEC.user_click();
    // FS2004 runs first and is written; FS98 has no folder, and nothing is made for it.
    EXPECT_EQ(Prg(fs9), Expected(false));
    EXPECT_FALSE(sfs::exists(sfs::path(fs98) / "ACS-GPS"));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(w().Chk_ACSGPS.Enabled());
    EXPECT_EQ(w().Lbl_Stat.Caption(), "All selected Common Flightplans done!");
    // Disabled, the box selects nothing at the next PROCEED.
    sfs::remove(sfs::path(fs9) / "ACS-GPS" / "Programs" / "KBOSEIDW.prg");
    // The earlier file was deleted first, so its absence after this click proves that nothing was
    // written.
    w().Cmd_EXEC.user_click();
    EXPECT_FALSE(sfs::exists(sfs::path(fs9) / "ACS-GPS" / "Programs" / "KBOSEIDW.prg"));
    // The box comes back although FS98 still lacks its programme folder.
    w().Init_Load();
    EXPECT_TRUE(w().Chk_ACSGPS.Enabled());
}

TEST_F(AcsGpsTest, AFileThatCannotBeWrittenIsNamedAndTheOtherSimulatorStillGetsItsOwn) {
    const sfs::path blocked = sfs::path(fs9) / "ACS-GPS" / "Programs" / "KBOSEIDW.prg";
    // A folder under the programme's own name makes opening it as a file fail, whatever rights the
    // test runs with. The folder inside keeps it from being empty, so a plain remove cannot clear
    // it away.
    sfs::create_directories(blocked / "in-use");
    w().Cmd_EXEC.user_click();
    ASSERT_EQ(host.boxes().size(), 1u);
    // The blank after ".prg" belongs to the search text, so the message must hold the complete
    // path.
    EXPECT_NE(host.boxes()[0].text.find(fs9 + "/ACS-GPS/Programs/KBOSEIDW.prg "), std::string::npos)
        << host.boxes()[0].text;
    EXPECT_EQ(host.boxes()[0].title, "FILE ERROR ..");
    EXPECT_EQ(Prg(fs98), Expected(false));
    EXPECT_TRUE(sfs::is_directory(blocked / "in-use"));
    EXPECT_NE(w().Lbl_Stat.Caption(), "All selected Common Flightplans done!");
    // A failed write leaves the box usable, unlike a missing programme folder, which disables it.
    EXPECT_TRUE(w().Chk_ACSGPS.Enabled());
}

// The name comes from the segment file's route line: it stays one plain name in the folder.
TEST_F(AcsGpsTest, TheSegmentsRouteNameNamesTheProgrammeAsAPlainFileName) {
    std::vector<std::string> rows = Hand_Plan();
    rows.resize(9);
    rows.push_back(Marker(true, 3));
    rows.push_back(Marker(false, 5));
    shared::Segment_File f = Release(rows, {});
    f.settings = "00000-SETTINGS";
    // The backslash, slash, colon and asterisk each become "_" and the ending ".001" is dropped,
    // which gives EV_IL_A_B_C.
    f.route = "EV\\IL/A:B*C.001";
    Put(inst() / "Flplan" / "Segment" / "NAME.RLS", File_Text(f));
    // The choice has to be queued before the click that asks for a file.
    host.queue_file(p().installation().suite_path("Flplan\\Segment\\NAME.RLS"));
    w().CmdLoad.user_click();
    ASSERT_EQ(m().Seg_Name, "EV_IL_A_B_C");
    Tick(w().Chk_EFIS98, true);
    Tick(w().Chk_Alternate, true);
    w().Cmd_EXEC.user_click();
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    const auto names = [](const sfs::path& folder) {
        std::vector<std::string> out;
        for (const auto& e : sfs::directory_iterator(folder))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(names(sfs::path(fs98) / "ACS-GPS" / "Programs"),
              std::vector<std::string>{"EV_IL_A_B_C.prg"});
    EXPECT_EQ(names(sfs::path(efis) / "FlightPlans"),
              (std::vector<std::string>{"EV_IL_A_B_C.efpu", "EV_IL_A_B_C_ALT.efpu"}));
    // The parent folder is checked too: a separator left in the name could have put a file or
    // folder outside FlightPlans.
    EXPECT_EQ(names(sfs::path(efis)), (std::vector<std::string>{"EFIS98.exe", "FlightPlans"}));
}

} // namespace
} // namespace fs_test
