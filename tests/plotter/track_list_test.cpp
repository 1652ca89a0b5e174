#include "plotter/data/track_list.h"

#include "plotter/control_store.h"
#include "plotter/data/dat_file.h"
#include "plotter/data/data_file_open.h"
#include "plotter/data/fix_lookup.h"
#include "plotter/data/track_cleaning.h"
#include "tests/plotter/dat_writer.h"

#include <filesystem>
#include <fstream>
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
        for (const char* name : {"PRAWN", "TIR",   "AAA",   "BBB",   "CCC",   "DDD",   "KALNA",
                                 "ADNAP", "CHIPY", "ONEIL", "NIKLL", "DOGAL", "JANJO", "MALOT",
                                 "LOMSI", "ALLRY", "LIMRI", "JOOPY", "SOMAX", "LEPKI", "SMOLT"})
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
    const std::string& Slot(const std::string& name) { return tracks.Route(name); }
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
        EXPECT_EQ(Slot(std::string(1, static_cast<char>(c.line[0] & ~0x20))), c.stored) << c.line;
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
    EXPECT_EQ(Slot("A"), "55/20 5630/30 57/40 58/50");
    EXPECT_EQ(Slot("B"), "57/40 58/50");
    EXPECT_EQ(Slot("E"), "KALNA 5430/20 5430/50 ADNAP");
    EXPECT_EQ(Slot("F"), "53/20 54/30 55/50");
    EXPECT_EQ(Slot("G"), "");
    // A position split by a blank is read as the one point it writes.
    EXPECT_EQ(Slot("H"), "AAA 5530N04000W BBB CCC");
    EXPECT_EQ(Slot("K"), "AAA 5530N04000W BBB");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "TRACK POINTS NOT FOUND::B: 55/20 5660/30\nE: 5430/3X 5430/40\n"
                        "F: 5390/30 54/40\nG: 5430/3X 5390/30 5360/40");
    boxes.clear();
    Read("A 55/20 5630/30 57/40 58/50\n");
    EXPECT_TRUE(boxes.empty());
    // A later line of the letter that is lost whole leaves the earlier track, unnamed.
    Read("A AAA BBB\nA 5430/3X 5390/30\n");
    EXPECT_EQ(Slot("A"), "AAA BBB");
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
        EXPECT_EQ(Slot(std::string(1, c.line[0])), c.stored) << c.line;
        double lat = 0, lon = 0;
        ASSERT_TRUE(plotter::FindFix(dat, c.point, lat, lon, 5000, -3500)) << c.point;
        EXPECT_EQ(lat, c.lat) << c.point;
        EXPECT_EQ(lon, c.lon) << c.point;
        EXPECT_EQ(reading.Unresolved(std::string(1, c.line[0])), "") << c.line;
    }
}

// A track of names the data lacks is a track where the message holds its tracks (after a
// header, or followed by its levels line): named as lost whole. A letter line elsewhere is not.
TEST_F(TrackTest, ATrackOfUnknownNamesIsNamed) {
    Read("(NAT-1/1 TRACKS FLS 310/390 INCLUSIVE\nDEC 16/1130Z TO DEC 16/1900Z\n"
         "H XXXXX YYYYY ZZZZZ\nEAST LVLS NIL\nK AAA BBB\nREMARKS.\nL QQQQQ RRRRR\n"
         "END OF PART ONE OF ONE PART)\nM SSSSS TTTTT\nWEST LVLS 310 320\n"
         "N UUUUU VVVVV\nEUR RTS WEST NIL\n");
    EXPECT_EQ(Slot("H"), "");
    EXPECT_EQ(Slot("K"), "AAA BBB");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "TRACK POINTS NOT FOUND::H: XXXXX YYYYY ZZZZZ\nM: SSSSS TTTTT");
    // A TDM track is a track whatever its points.
    boxes.clear();
    Read("(TDM TRK 1 261216120001 2612161900 2612170800 XXXXX YYYYY RTS/KSFO)\n");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "TRACK POINTS NOT FOUND::TDM TRK 1: XXXXX YYYYY");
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
    EXPECT_EQ(Slot("TDM TRK 1"), "KALNA ADNAP CHIPY");
    EXPECT_EQ(Slot("TDM TRK 2"), "ONEIL NIKLL");
    EXPECT_EQ(Slot("TDM TRK A"), "35N150E 38N160E 41N170E 43N180E 44N170W 45N160W");
    EXPECT_EQ(Slot("TDM TRK 3"), "AAA BBB"); // closed by its bracket
    EXPECT_EQ(Slot("TDM TRK 4"), "");        // one point before the next track began: named
    EXPECT_EQ(Slot("TDM TRK 5"), "DDD PRAWN");
    EXPECT_EQ(Slot("FLEX TRACK 6"), "42N150E 45N160E 47N170E 48N180E");
    EXPECT_EQ(Slot("FLEX TRACK 7"), "KALNA ADNAP");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "TRACK POINTS NOT FOUND::TDM TRK 4: CCC");
    Read("EASTBOUND PACOTS TRACKS TRACK 1.  FLEX ROUTE : 42N150E 45N160E\n"
         "47N170E 48N180E JAPAN ROUTE : ONION\n");
    EXPECT_EQ(Slot("FLEX TRACK 1"), "42N150E 45N160E 47N170E 48N180E");
}

