#include "plotter/data/track_list.h"

#include "plotter/control_store.h"
#include "plotter/data/dat_file.h"
#include "plotter/data/data_file_open.h"
#include "plotter/data/fix_lookup.h"
#include "plotter/data/track_cleaning.h"
#include "tests/plotter/dat_writer.h"

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace dat_test;
using plotter::TrackList;

struct TrackTest : ::testing::Test {
    fs::path dir;
    plotter::DatReader dat;
    TrackList tracks;
    std::vector<std::string> boxes;
    plotter::TrackReading reading{dat, tracks, false, {}};

    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("travenor_plotter_tracks_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        DatFile f;
        for (const char* name : {"PRAWN", "TIR", "AAA", "BBB", "CCC", "DDD", "KALNA", "ADNAP",
                                 "CHIPY", "ONEIL", "NIKLL"})
            f.add(0, Fix(name, 0, 5500, -1000));
        Write(dir / "ORTELIA.DAT", f.build());
        dat.working_folder = [this] { return std::optional<std::string>(dir.string()); };
        dat.SetDataFilePath("ORTELIA.DAT");
        reading.message_box = [this](const std::string& text, const std::string& caption) {
            boxes.push_back(caption + ":" + text);
        };
    }
    void TearDown() override { fs::remove_all(dir); }

    int Read(const std::string& text, const char* extension = ".TXT") {
        std::istringstream in(text);
        return plotter::ReadTrackMessage(reading, in, extension);
    }
    const std::string& Slot(char letter) { return tracks.routes[letter - 'A']; }
};

TEST_F(TrackTest, HeaderCases) {
    // INCLUSIVE at the end of the line: the validity is the next line; 1130 makes it westbound.
    EXPECT_EQ(Read("NAT TRACKS FLS 310/390 INCLUSIVE\nDEC 15/1130Z TO DEC 15/1900Z\n"), 1);
    EXPECT_EQ(tracks.westHeader, "WESTBOUND TRACKS FLS 310/390 INCLUSIVE");
    EXPECT_EQ(tracks.westValidity, "DEC 15/1130Z TO DEC 15/1900Z");
    EXPECT_EQ(tracks.eastHeader, "");
    // INCLUSIVE inside the line: header before the blank, validity the rest of the line.
    Read("EGGX TRACKS FLS 310/390 INCLUSIVE DEC 16/0100Z TO DEC 16/0800Z\n");
    EXPECT_EQ(tracks.eastHeader, "EASTBOUND EGGX TRACKS FLS 310/390");
    EXPECT_EQ(tracks.eastValidity, "DEC 16/0100Z TO DEC 16/0800Z");
    EXPECT_EQ(tracks.westHeader, ""); // cleared by the new read
    // A second eastbound header is ignored; the westbound one after it is taken.
    Read("TRACKS FLS 310/390 INCLUSIVE DEC 16/0100Z\nTRACKS FLS 320/400 INCLUSIVE DEC 17/0100Z\n"
         "TRACKS FLS 330/410 INCLUSIVE DEC 16/1130Z\n");
    EXPECT_EQ(tracks.eastValidity, "DEC 16/0100Z");
    EXPECT_EQ(tracks.westHeader, "WESTBOUND TRACKS FLS 330/410");
    // INCLUSIVE starting the line: the header text is empty (not a cut before the line).
    Read("INCLUSIVE TRACKS FLS 310/390 DEC 16/1130Z\n");
    EXPECT_EQ(tracks.westHeader, "WESTBOUND ");
    EXPECT_EQ(tracks.westValidity, "TRACKS FLS 310/390 DEC 16/1130Z");
}

