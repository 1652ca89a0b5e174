#include "plotter/data/fix_lookup.h"

#include "plotter/data/dat_file.h"
#include "plotter/geo/position.h"
#include "tests/plotter/dat_writer.h"

#include <filesystem>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace dat_test;
using plotter::FindFix;
using plotter::InvalidCoordinate;

struct FixLookupTest : ::testing::Test {
    fs::path dir;
    plotter::DatReader dat;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("travenor_plotter_fix_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        DatFile f;
        f.add(0, Fix("ALPHA", 0, 5000, -2000));
        f.add(0, Fix("ALPHA", 4, -3000, 15000));
        f.add(0, Fix("ALPHA", 1, -5000, 2000)); // as far from 0/0 as the first
        f.add(0, Fix("ABC", 2, 1234, 5678));
        f.add(0, Fix("XYZ  ", 3, 1, 1));       // padded with blanks
        f.add(0, Fix("LONG5", 9, 4000, 4000)); // a kind of no layer
        Write(dir / "ortelia.dat", f.build()); // any letter case
        dat.working_folder = [this] { return std::optional<std::string>(dir.string()); };
        dat.SetDataFilePath("ORTELIA.DAT");
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(FixLookupTest, WrittenForms) {
    struct Case {
        const char* text;
        bool found;
        double lat, lon;
    };
    const double X = InvalidCoordinate;
    const Case cases[] = {
        {"55/30", true, 5500, -3000},
        {"55/130", true, 5500, -13000},
        {"AB/CD", true, 0, 0}, // the slash form has no digit test
        {"5530N", true, 5500, -3000},
        {"55N30", true, 5500, -13000},
        {"5530E", true, 5500, 3000},
        {"5530S", true, -5500, 3000},
        {"5530W", true, -5500, -3000},
        {"55N030W", true, 5500, -3000},
        {"00S180E", true, 0, 18000},
        {"91N030W", false, X, X},
        {"55N181E", false, X, X},
        {"5530N03000W", true, 5530, -3000},
        // The positions of the track messages.
        {"5530/20", true, 5530, -2000},
        {"5530/130", true, 5530, -13000},
        {"5530N/02000W", true, 5530, -2000},
        {"5530N/02000E", true, 5530, 2000},
        {"5530S/02000W", true, -5530, -2000},
        {"55N/020W", true, 5500, -2000},
        {"5530N02015W", true, 5530, -2015},
        {"5530.5N/02000.5W", true, 5530.5, -2000.5},
        {"5560/20", false, X, X},
        {"5530S14530E", true, -5530, 14530},
        {"N5530.5/W03000.0", true, 5530.5, -3000},
        {"S1200.00/E14500", true, -1200, 14500},
        {"N9500/W03000", false, X, X}, // out of range: no position, not 99999.9
        {"N5500/W18100.0", false, X, X},
        {"", false, X, X},
        {"5530n", false, X, X},
    };
    for (const Case& c : cases) {
        double lat = 1, lon = 1;
        EXPECT_EQ(FindFix(dat, c.text, lat, lon, 0, 0), c.found) << c.text;
        EXPECT_EQ(lat, c.lat) << c.text;
        EXPECT_EQ(lon, c.lon) << c.text;
    }
}

TEST_F(FixLookupTest, NearestOfOneName) {
    double lat = 0, lon = 0;
    ASSERT_TRUE(FindFix(dat, "ALPHA", lat, lon, 5100, -2100));
    EXPECT_EQ(lat, 5000);
    EXPECT_EQ(lon, -2000);
    ASSERT_TRUE(FindFix(dat, "ALPHA", lat, lon, -3100, 15100));
    EXPECT_EQ(lat, -3000);
    EXPECT_EQ(lon, 15000);
    // 5000/-2000 and -5000/2000 lie equally far from 0/0: the earlier in the file wins.
    ASSERT_TRUE(FindFix(dat, "ALPHA", lat, lon, 0, 0));
    EXPECT_EQ(lat, 5000);
}

TEST_F(FixLookupTest, NamesMatchExactly) {
    double lat = 0, lon = 0;
    EXPECT_FALSE(FindFix(dat, "alpha", lat, lon, 0, 0));
    EXPECT_EQ(lat, InvalidCoordinate);
    EXPECT_TRUE(FindFix(dat, "ABC", lat, lon, 0, 0)); // padded with NUL bytes
    EXPECT_EQ(lat, 1234);
    EXPECT_FALSE(FindFix(dat, "XYZ", lat, lon, 0, 0)); // padded with blanks
    EXPECT_TRUE(FindFix(dat, "XYZ  ", lat, lon, 0, 0));
    EXPECT_TRUE(FindFix(dat, "LONG5", lat, lon, 0, 0));
    EXPECT_FALSE(FindFix(dat, "LONG55", lat, lon, 0, 0));
    EXPECT_FALSE(FindFix(dat, std::string("ABC\0", 4), lat, lon, 0, 0));
}

TEST(FixLookup, WithoutTheFileNothingIsFound) {
    plotter::DatReader dat;
    dat.working_folder = [] { return std::optional<std::string>("/nonexistent/travenor"); };
    dat.SetDataFilePath("ORTELIA.DAT");
    double lat = 0, lon = 0;
    EXPECT_FALSE(FindFix(dat, "ALPHA", lat, lon, 0, 0));
    EXPECT_EQ(lat, InvalidCoordinate);
    EXPECT_TRUE(FindFix(dat, "55/30", lat, lon, 0, 0));
}

TEST(ParseLatLongPair, DrawingCommandPairs) {
    struct Case {
        const char* text;
        bool result;
        double lat, lon;
    };
    const Case cases[] = {
        {"5530", false, 0, 0},
        {"55/30", true, 5500, -3000},
        {"55/130", true, 55, 130}, // read as ddmm.mm, unlike FindFix
        {"N5530.50/W03000.25", true, 5530.5, -3000.25},
        {"N9500/E1000", true, 99999.9, 1000},
        {"ab/cd", true, 0, 0},
        {"/", true, 0, 0},
    };
    for (const Case& c : cases) {
        double lat = 7, lon = 7;
        EXPECT_EQ(plotter::ParseLatLongPair(c.text, lat, lon), c.result) << c.text;
        EXPECT_EQ(lat, c.lat) << c.text;
        EXPECT_EQ(lon, c.lon) << c.text;
    }
}

TEST(ParseLatLong, FormsAndTheirTests) {
    double lat = 0, lon = 0;
    EXPECT_TRUE(plotter::IsDegreePairText("55/30"));
    EXPECT_FALSE(plotter::IsDegreePairText("55/130"));
    EXPECT_FALSE(plotter::IsDegreePairText("5A/30"));
    EXPECT_TRUE(plotter::IsHemisphereLetter('W'));
    EXPECT_FALSE(plotter::IsHemisphereLetter('w'));
    EXPECT_FALSE(plotter::ParseShortLatLong("5530X", lat, lon));
    EXPECT_EQ(lat, InvalidCoordinate); // the outputs start invalid
    EXPECT_TRUE(plotter::ParseLatLong7("90N180W", lat, lon));
    EXPECT_EQ(lat, 9000);
    EXPECT_EQ(lon, -18000);
    EXPECT_FALSE(plotter::ParseLatLong7("55E030N", lat, lon));
    EXPECT_TRUE(plotter::ParseLatLong11("9999N99999E", lat, lon)); // no range test
    EXPECT_EQ(lat, 9999);
    EXPECT_EQ(lon, 99999);
    EXPECT_FALSE(plotter::ParseLatLong11("5530N0300AW", lat, lon));
    EXPECT_EQ(lon, InvalidCoordinate);
}

} // namespace