// A track lost whole is named with the points it could not find, not with its good ones.
TEST_F(TrackTest, ATrackLostWholeNamesOnlyWhatWasNotFound) {
    struct Case {
        const char* message;
        const char* box;
    };
    const Case cases[] = {
        {"(NAT-1/1 TRACKS FLS 310/390 INCLUSIVE\nDEC 16/1130Z TO DEC 16/1900Z\n"
         "C 45/30 5560/20 45/40\nEAST LVLS NIL\n",
         "C: 5560/20"},
        // Drawn from 59N160W on: the names it is drawn without.
        {"C JOWEN LOHNE ARCAL 59N160W 58N170W\nEAST LVLS NIL\n", "C: JOWEN LOHNE ARCAL"},
        {"C JOWEN LOHNE ARCAL 59N160W\nEAST LVLS NIL\n", "C: JOWEN LOHNE ARCAL"},
        {"(TDM TRK 3 261216120001 XXXXX 40N160E YYYYY 42N170E)\n", "TDM TRK 3: XXXXX YYYYY"},
        {"(TDM TRK 3 261216120001 40N160E 91N170E 42N180E)\n", "TDM TRK 3: 91N170E"},
        {"EASTBOUND PACOTS TRACKS TRACK 15. FLEX ROUTE : 40N160E 4260N170E 44N180E JAPAN "
         "ROUTE : OTR5\n",
         "FLEX TRACK 15: 4260N170E"},
        // One point before the next track began: nothing was missing, the track is named.
        {"(TDM TRK 4 261216120001 CCC\n(TDM TRK 5 261216120001 DDD PRAWN)\n", "TDM TRK 4: CCC"},
    };
    for (const Case& c : cases) {
        boxes.clear();
        Read(c.message);
        ASSERT_EQ(boxes.size(), 1u) << c.message;
        EXPECT_EQ(boxes[0], std::string("TRACK POINTS NOT FOUND::") + c.box) << c.message;
    }
}

// Our own messages in the services' form: every track under its own name and group, the
// validity lines as published, and one box naming by track what could not be found.
TEST_F(TrackTest, MessagesOfTheServicesForm) {
    struct Track {
        const char* name;
        bool eastbound;
        const char* route;
    };
    struct Case {
        const char* file;
        int kind;
        std::vector<Track> tracks;
        const char* west_validity;
        const char* east_validity;
        const char* box; // "" for none
    };
    const Case cases[] = {
        {"20160210NAT.html",
         plotter::NatTrackMessage,
         {{"A", false, "DOGAL 54/20 54/30 54/40 54/50 JANJO"},
          {"B", false, "MALOT 53/20 53/30 52/40 52/50 LOMSI"},
          {"Z", true, "ALLRY 51/50 52/40 52/30 52/20 LIMRI"},
          {"Y", true, "JOOPY 49/50 50/40 50/30 50/20 SOMAX"}},
         "FEB 10/1130Z TO FEB 10/1900Z",
         "FEB 11/0100Z TO FEB 11/0800Z",
         ""},
        {"20161231NAT.html",
         plotter::NatTrackMessage,
         {{"A", false, "DOGAL 54/20 54/30 54/40 54/50 JANJO"},
          {"B", false, "MALOT 53/20 53/30 52/40 52/50 LOMSI"},
          {"Z", true, "ALLRY 51/50 52/40 52/30 52/20 LIMRI"},
          {"Y", true, "JOOPY 49/50 50/40 50/30 50/20 SOMAX"}},
         "DEC 31/1130Z TO DEC 31/1900Z",
         "JAN 01/0100Z TO JAN 01/0800Z",
         ""},
        {"20160210PACOTS.TXT",
         plotter::PacotsTrackMessage,
         {{"TDM TRK A", false, "LEPKI 40N160E 43N170E 45N180E 46N170W 46N160W 45N150W ONEIL"},
          {"TDM TRK 8", true, "ONEIL 42N150W 44N160W 45N170W 45N180E 44N170E LEPKI"},
          {"TDM TRK 14", true, "ONEIL 38N150W 40N160W 41N170W 41N180E 40N170E 37N160E LEPKI"},
          {"FLEX TRACK 1", true, "LEPKI 40N160E 42N170E 46N170W"},
          {"FLEX TRACK 14", true, "LEPKI 39N160E 42N170E 44N180E 45N170W 44N160W"},
          {"FLEX TRACK 21", true, "SMOLT 37N160E 40N170E 42N180E 43N170W 42N160W"}},
         "",
         "",
         "TDM TRK 8: QQQQQ 41N160E\nTDM TRK 9: 4060N170W\nFLEX TRACK 1: XXXXX 45N180E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        boxes.clear();
        std::ifstream in(fs::path(TRAVENOR_SOURCE_DIR) / "tests/fixtures/tracks" / c.file,
                         std::ios::binary);
        // As the plotter's file command hands it over: no CR before a line feed.
        std::string text, line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            text += line + '\n';
        }
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(Read(text, fs::path(c.file).extension().string().c_str()), c.kind);
        ASSERT_EQ(tracks.routes.size(), c.tracks.size());
        for (std::size_t i = 0; i < c.tracks.size(); ++i) {
            EXPECT_EQ(tracks.routes[i].name, c.tracks[i].name);
            EXPECT_EQ(tracks.routes[i].eastbound, c.tracks[i].eastbound) << c.tracks[i].name;
            EXPECT_EQ(tracks.routes[i].route, c.tracks[i].route) << c.tracks[i].name;
        }
        EXPECT_EQ(tracks.westValidity, c.west_validity);
        EXPECT_EQ(tracks.eastValidity, c.east_validity);
        if (!*c.box) {
            EXPECT_TRUE(boxes.empty()) << boxes.front();
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], std::string("TRACK POINTS NOT FOUND::") + c.box);
    }
}