TEST_F(TrackTest, RoutesAndThePairRule) {
    struct Case {
        const char* line;
        const char* stored;
    };
    const Case cases[] = {
        {"A 59/10 61/20 62/30 PRAWN", "59/10 61/20 62/30 PRAWN"},
        {"B AAA BBB XXXX CCC DDD", "AAA BBB DDD"},
        {"C AAA XXXX BBB CCC", "BBB CCC"},
        {"D AAA TIREE BBB", "AAA TIR BBB"},
        {"E AAA R580 BBB", "AAA BBB"},
        // Half-degree points: latitude in degrees and minutes before the slash.
        {"F 5530/20 59/10 61/20 62/30", "5530/20 59/10 61/20 62/30"},
        {"G AAA 5530/20 BBB CCC", "AAA 5530/20 BBB CCC"},
        {"K 55/20 5630/30 57/40 58/50", "55/20 5630/30 57/40 58/50"},
        {"L 55/20 5630/130 57/40", "55/20 5630/130 57/40"},
        // Not a half-degree point: minutes of 60, a letter.
        {"M 55/20 5660/30 57/40 58/50", "57/40 58/50"},
        {"N 55/20 5630/3X 57/40 58/50", "57/40 58/50"},
        {"H XXXX YYYY", ""},
        {"i AAA BBB", ""},
        {"JAAA BBB", ""},
    };
    for (const Case& c : cases) {
        tracks.Clear();
        EXPECT_EQ(plotter::StoreTrack(reading, c.line, 5000, -3500), *c.stored != 0) << c.line;
        EXPECT_EQ(Slot(c.line[0] & ~0x20), c.stored) << c.line;
    }
    EXPECT_TRUE(boxes.empty()); // the debug option is off
}

// Without the debug option one box names, per track, every point it is drawn without: the
// points that did not resolve, the good ones the pair rule dropped beside them, both halves of
// a position split by a blank (its latitude alone reads as another point), and all points of a
// track lost whole.
TEST_F(TrackTest, EveryPointATrackLosesIsNamed) {
    EXPECT_EQ(Read("A 55/20 5630/30 57/40 58/50\nB 55/20 5660/30 57/40 58/50 R580\n"
                   "C AAA QQQQ BBB\nC AAA BBB\nD XXXX YYYY\n"
                   "E KALNA 5430/20 5430/3X 5430/40 5430/50 ADNAP\n"
                   "F 53/20 54/30 5390/30 54/40 55/50\n"
                   "G 5430/3X 5390/30 5360/40\n"
                   "H AAA 5530N 04000W BBB CCC\nK AAA 5530N04000W BBB\n"),
              0);
    EXPECT_EQ(Slot('A'), "55/20 5630/30 57/40 58/50");
    EXPECT_EQ(Slot('B'), "57/40 58/50");
    EXPECT_EQ(Slot('E'), "KALNA 5430/20 5430/50 ADNAP");
    EXPECT_EQ(Slot('F'), "53/20 54/30 55/50");
    EXPECT_EQ(Slot('G'), "");
    // A position split by a blank is read as the one point it writes.
    EXPECT_EQ(Slot('H'), "AAA 5530N04000W BBB CCC");
    EXPECT_EQ(Slot('K'), "AAA 5530N04000W BBB");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "TRACK POINTS NOT FOUND::B: 55/20 5660/30\nE: 5430/3X 5430/40\n"
                        "F: 5390/30 54/40\nG: 5430/3X 5390/30 5360/40");
    boxes.clear();
    Read("A 55/20 5630/30 57/40 58/50\n");
    EXPECT_TRUE(boxes.empty());
    // A later line of the letter that is lost whole leaves the earlier track, unnamed.
    Read("A AAA BBB\nA 5430/3X 5390/30\n");
    EXPECT_EQ(Slot('A'), "AAA BBB");
    EXPECT_TRUE(boxes.empty());
}

// Every way a track message writes a point is drawn where its text says: each form in a track
// between two known fixes, the stored route and the position each of its words is drawn at.
TEST_F(TrackTest, EveryPointFormIsDrawnWhereItIsWritten) {
    struct Case {
        const char* line;
        const char* stored;
        const char* point; // the written point as stored
        double lat, lon;
    };
    const Case cases[] = {
        {"A AAA 52/20 BBB", "AAA 52/20 BBB", "52/20", 5200, -2000},
        {"B AAA 52/120 BBB", "AAA 52/120 BBB", "52/120", 5200, -12000},
        {"C AAA 5230/20 BBB", "AAA 5230/20 BBB", "5230/20", 5230, -2000},
        {"D AAA 5230N02000W BBB", "AAA 5230N02000W BBB", "5230N02000W", 5230, -2000},
        {"E AAA 5230N/02000W BBB", "AAA 5230N/02000W BBB", "5230N/02000W", 5230, -2000},
        {"F AAA 52N020W BBB", "AAA 52N020W BBB", "52N020W", 5200, -2000},
        {"G AAA 52N/020W BBB", "AAA 52N/020W BBB", "52N/020W", 5200, -2000},
        {"H AAA 5230N 02000W BBB", "AAA 5230N02000W BBB", "5230N02000W", 5230, -2000},
        {"K AAA 52N 020W BBB", "AAA 52N020W BBB", "52N020W", 5200, -2000},
        {"L AAA 5230S/14500E BBB", "AAA 5230S/14500E BBB", "5230S/14500E", -5230, 14500},
        {"M AAA 5220N BBB", "AAA 5220N BBB", "5220N", 5200, -2000},
    };
    for (const Case& c : cases) {
        tracks.Clear();
        ASSERT_TRUE(plotter::StoreTrack(reading, c.line, 5000, -3500)) << c.line;
        EXPECT_EQ(Slot(c.line[0]), c.stored) << c.line;
        double lat = 0, lon = 0;
        ASSERT_TRUE(plotter::FindFix(dat, c.point, lat, lon, 5000, -3500)) << c.point;
        EXPECT_EQ(lat, c.lat) << c.point;
        EXPECT_EQ(lon, c.lon) << c.point;
        EXPECT_EQ(reading.unresolved[c.line[0] - 'A'], "") << c.line;
    }
}

