// The PS1.3 route dump: TESTPS.TXT from hand-written .ROU and .VIA bytes, and F12 handing the
// chosen route file to it.
#include "tests/support/hex_bytes.h"

#include "tests/simexport/fs_fixture.h"

#include <optional>
#include <string>
#include <vector>

#include "simexport/plan/ps_rou_dump.h"

namespace fs_test {
namespace {

using simexport::Rou_Dump_Lines;
using simexport::Via_Path;
using Lines = std::vector<std::string>;

// "2F 1301" -> the bytes; blanks only separate.
using test_support::hex;

// A header of l s z h, kjfk___, E 500, F 250, x, H 12, I 3500; a waypoint of A 47, B 275, C 8,
// D 330, abcde__, E 3500, F 870, x, H 49, I 270.
const std::string kHeader = hex("6C 7300 7A00 6800 6B6A666B5F5F5F F401 FA00 78 0C AC0D");
const std::string kHeaderLine = "lszh - kjfk___ TRALT:05000 SPD:00250 CST:x TYP:12 CRU:FL350";
const std::string kWaypoint = hex("2F 1301 0800 4A01 61626364655F5F AC0D 6603 78 31 0E01");
const std::string kWaypointLine = "047\xB0"
                                  "27.5  0008\xB0"
                                  "33.0  abcde__ ALT:35000 MACH:0.87 CST:x TYP:49 HDG:270";
// ub4 to kjfk, the segment ending at record 3; the name length byte varies.
std::string Airway(const char* length) {
    return hex(std::string("0300 ") + length + " 7562345F5F5F5F 6B6A666B5F");
}

TEST(PsRouDump, HeaderAndWaypointLines) {
    EXPECT_EQ(Rou_Dump_Lines(kHeader + kWaypoint, std::nullopt),
              (Lines{kHeaderLine, kWaypointLine}));
}

TEST(PsRouDump, OneRecordGivesTheHeaderLineOnly) {
    EXPECT_EQ(Rou_Dump_Lines(kHeader, std::nullopt), Lines{kHeaderLine});
    EXPECT_EQ(Rou_Dump_Lines(kHeader, std::string_view()), Lines{kHeaderLine});
}

TEST(PsRouDump, WaypointFields) {
    struct Case {
        const char* record;
        const char* line;
    };
    const Case cases[] = {
        // F 400 and 401.
        {"2F 1301 0800 4A01 61626364655F5F AC0D 9001 78 31 0E01",
         "047\xB0"
         "27.5  0008\xB0"
         "33.0  abcde__ ALT:35000 SPD:00400 CST:x TYP:49 HDG:270"},
        {"2F 1301 0800 4A01 61626364655F5F AC0D 9101 78 31 0E01",
         "047\xB0"
         "27.5  0008\xB0"
         "33.0  abcde__ ALT:35000 MACH:0.40 CST:x TYP:49 HDG:270"},
        // E 0; a negative speed stays a speed.
        {"2F 1301 0800 4A01 61626364655F5F 0000 FBFF 78 01 0000",
         "047\xB0"
         "27.5  0008\xB0"
         "33.0  abcde__ ALT:00000 SPD:-00005 CST:x TYP:01 HDG:000"},
        // A 211 (-45), B -275, C -73, D -330: south and west.
        {"D3 EDFE B7FF B6FE 61626364655F5F AC0D 6603 78 31 0E01",
         "-045\xB0"
         "27.5  -073\xB0"
         "33.0  abcde__ ALT:35000 MACH:0.87 CST:x TYP:49 HDG:270"},
        // Less than a degree west: degrees 0, tenths -270.
        {"00 0000 0000 F2FE 61626364655F5F AC0D 6603 78 59 5A00",
         "000\xB0"
         "00.0  0000\xB0"
         "27.0  abcde__ ALT:35000 MACH:0.87 CST:x TYP:89 HDG:090"},
        // A negative altitude is a flight level; the lowest one, wider than 16 bits once negated.
        {"2F 1301 0800 4A01 61626364655F5F 54F2 FA00 78 3B 0E01",
         "047\xB0"
         "27.5  0008\xB0"
         "33.0  abcde__ ALT:FL350 SPD:00250 CST:x TYP:59 HDG:270"},
        {"2F 1301 0800 4A01 61626364655F5F 0080 FA00 78 3B 0E01",
         "047\xB0"
         "27.5  0008\xB0"
         "33.0  abcde__ ALT:FL3277 SPD:00250 CST:x TYP:59 HDG:270"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rou_Dump_Lines(kHeader + hex(c.record), std::nullopt),
                  (Lines{kHeaderLine, c.line}))
            << c.record;
}

TEST(PsRouDump, HeaderAltitudeAbove3276ShowsWhatTheFileHolds) {
    EXPECT_EQ(Rou_Dump_Lines(hex("6C 7300 7A00 6800 6B6A666B5F5F5F CD0C FA00 78 0C AC0D"), {}),
              Lines{"lszh - kjfk___ TRALT:32770 SPD:00250 CST:x TYP:12 CRU:FL350"});
    EXPECT_EQ(Rou_Dump_Lines(hex("6C 7300 7A00 6800 6B6A666B5F5F5F FF7F FA00 78 0C AC0D"), {}),
              Lines{"lszh - kjfk___ TRALT:327670 SPD:00250 CST:x TYP:12 CRU:FL350"});
}

TEST(PsRouDump, AirwayLinesTakeTheNameLength) {
    const std::string via =
        Airway("00") + Airway("03") + Airway("0C") + hex("0500 06 6469726563745F 6162636465");
    EXPECT_EQ(Rou_Dump_Lines(kHeader + kWaypoint, via),
              (Lines{kHeaderLine, kWaypointLine, "            TO WPT:003", "ub4         TO WPT:003",
                     "ub4____kjfk_TO WPT:003", "direct      TO WPT:005"}));
}

TEST(PsRouDump, AirwayNameLengthAbove12EndsTheDumpKeepingTheLinesSoFar) {
    const std::string via = Airway("03") + Airway("0D") + Airway("03");
    EXPECT_EQ(Rou_Dump_Lines(kHeader + kWaypoint, via),
              (Lines{kHeaderLine, kWaypointLine, "ub4         TO WPT:003"}));
}

TEST(PsRouDump, OnlyWholeRecordsAreDumped) {
    // A route file and an airway file each a few bytes past their last whole record.
    const std::string rou = kHeader + kWaypoint + kWaypoint.substr(0, 21);
    const std::string via = Airway("03") + Airway("03").substr(0, 14);
    EXPECT_EQ(Rou_Dump_Lines(rou, via),
              (Lines{kHeaderLine, kWaypointLine, "ub4         TO WPT:003"}));
    // Shorter than one record, or empty: nothing to dump.
    EXPECT_EQ(Rou_Dump_Lines(kHeader.substr(0, 21), via), Lines{});
    EXPECT_EQ(Rou_Dump_Lines("", via), Lines{});
}

TEST(PsRouDump, HeaderLetterCodeThatIsNoCharacterEndsTheDump) {
    EXPECT_EQ(
        Rou_Dump_Lines(hex("6C 7301 7A00 6800 6B6A666B5F5F5F F401 FA00 78 0C AC0D") + kWaypoint,
                       Airway("03")),
        Lines{});
}

TEST(PsRouDump, AirwayFileIsTheRouteFilesOwnNameWithVia) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\PS13\\ROUTES\\EGLLKJFK.ROU", "C:\\PS13\\ROUTES\\EGLLKJFK.VIA"},
        {"/home/a.b/PS1.3\\ROUTES\\EGLLKJFK.ROU", "/home/a.b/PS1.3\\ROUTES\\EGLLKJFK.VIA"},
        {"D:\\my.routes\\TVA0052", "D:\\my.routes\\TVA0052.VIA"},
        {"D:\\routes\\TVA.0052.rou", "D:\\routes\\TVA.0052.VIA"},
        {"EGLL.ROU", "EGLL.VIA"},
    };
    for (const auto& [route, via] : cases) EXPECT_EQ(Via_Path(route), via) << route;
}

// F12 on the window, with PS1.3 in a folder whose name holds a ".".
class PsRouDumpWindow : public FsTest {
protected:
    void SetUp() override {
        FsTest::SetUp();
        ps = Folder("PS1.3", {"PS.exe"});
        Registry({});
        User_Ini({{"PS_PATH", ps}});
        Start();
    }
    std::string Dump(const std::string& route) {
        host.queue_file(route);
        w().user_key_down(ui::vbKeyF12);
        return Read(inst() / "TESTPS.TXT");
    }
    std::string ps;
};

TEST_F(PsRouDumpWindow, F12DumpsTheChosenRouteAndItsOwnAirwayFile) {
    Put(sfs::path(ps) / "ROUTES" / "EGLLKJFK.ROU", kHeader + kWaypoint);
    Put(sfs::path(ps) / "ROUTES" / "EGLLKJFK.VIA", Airway("03"));
    // Where the airway file would be taken from the first "." of the path.
    Put(top_ / "sims" / "PS1.VIA", hex("0900 06 6469726563745F 6162636465"));
    EXPECT_EQ(Dump(ps + "\\ROUTES\\EGLLKJFK.ROU"),
              kHeaderLine + "\r\n" + kWaypointLine + "\r\nub4         TO WPT:003\r\n");
    EXPECT_TRUE(Has_Event("DIALOG open|Open PS13 File .. -> " + ps + "\\ROUTES\\EGLLKJFK.ROU"));
}

TEST_F(PsRouDumpWindow, RouteWithoutItsAirwayFileDumpsItsRecords) {
    Put(sfs::path(ps) / "ROUTES" / "EGLLKJFK.ROU", kHeader + kWaypoint);
    EXPECT_EQ(Dump(ps + "\\ROUTES\\EGLLKJFK.ROU"), kHeaderLine + "\r\n" + kWaypointLine + "\r\n");
}

TEST_F(PsRouDumpWindow, EmptyRouteFileLeavesAnEmptyDumpAndAMissingOneTheOldDump) {
    Put(inst() / "TESTPS.TXT", "earlier dump\r\n");
    sfs::create_directories(sfs::path(ps) / "ROUTES" / "FOLDER.ROU");
    // What cannot be read is named, and the earlier dump stays.
    for (const char* name : {"NONE.ROU", "FOLDER.ROU"}) {
        SCOPED_TRACE(name);
        host.clear_boxes();
        const std::string route = ps + "\\ROUTES\\" + name;
        EXPECT_EQ(Dump(route), "earlier dump\r\n");
        ASSERT_EQ(host.boxes().size(), 1u);
        EXPECT_EQ(host.boxes()[0].text, "Route File " + (sfs::path(ps) / "ROUTES" / name).string() +
                                            " can not be opened (" +
                                            (name[0] == 'N' ? "missing" : "no file") + ") ..  ");
        EXPECT_EQ(host.boxes()[0].title, "OPEN FILE ERROR ..");
    }
    EXPECT_FALSE(w().PS_RouDump(ps + "\\ROUTES\\NONE.ROU"));
    Put(sfs::path(ps) / "ROUTES" / "EMPTY.ROU", "");
    EXPECT_EQ(Dump(ps + "\\ROUTES\\EMPTY.ROU"), "");
    EXPECT_TRUE(sfs::exists(inst() / "TESTPS.TXT"));
}

} // namespace
} // namespace fs_test