TEST_F(TrackTest, LaterLineOfOneLetterWinsAndReportNeedsDebug) {
    reading.debug = true;
    EXPECT_EQ(Read("A AAA BBB\nA CCC QQQQ DDD R580 PRAWN\nA XXXX YYYY\n"), 0);
    EXPECT_EQ(Slot("A"), "DDD PRAWN");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "FIXES ??: QQQQ R580=IGNORE");
}

TEST_F(TrackTest, TdmTracks) {
    struct Case {
        const char* text;
        const char* name; // "" when it names no track
        bool eastbound;
        const char* points;
    };
    const Case cases[] = {
        {"10 261215190001 261216080000 KALNA 40N160E ADNAP RTS/KSFO", "TDM TRK 10", true,
         "   KALNA 40N160E ADNAP"},
        {"P 2612151900 KALNA", "TDM TRK P", false, "  KALNA"},
        {"A AMDT REPLACE A12/34 KALNA", "TDM TRK A", false, "    KALNA"},
        {"14 KALNA ADNAP", "TDM TRK 14", true, " KALNA ADNAP"},
        {"21 KALNA", "TDM TRK 21", true, " KALNA"},
        {"AB", "", false, ""},
        {"A 123"
         "456 KALNA",
         "TDM TRK A", false, "  KALNA"},
        {"3 12345x6789012", "TDM TRK 3", true, " 12345x"}, // runs of six or more only
        {"ABCD KALNA ADNAP", "", false, ""},               // no identifier of one to three
        {"a KALNA ADNAP", "", false, ""},
        {"KALNA", "", false, ""},
    };
    for (const Case& c : cases) {
        const auto t = plotter::CleanTdmTrack(c.text);
        ASSERT_EQ(t.has_value(), *c.name != 0) << c.text;
        if (!t) continue;
        EXPECT_EQ(t->name, c.name) << c.text;
        EXPECT_EQ(t->eastbound, c.eastbound) << c.text;
        EXPECT_EQ(t->points, c.points) << c.text;
    }
    EXPECT_EQ(Read("(TDM TRK 10 261215190001 261216080000\nZZZZ\n"
                   "(TDM TRK 10 261215190001 261216080000 KALNA ADNAP RTS/KSFO\n"
                   "TDM TRK P 261215190001 KALNA CHIPY\n"
                   "FF TDM TRK A 261215190001 ONEIL NIKLL\n"),
              2);
    EXPECT_EQ(Slot("TDM TRK 10"), "KALNA ADNAP");
    EXPECT_EQ(Slot("TDM TRK P"), "KALNA CHIPY");
    EXPECT_EQ(Slot("TDM TRK A"), "ONEIL NIKLL");
    EXPECT_EQ(Slot("P"), "");
    EXPECT_EQ(Slot("W"), "");
}