// A track of names the data lacks is a track where the message holds its tracks (after a
// header, or followed by its levels line): named as lost whole. A letter line elsewhere is not.
TEST_F(TrackTest, ATrackOfUnknownNamesIsNamed) {
    Read("(NAT-1/1 TRACKS FLS 310/390 INCLUSIVE\nDEC 16/1130Z TO DEC 16/1900Z\n"
         "H XXXXX YYYYY ZZZZZ\nEAST LVLS NIL\nK AAA BBB\nREMARKS.\nL QQQQQ RRRRR\n"
         "END OF PART ONE OF ONE PART)\nM SSSSS TTTTT\nWEST LVLS 310 320\n"
         "N UUUUU VVVVV\nEUR RTS WEST NIL\n");
    EXPECT_EQ(Slot('H'), "");
    EXPECT_EQ(Slot('K'), "AAA BBB");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "TRACK POINTS NOT FOUND::H: XXXXX YYYYY ZZZZZ\nM: SSSSS TTTTT");
    // A TDM track is a track whatever its points.
    boxes.clear();
    Read("(TDM TRK 1 261216120001 2612161900 2612170800 XXXXX YYYYY RTS/KSFO)\n");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "TRACK POINTS NOT FOUND::N: XXXXX YYYYY");
}

// Pacific tracks written over several lines are read whole, beside one-line tracks.
TEST_F(TrackTest, TracksOverSeveralLinesAreJoined) {
    EXPECT_EQ(Read("(TDM TRK 1 261216120001 2612161900 2612170800 KALNA\n"
                   "ADNAP CHIPY RTS/KSFO)\n"
                   "(TDM TRK 2 261216120001 2612161900 2612170800 ONEIL NIKLL RTS/KSFO)\n"
                   "(TDM TRK A 261216120001 2612161900 2612170800 35N150E 38N160E\n"
                   "41N170E 43N180E\n44N170W 45N160W RTS/RJAA)\n"
                   "(TDM TRK 3 261216120001 2612161900 2612170800 AAA BBB)\n"
                   "(TDM TRK 4 261216120001 2612161900 2612170800 CCC\n"
                   "(TDM TRK 5 261216120001 2612161900 2612170800 DDD PRAWN RTS/KSFO)\n"
                   "EASTBOUND PACOTS TRACKS DEC 16/1200Z TO DEC 17/0800Z TRACK 6.  FLEX ROUTE : "
                   "42N150E 45N160E\n47N170E 48N180E JAPAN ROUTE : ONION OTR5 TRACK 7.  FLEX "
                   "ROUTE :\nKALNA ADNAP JAPAN ROUTE : OTR7\nNNNN\n"),
              2);
    EXPECT_EQ(Slot('N'), "KALNA ADNAP CHIPY");
    EXPECT_EQ(Slot('O'), "ONEIL NIKLL");
    EXPECT_EQ(Slot('A'), "35N150E 38N160E 41N170E 43N180E 44N170W 45N160W");
    EXPECT_EQ(Slot('P'), "AAA BBB"); // closed by its bracket
    EXPECT_EQ(Slot('Q'), "");        // one point before the next track began: named
    EXPECT_EQ(Slot('R'), "DDD PRAWN");
    EXPECT_EQ(Slot('S'), "42N150E 45N160E 47N170E 48N180E");
    EXPECT_EQ(Slot('T'), "KALNA ADNAP");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "TRACK POINTS NOT FOUND::Q: CCC");
    Read("EASTBOUND PACOTS TRACKS TRACK 1.  FLEX ROUTE : 42N150E 45N160E\n"
         "47N170E 48N180E JAPAN ROUTE : ONION\n");
    EXPECT_EQ(Slot('N'), "42N150E 45N160E 47N170E 48N180E");
}

