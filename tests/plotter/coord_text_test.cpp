#include "plotter/geo/coord_text.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using plotter::OutOfRangeCoordinate;

TEST(ParseCoordinate, LettersSignsAndLimits) {
    struct Case {
        const char* text;
        double lat;
        double lon;
    };
    const Case cases[] = {
        {"S4530.5", -4530.5, 0}, // S is no longitude letter
        {"9000", 9000, 9000},
        {"N9001", OutOfRangeCoordinate, 0},
        {"S9001", OutOfRangeCoordinate, 0},
        {"-100", -100, -100},    // no letter: the number keeps its sign
        {"-9500", -9500, -9500}, // only above the limit is out of range
        {"W18000", 0, -18000},
        {"E18000.01", 0, OutOfRangeCoordinate},
        {"18001", OutOfRangeCoordinate, OutOfRangeCoordinate},
        {"n4530", 0, 0},
        // The letter behind the number, when none stands in front.
        {"4530S", -4530, 4530},
        {"03000W", 3000, -3000},
        {"4530N/", 4530, 4530},
        {"N4530S", 4530, 0},
        {"9001S", OutOfRangeCoordinate, 9001},
        {"NAN", 0, 0},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plotter::ParseLatitude(c.text), c.lat) << c.text;
        EXPECT_EQ(plotter::ParseLongitude(c.text), c.lon) << c.text;
    }
}

TEST(FormatCoordinate, RoundsAndCarriesTheMinutes) {
    EXPECT_EQ(plotter::FormatLatitude(5030.5), "N5030.50");
    EXPECT_EQ(plotter::FormatLatitude(-12.25), "S0012.25");
    EXPECT_EQ(plotter::FormatLatitude(0), "N0000.00");
    EXPECT_EQ(plotter::FormatLatitude(4959.996), "N5000.00");
    EXPECT_EQ(plotter::FormatLatitude(-8959.999), "S9000.00");
    EXPECT_EQ(plotter::FormatLatitude(959.995), "N1000.00");
    EXPECT_EQ(plotter::FormatLatitude(5559.994), "N5559.99");
    EXPECT_EQ(plotter::FormatLatitude(19999.9), "N19999.90");
    EXPECT_EQ(plotter::FormatLongitude(-3005), "W03005.00");
    EXPECT_EQ(plotter::FormatLongitude(-959.999), "W01000.00");
    EXPECT_EQ(plotter::FormatLongitude(-17959.999), "W18000.00");
    EXPECT_EQ(plotter::FormatLongitude(9959.999), "E10000.00");
    EXPECT_EQ(plotter::FormatLongitude(14512.25), "E14512.25");
    // Values returned by value: the first result stays.
    const std::string first = plotter::FormatLatitude(100);
    plotter::FormatLatitude(200);
    EXPECT_EQ(first, "N0100.00");
}

TEST(FixMinuteRollover, MendsInPlace) {
    struct Case {
        const char* text;
        const char* mended;
        int point;
    };
    const Case cases[] = {
        {"N4960.00", "N5000.00", 5},
        {"W17960.00", "W18000.00", 6},
        {"E99960.00", "E00000.00", 6}, // the carry runs over three degree digits at most
        {"60.00", "00.00", 2},         // no degree digit to carry into
        {"N5959.00", "N5959.00", 5},
        {"N5560", "N5560", -1}, // no decimal point
        {"6.00", "6.00", 1},
        {"X960.0", "X000.0", 4}, // the carry stops at a character that is not a digit
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(plotter::FixMinuteRollover(text), c.point) << c.text;
        EXPECT_EQ(text, c.mended) << c.text;
    }
}

} // namespace