TEST_F(TrackTest, FlexTracks) {
    std::string rest = "EASTBOUND PACOTS TRACKS TRACK 1.  FLEX ROUTE : KALNA ADNAP JAPAN ROUTE : "
                       "X TRACK 2. FLEX ROUTE : CHIPY ONEIL JAPAN ROUTE : Y TRACK 14. FLEX ROUTE : "
                       "AAA BBB RCTP/VHHH ROUTE : Z TRACK 21. FLEX RTE : CCC DDD JAPAN RTE : W "
                       "TRACK 22. FLEX ROUTE : KALNA CHIPY";
    struct Flex {
        const char* name;
        const char* points;
    };
    const Flex expected[] = {
        {"FLEX TRACK 1", "KALNA ADNAP"},  {"FLEX TRACK 2", "CHIPY ONEIL"},
        {"FLEX TRACK 14", "AAA BBB"},     // ended by another heading than JAPAN's
        {"FLEX TRACK 21", "CCC DDD"},     // the short labels beside the long ones
        {"FLEX TRACK 22", "KALNA CHIPY"}, // the last one runs to the end of the text
    };
    plotter::PacificTrack track;
    for (const Flex& f : expected) {
        ASSERT_TRUE(plotter::NextFlexTrack(rest, track)) << f.name;
        EXPECT_EQ(track.name, f.name);
        EXPECT_EQ(track.points, f.points) << f.name;
        EXPECT_TRUE(track.eastbound) << f.name;
    }
    EXPECT_FALSE(plotter::NextFlexTrack(rest, track));
    EXPECT_EQ(rest, "");
    // A track ends at the next one's label when no heading stands between them.
    std::string unheaded = "TRACK 2. FLEX RTE : AAA BBB TRACK 3. FLEX ROUTE : CCC DDD JAPAN RTE : ";
    ASSERT_TRUE(plotter::NextFlexTrack(unheaded, track));
    EXPECT_EQ(track.name, "FLEX TRACK 2");
    EXPECT_EQ(track.points, "AAA BBB ");
    ASSERT_TRUE(plotter::NextFlexTrack(unheaded, track));
    EXPECT_EQ(track.points, "CCC DDD");
    std::string none = "TRACK 3: FLEX ROUTE : KALNA ADNAP";
    EXPECT_FALSE(plotter::NextFlexTrack(none, track));
    EXPECT_EQ(none, "");
    // A flex track and a TDM track of one number are two tracks.
    EXPECT_EQ(Read("(TDM TRK 1 261215190001 261216080000 ONEIL NIKLL RTS/KSFO)\n"
                   "EASTBOUND PACOTS TRACKS TRACK 1. FLEX ROUTE : KALNA ADNAP JAPAN ROUTE : X "
                   "TRACK 2. FLEX ROUTE : CHIPY ONEIL NIKLL\n"),
              2);
    EXPECT_EQ(Slot("TDM TRK 1"), "ONEIL NIKLL");
    EXPECT_EQ(Slot("FLEX TRACK 1"), "KALNA ADNAP");
    EXPECT_EQ(Slot("FLEX TRACK 2"), "CHIPY ONEIL NIKLL");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(TrackTest, WebPageReading) {
    // A tag inside a line splits it; &nbsp; is removed, joining the letter to its first point.
    EXPECT_EQ(Read("<html><p>A AAA BBB</p>\r\n<p>B&nbsp;CCC DDD<br>C CCC<b>x</b> DDD\n"
                   "<p\nD AAA BBB>E AAA BBB\n",
                   ".html"),
              0);
    EXPECT_EQ(Slot("A"), "AAA BBB");
    EXPECT_EQ(Slot("B"), ""); // BCCC DDD: not a track line
    EXPECT_EQ(Slot("C"), "");
    EXPECT_EQ(Slot("D"), ""); // inside the unclosed tag until its line ends
    EXPECT_EQ(Slot("E"), "AAA BBB");
    // As plain text the tags stay in the line.
    Read("A AAA BBB<br> CCC\n", ".TXT");
    EXPECT_EQ(Slot("A"), "");
    Read("A AAA BBB<br> CCC\n", ".Htm");
    EXPECT_EQ(Slot("A"), "AAA BBB");
}

TEST_F(TrackTest, ShortAndLongLines) {
    EXPECT_EQ(Read("A AA\n"), 0);
    EXPECT_EQ(Slot("A"), "");
    // A 4-character line never takes a header's place.
    Read("TRACKS FLS 310/390\nABCD\nDEC 15/1130Z\n");
    EXPECT_EQ(tracks.westValidity, "DEC 15/1130Z");
    // Cut at 1500 characters: the point beyond the cut is lost.
    std::string line = "A AAA";
    line.resize(1500 - 4, ' ');
    line += "BBB CCC";
    Read(line + "\n");
    EXPECT_EQ(Slot("A"), "AAA BBB");
}

TEST_F(TrackTest, NatMessageWithPrefixes) {
    EXPECT_EQ(Read("NAT-A AAA BBB\nNAT B CCC DDD\n"), 1);
    EXPECT_EQ(Slot("A"), "AAA BBB");
    EXPECT_EQ(Slot("B"), "CCC DDD");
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