TEST_F(TrackTest, LaterLineOfOneLetterWinsAndReportNeedsDebug) {
    reading.debug = true;
    EXPECT_EQ(Read("A AAA BBB\nA CCC QQQQ DDD R580 PRAWN\nA XXXX YYYY\n"), 0);
    EXPECT_EQ(Slot('A'), "DDD PRAWN");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "FIXES ??: QQQQ R580=IGNORE");
}

TEST_F(TrackTest, TdmTracks) {
    EXPECT_EQ(plotter::CleanTdmTrack("10 261215190001 261216080000 KALNA 40N160E ADNAP RTS/KSFO"),
              "W    KALNA 40N160E ADNAP");
    EXPECT_EQ(plotter::CleanTdmTrack("P 2612151900 KALNA"), "");
    EXPECT_EQ(plotter::CleanTdmTrack("A AMDT REPLACE A12/34 KALNA"), "A    KALNA");
    EXPECT_EQ(plotter::CleanTdmTrack("14 KALNA ADNAP"), "");
    EXPECT_EQ(plotter::CleanTdmTrack("AB"), "");
    EXPECT_EQ(plotter::CleanTdmTrack("A 123"
                                     "456 KALNA"),
              "A  KALNA");
    EXPECT_EQ(plotter::CleanTdmTrack("3 12345x6789012"), "P 12345x"); // runs of six or more only
    EXPECT_EQ(Read("(TDM TRK 10 261215190001 261216080000\nZZZZ\n"
                   "(TDM TRK 10 261215190001 261216080000 KALNA ADNAP RTS/KSFO\n"
                   "TDM TRK P 261215190001 KALNA CHIPY\n"
                   "FF TDM TRK A 261215190001 ONEIL NIKLL\n"),
              2);
    EXPECT_EQ(Slot('W'), "KALNA ADNAP");
    EXPECT_EQ(Slot('P'), "");
    EXPECT_EQ(Slot('A'), "ONEIL NIKLL");
}

TEST_F(TrackTest, FlexTracks) {
    std::string rest = "EASTBOUND PACOTS TRACKS TRACK 1.  FLEX ROUTE : KALNA ADNAP JAPAN ROUTE : "
                       "X TRACK 2. FLEX ROUTE : CHIPY ONEIL JAPAN ROUTE : Y TRACK 14. FLEX ROUTE : "
                       "AAA BBB JAPAN ROUTE : Z";
    std::string track;
    ASSERT_TRUE(plotter::NextFlexTrack(rest, track));
    EXPECT_EQ(track, "N KALNA ADNAP");
    ASSERT_TRUE(plotter::NextFlexTrack(rest, track));
    EXPECT_EQ(track, "O CHIPY ONEIL");
    EXPECT_FALSE(plotter::NextFlexTrack(rest, track)); // track 14
    EXPECT_EQ(rest, "");
    // The short label serves only where the long one is nowhere in the text.
    std::string short_labels = "TRACK 12. FLEX RTE : AAA BBB JAPAN RTE : TRACK 3. FLEX RTE : CCC";
    ASSERT_TRUE(plotter::NextFlexTrack(short_labels, track));
    EXPECT_EQ(track, "Y AAA BBB");
    std::string mixed =
        "TRACK 2. FLEX RTE : AAA JAPAN RTE : TRACK 3. FLEX ROUTE : CCC JAPAN RTE : ";
    ASSERT_TRUE(plotter::NextFlexTrack(mixed, track));
    EXPECT_EQ(track, "P CCC");
    std::string no_label = "TRACK 3. FLEX ROUTE : KALNA ADNAP";
    EXPECT_FALSE(plotter::NextFlexTrack(no_label, track));
    EXPECT_EQ(Read("EASTBOUND PACOTS TRACKS TRACK 1. FLEX ROUTE : KALNA ADNAP JAPAN ROUTE : X "
                   "TRACK 2. FLEX ROUTE : CHIPY ONEIL NIKLL\n"),
              2);
    EXPECT_EQ(Slot('N'), "KALNA ADNAP");
    EXPECT_EQ(Slot('O'), ""); // no JAPAN label behind it
}

