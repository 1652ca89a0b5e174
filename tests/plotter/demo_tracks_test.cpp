// The demo installation's own track messages for the plotter, read against the demo
// waypoints: every track of each message is stored whole, with TIREE as TIR and the ignored
// airway left out.
#include "plotter/data/dat_file.h"
#include "plotter/data/track_list.h"
#include "plotter/geo/angles.h"
#include "tests/plotter/dat_writer.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Each test gets its own data file, reader and track list. dat and tracks stand before reading
// because reading is initialised from them, and members are built in the order they are declared.
// Read passes on only reading, yet the tests find the results in tracks, so reading works on this
// very list.
struct DemoTracks : ::testing::Test {
    fs::path dir;
    plotter::DatReader dat;
    plotter::TrackList tracks;
    plotter::TrackReading reading{dat, tracks, false, {}};

    void SetUp() override {
        // The process id keeps two runs of the tests at the same time out of each other's folder.
        dir = fs::temp_directory_path() /
              ("travenor_plotter_demo_tracks_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        dat_test::DatFile f;
        std::ifstream csv(fs::path(TRAVENOR_SOURCE_DIR) / "demo/navdata/waypoints.csv");
        std::string line;
        while (std::getline(csv, line)) {
            std::istringstream row(line);
            // A row with fewer than seven fields leaves the last strings empty, which the test on
            // field[6] below relies on.
            std::string field[7];
            for (std::string& x : field) std::getline(row, x, ',');
            // Besides comments, this drops the heading and short or blank rows, so that std::stod
            // does not get a heading or an empty longitude, on which it would throw.
            if (line[0] == '#' || field[0] == "ident" || field[6].empty()) continue;
            // The CSV holds decimal degrees, the data file degrees and minutes run together:
            // 45.5083 degrees becomes 4530.5. Fix cuts a name to five characters.
            f.add(0, dat_test::Fix(field[0], 0, plotter::DegreesToDdmm(std::stod(field[5])),
                                   plotter::DegreesToDdmm(std::stod(field[6]))));
        }
        // 56 degrees 29.5 minutes north, 6 degrees 52.6 minutes west; west is negative. Track B of
        // the NAT message needs this name.
        f.add(0, dat_test::Fix("TIR", 2, 5629.5, -652.6));
        dat_test::Write(dir / "ORTELIA.DAT", f.build());
        dat.working_folder = [this] { return std::optional<std::string>(dir.string()); };
        dat.SetDataFilePath("ORTELIA.DAT");
    }
    void TearDown() override { fs::remove_all(dir); }

    // Returns the kind of message recognised; the routes themselves land in tracks.
    int Read(const char* name) {
        const std::string file = std::string(TRAVENOR_SOURCE_DIR) + "/demo/tracks/plotter/" + name;
        std::ifstream in(file); // text mode: the reader never sees the CR of a line end
        std::stringstream text;
        for (std::string l; std::getline(in, l);) {
            // On Linux text mode leaves the CR in place, so it is taken off here. std::getline has
            // already removed the newline, which the next line puts back.
            if (!l.empty() && l.back() == '\r') l.pop_back();
            text << l << '\n';
        }
        const std::string ext = fs::path(name).extension().string();
        return plotter::ReadTrackMessage(reading, text, ext);
    }
};

// Both files go through the same list without a reset between them, so the count of five also
// shows that the second message does not add to the first.
TEST_F(DemoTracks, NatMessagePlainAndPage) {
    for (const char* name : {"20261216NAT.TXT", "20261216NATPAGE.HTM"}) {
        ASSERT_EQ(Read(name), plotter::NatTrackMessage) << name;
        EXPECT_EQ(tracks.Route("A"), "GOMUP 59/20 60/30 60/40 60/50 RIKAL") << name;
        EXPECT_EQ(tracks.Route("B"), "TIR PIKIL 58/20 59/30 59/40 59/50 DORYY") << name;
        EXPECT_EQ(tracks.Route("C"), "RESNO 56/20 57/30 57/40 57/50 NEEKO") << name;
        EXPECT_EQ(tracks.Route("Z"), "PELTU 53/50 54/40 54/30 54/20 DOGAL") << name;
        EXPECT_EQ(tracks.Route("Y"), "KODIK 52/50 53/40 53/30 53/20 MALOT") << name;
        EXPECT_EQ(tracks.westHeader, "WESTBOUND TRACKS FLS 310/390 INCLUSIVE") << name;
        EXPECT_EQ(tracks.westValidity, "DEC 16/1130Z TO DEC 16/1900Z") << name;
        EXPECT_EQ(tracks.eastValidity, "DEC 17/0100Z TO DEC 17/0800Z") << name;
        EXPECT_EQ(tracks.routes.size(), 5u) << name;
    }
}

TEST_F(DemoTracks, PacotsMessage) {
    ASSERT_EQ(Read("20261216PACOTS.TXT"), plotter::PacotsTrackMessage);
    EXPECT_EQ(tracks.Route("TDM TRK A"), "35N150E 38N160E 41N170E 43N180E 44N170W");
    EXPECT_EQ(tracks.Route("TDM TRK 10"), "33N150E 36N160E 39N170E 41N180E 42N170W");
    EXPECT_EQ(tracks.Route("TDM TRK 11"), "31N150E 34N160E 37N170E 39N180E 40N170W");
    EXPECT_EQ(tracks.Route("FLEX TRACK 1"), "42N150E 45N160E 47N170E 48N180E 48N170W 47N160W");
    EXPECT_EQ(tracks.Route("FLEX TRACK 2"), "40N150E 43N160E 45N170E 46N180E 46N170W 45N160W");
    EXPECT_EQ(tracks.Route("FLEX TRACK 3"), "38N150E 41N160E 43N170E 44N180E 44N170W 43N160W");
    // Each under its own name, the lettered track westbound and the numbered ones eastbound.
    std::vector<std::string> names;
    // Putting the direction before the name lets one comparison check order, names and directions
    // together.
    for (const plotter::TrackRoute& t : tracks.routes)
        names.push_back((t.eastbound ? "E " : "W ") + t.name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"W TDM TRK A", "E TDM TRK 10", "E TDM TRK 11",
                                        "E FLEX TRACK 1", "E FLEX TRACK 2", "E FLEX TRACK 3"}));
}

} // namespace
