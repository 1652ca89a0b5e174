/*
 * Exercises the lookup of airport positions in files of 50-byte records, first on a single file
 * and then through the folder named by the control key PS12Dir. Each test writes its records into
 * a PS12 folder inside its own temporary directory, runs lookups and compares the results.
 * Positions come back as degrees times 100 plus minutes, with south and west negative. The folder
 * tests hand the lookup an in-memory control store, so they need no control file.
 */
#include "plotter/data/airport_lookup.h"

#include "plotter/control_store.h"
#include "plotter/geo/position.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// A 50-byte airport record: latitude degrees (8-bit) and tenths of minutes, longitude degrees
// and tenths (16-bit), the identifier at bytes 14-17.
std::string Airport(const std::string& id, int lat_deg, int lat_tenths, int lon_deg,
                    int lon_tenths) {
    std::string r(50, '\0');
    r[0] = static_cast<char>(lat_deg);
    // Low byte first, negative numbers in two's complement: -259 is 0xFEFD and is stored as FD,
    // FE.
    r[1] = static_cast<char>(lat_tenths & 0xFF);
    r[2] = static_cast<char>((lat_tenths >> 8) & 0xFF);
    r[3] = static_cast<char>(lon_deg & 0xFF);
    r[4] = static_cast<char>((lon_deg >> 8) & 0xFF);
    r[5] = static_cast<char>(lon_tenths & 0xFF);
    r[6] = static_cast<char>((lon_tenths >> 8) & 0xFF);
    for (std::size_t i = 0; i < id.size() && i < 4; ++i) r[14 + i] = id[i];
    return r;
}

struct Store : plotter::ControlStore {
    std::map<std::string, std::string> values;
    std::string CtlLookup(std::string_view key) override {
        const auto it = values.find(std::string(key));
        return it == values.end() ? "" : it->second;
    }
};

struct AirportLookupTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        // Process number and test name together keep test processes running at the same time out
        // of each other's files.
        dir = fs::temp_directory_path() /
              ("travenor_plotter_apt_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "PS12");
    }
    void TearDown() override { fs::remove_all(dir); }
    void WriteFile(const std::string& name, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before a lookup opens it.
        std::ofstream(dir / "PS12" / name, std::ios::binary) << bytes;
    }
};

TEST_F(AirportLookupTest, FindsInOneFile) {
    WriteFile("747EUR.APT", Airport("_EGL", 1, 1, 1, 1) + Airport("egll", 51, 282, 0, -27) +
                                Airport("SBGR", -23, -259, -46, -282) + "short");
    const fs::path p = dir / "PS12" / "747EUR.APT";
    double lat = 7, lon = 7;
    ASSERT_TRUE(plotter::FindAirportInFile(p, "EGLL", lat, lon)); // stored in lower case
    // 51 * 100 + 282 / 10 = 5128.2. For SBGR both parts carry the sign: -2300 - 25.9 = -2325.9.
    EXPECT_DOUBLE_EQ(lat, 5128.2);
    EXPECT_DOUBLE_EQ(lon, -2.7);
    ASSERT_TRUE(plotter::FindAirportInFile(p, "SBGR", lat, lon));
    EXPECT_DOUBLE_EQ(lat, -2325.9);
    EXPECT_DOUBLE_EQ(lon, -4628.2);
    // Reset so that the checks below can tell a failed lookup that leaves the outputs alone from
    // one that clears them.
    lat = lon = 7;
    EXPECT_FALSE(plotter::FindAirportInFile(p, "_EGL", lat, lon)); // "_" records never match
    EXPECT_FALSE(plotter::FindAirportInFile(p, "egll", lat, lon)); // the given one is as given
    EXPECT_FALSE(plotter::FindAirportInFile(dir / "none.apt", "EGLL", lat, lon));
    EXPECT_EQ(lat, 7); // untouched
    EXPECT_EQ(lon, 7);
}

TEST_F(AirportLookupTest, AtMost64001RecordsAreLookedAt) {
    std::string bytes;
    // The filler puts LAST at record 64001, the final one looked at, and PAST at 64002.
    for (int i = 0; i < 64000; ++i) bytes += Airport("XXXX", 0, 0, 0, 0);
    WriteFile("747NAM.APT", bytes + Airport("LAST", 1, 0, 1, 0) + Airport("PAST", 2, 0, 2, 0));
    double lat = 0, lon = 0;
    EXPECT_TRUE(plotter::FindAirportInFile(dir / "PS12" / "747NAM.APT", "LAST", lat, lon));
    EXPECT_FALSE(plotter::FindAirportInFile(dir / "PS12" / "747NAM.APT", "PAST", lat, lon));
}

TEST_F(AirportLookupTest, TheNorthAmericanFileFirst) {
    // KJFK is in both files at different places: 4038.0 can only come from 747NAM.APT, as this
    // record would give 5000.
    WriteFile("747EUR.APT", Airport("KJFK", 50, 0, 0, 0) + Airport("LFPG", 49, 10, 2, 330));
    WriteFile("747NAM.APT", Airport("KJFK", 40, 380, -73, -468));
    WriteFile("747spa.apt", Airport("NZAA", -37, -10, 174, 474)); // any letter case
    Store store;
    store.values["PS12Dir"] = dir.string() + "\\ps12\\";
    double lat = 0, lon = 0;
    ASSERT_TRUE(plotter::FindAirport747(store, "/", "KJFK", lat, lon));
    EXPECT_DOUBLE_EQ(lat, 4038.0);
    EXPECT_DOUBLE_EQ(lon, -7346.8);
    ASSERT_TRUE(plotter::FindAirport747(store, "/", "LFPG", lat, lon));
    EXPECT_DOUBLE_EQ(lat, 4901.0);
    ASSERT_TRUE(plotter::FindAirport747(store, "/", "NZAA", lat, lon));
    EXPECT_DOUBLE_EQ(lon, 17447.4);
    EXPECT_FALSE(plotter::FindAirport747(store, "/", "ZZZZ", lat, lon));
    // Without the final backslash the file name is appended directly and nothing is found.
    store.values["PS12Dir"] = dir.string() + "\\PS12";
    EXPECT_FALSE(plotter::FindAirport747(store, "/", "KJFK", lat, lon));
}

// A relative PS12Dir lies under the plotter's working folder, wherever the process was
// started from.
TEST_F(AirportLookupTest, ARelativeFolderLiesUnderTheWorkingFolder) {
    WriteFile("747NAM.APT", Airport("KJFK", 40, 380, -73, -468));
    // Were the two the same, a lookup relative to the process's own folder would pass as well.
    ASSERT_NE(fs::current_path(), dir);
    Store store;
    store.values["PS12Dir"] = "ps12\\";
    double lat = 0, lon = 0;
    ASSERT_TRUE(plotter::FindAirport747(store, dir, "KJFK", lat, lon));
    EXPECT_DOUBLE_EQ(lat, 4038.0);
    // The folder sought here is ps12 below PS12, which does not exist.
    EXPECT_FALSE(plotter::FindAirport747(store, dir / "PS12", "KJFK", lat, lon));
}

} // namespace