TEST_F(TrackTest, WebPageReading) {
    // A tag inside a line splits it; &nbsp; is removed, joining the letter to its first point.
    EXPECT_EQ(Read("<html><p>A AAA BBB</p>\r\n<p>B&nbsp;CCC DDD<br>C CCC<b>x</b> DDD\n"
                   "<p\nD AAA BBB>E AAA BBB\n",
                   ".html"),
              0);
    EXPECT_EQ(Slot('A'), "AAA BBB");
    EXPECT_EQ(Slot('B'), ""); // BCCC DDD: not a track line
    EXPECT_EQ(Slot('C'), "");
    EXPECT_EQ(Slot('D'), ""); // inside the unclosed tag until its line ends
    EXPECT_EQ(Slot('E'), "AAA BBB");
    // As plain text the tags stay in the line.
    Read("A AAA BBB<br> CCC\n", ".TXT");
    EXPECT_EQ(Slot('A'), "");
    Read("A AAA BBB<br> CCC\n", ".Htm");
    EXPECT_EQ(Slot('A'), "AAA BBB");
}

TEST_F(TrackTest, ShortAndLongLines) {
    EXPECT_EQ(Read("A AA\n"), 0);
    EXPECT_EQ(Slot('A'), "");
    // A 4-character line never takes a header's place.
    Read("TRACKS FLS 310/390\nABCD\nDEC 15/1130Z\n");
    EXPECT_EQ(tracks.westValidity, "DEC 15/1130Z");
    // Cut at 1500 characters: the point beyond the cut is lost.
    std::string line = "A AAA";
    line.resize(1500 - 4, ' ');
    line += "BBB CCC";
    Read(line + "\n");
    EXPECT_EQ(Slot('A'), "AAA BBB");
}

TEST_F(TrackTest, NatMessageWithPrefixes) {
    EXPECT_EQ(Read("NAT-A AAA BBB\nNAT B CCC DDD\n"), 1);
    EXPECT_EQ(Slot('A'), "AAA BBB");
    EXPECT_EQ(Slot('B'), "CCC DDD");
}

TEST_F(TrackTest, IgnoredWords) {
    EXPECT_TRUE(plotter::IsIgnoredWord("R580", plotter::IgnoredWords));
    EXPECT_TRUE(plotter::IsIgnoredWord("G215", plotter::IgnoredWords));
    EXPECT_FALSE(plotter::IsIgnoredWord("R58", plotter::IgnoredWords));
    EXPECT_FALSE(plotter::IsIgnoredWord("", plotter::IgnoredWords));
}

struct MapStore : plotter::ControlStore {
    std::map<std::string, std::string> values;
    std::string CtlLookup(std::string_view key) override {
        const auto it = values.find(std::string(key));
        return it == values.end() ? std::string() : it->second;
    }
};

TEST_F(TrackTest, OpenDataFileFolders) {
    MapStore control;
    control.values["RunFolder"] = dir.string() + "/";
    platform::fs::InputFile stream;
    bool shown = false;
    const auto box = [this](const std::string& text, const std::string& caption) {
        boxes.push_back(caption + ":" + text);
    };
    EXPECT_TRUE(plotter::OpenDataFile(control, "/", stream, "ortelia.dat", std::ios::binary, "",
                                      shown, box));
    EXPECT_TRUE(stream.is_open());
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(shown);
    EXPECT_FALSE(plotter::OpenDataFile(control, "/", stream, "MISSING.DAT", std::ios::binary,
                                       dir.string() + "/", shown, box));
    EXPECT_FALSE(stream.is_open());
    EXPECT_FALSE(plotter::OpenDataFile(control, "/", stream, "MISSING.DAT", std::ios::binary, "",
                                       shown, box));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "CAN'T OPEN FILE:MISSING.DAT");
    // DataFolder comes first.
    control.values["DataFolder"] = "/nonexistent/";
    EXPECT_TRUE(plotter::OpenDataFile(control, "/", stream, "ORTELIA.DAT", std::ios::binary, "",
                                      shown, box));
}

// A relative folder lies under the plotter's working folder, not the process's current one.
TEST_F(TrackTest, OpenDataFileRelativeFolders) {
    MapStore control;
    control.values["DataFolder"] = "data\\";
    fs::create_directories(dir / "DATA");
    std::ofstream(dir / "DATA" / "DAFW.BIN") << "x";
    ASSERT_NE(fs::current_path(), dir);
    platform::fs::InputFile stream;
    bool shown = false;
    EXPECT_TRUE(plotter::OpenDataFile(control, dir, stream, "DAFW.BIN", std::ios::binary, "", shown,
                                      nullptr));
    EXPECT_FALSE(shown);
}

} // namespace
