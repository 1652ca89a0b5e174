/*
 * Drives the coordinate formatters and the great-circle functions with position text in fixed
 * columns: 8 for latitude, 9 for longitude and 5 for variation, a minus taking the first column of
 * its field. block() joins one position for the formatters, while pair() prints two, 44
 * characters, for GC_Calc. GC_Rad, ArcCos and the conversions take numbers instead. Expected
 * values rest on a pi of 3.14159, so a more exact constant would fail several tests.
 */
#include "shared/geo/coords.h"
#include "shared/geo/great_circle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

namespace {

// A 22-character position block from its fields (signs as "0" or "-").
std::string block(const char* lat, const char* lon, const char* var) {
    std::string b = std::string(lat) + lon + var;
    // EXPECT and not ASSERT: the fatal form needs a function that returns void.
    EXPECT_EQ(b.size(), 22u);
    return b;
}

TEST(KordStr, SignsDegreesMinutesAndVariation) {
    struct Case {
        std::string block;
        std::string want;
    };
    // 0.23456 degree is 14.07 minutes, shown as 14.1. Minutes that round up to 60.0 stay so, with
    // no carry into the degrees: 0.99917 is 59.9502 and gives 60.0, while 0.99916 gives 59.9. The
    // literals break after \xB0 because a hex escape would take the digits behind it as well.
    const Case cases[] = {
        {block("-3330000", "-15123456", "-0125"), "33\xB0"
                                                  "18.0S 151\xB0"
                                                  "14.1W -012.5"},
        {block("03330000", "015123456", "00125"), "33\xB0"
                                                  "18.0N 151\xB0"
                                                  "14.1E +012.5"},
        {block("00099917", "000099916", "00000"), "00\xB0"
                                                  "60.0N 000\xB0"
                                                  "59.9E +000.0"},
        {block("05100000", "000050000", "-0003"), "51\xB0"
                                                  "00.0N 000\xB0"
                                                  "30.0E -000.3"},
    };
    for (const auto& c : cases) {
        const std::string got = shared::Kord_Str(c.block);
        EXPECT_EQ(got, c.want) << c.block;
        EXPECT_EQ(got.size(), 25u);
    }
}

TEST(KordStr, ShortBlockKeepsTheTemplate) {
    EXPECT_EQ(shared::Kord_Str(""), "  \xB0"
                                    "00.0N    \xB0"
                                    "00.0E +000.0");
}

// A position pair from two latitude/longitude values in 1/100000 degree.
std::string pair(long lat1, long lon1, long lat2, long lon2) {
    char buf[64];
    // The width includes the minus: -45000 in nine columns is -00045000.
    std::snprintf(buf, sizeof buf, "%08ld%09ld00000%08ld%09ld00000", lat1, lon1, lat2, lon2);
    return buf;
}

TEST(GCCalc, Distances) {
    struct Case {
        std::string pair;
        double nm;
    };
    // The numbers fit 10813.32 NM for half a circle less an offset of 0.005: 10813.32 / 180 is
    // 60.074, which gives 60.069 for one degree. The last case goes 0.00015 degree beyond 180 to
    // make up for the short pi constant.
    const Case cases[] = {
        {pair(0, 0, 100000, 0), 60.069},                 // one degree of latitude
        {pair(5130000, -45000, 5130000, -45000), 0},     // same place
        {pair(0, 0, 0, 18000000), 10813.315},            // 180 degrees of longitude
        {pair(0, 0, 0, 9000000), 5406.655},              // a quarter
        {pair(5000000, 800000, 5000001, 800000), 0},     // 0.0006 NM apart: never below 0
        {pair(5000000, 800000, 5000100, 800000), 0.055}, // 0.06 NM less the offset
        // Antipodal as the formula sees them (x is exactly -1): half the circumference.
        {pair(5247500, 0, -5247500, 18000015), 10813.32},
    };
    for (const auto& c : cases) EXPECT_NEAR(shared::GC_Calc(c.pair), c.nm, 0.001) << c.pair;
}

TEST(GCCalc, EqualTextsGiveZeroWhateverTheVariation) {
    std::string p = pair(4000000, 1000000, 4000000, 1000000);
    // Offsets 17 and 39 start the two variation fields: 8 + 9, then 22 more.
    p.replace(17, 5, "-0123");
    p.replace(39, 5, "00456");
    EXPECT_EQ(shared::GC_Calc(p), 0);
}

TEST(GCCalc, OnePlaceWrittenTwoWaysGivesZero) {
    // A zero latitude with sign "-" differs as text but is the same place.
    const std::string p = "-0000000"
                          "000000000"
                          "00000"
                          "00000000"
                          "000000000"
                          "00000";
    EXPECT_EQ(shared::GC_Calc(p), 0);
}

TEST(GCCalc, BlankColumnsReadAsZeroDegrees) {
    const std::string p = std::string(22, ' ') + "00100000" + "000000000" + "00000";
    EXPECT_NEAR(shared::GC_Calc(p), 60.069, 0.0005);
}

TEST(GCCalc, TruncatesToAThousandth) {
    const double d = shared::GC_Calc(pair(0, 0, 100000, 0));
    EXPECT_DOUBLE_EQ(d, std::floor(d * 1000) / 1000);
    EXPECT_LT(d, 60.0695);
    EXPECT_GE(d, 60.069);
}

TEST(GCRad, CoursesEastAndWest) {
    double angle = -1, course = -1;
    // Takes latitude and longitude of the start, then of the end, in radians. One degree makes
    // exactly 60 here, against 60.069 from GC_Calc, so the two results do not mix.
    const double nm = shared::GC_Rad(0, 0, 0, shared::Deg2Rad(1), angle, course);
    EXPECT_NEAR(angle, 0.0174533, 1e-7);
    EXPECT_DOUBLE_EQ(course, 2 * std::atan(1.0));
    EXPECT_EQ(nm, 60);

    shared::GC_Rad(0, 0, 0, -shared::Deg2Rad(1), angle, course);
    // Western courses are taken from 6.28318, twice the pi constant, and not from an exact 2 pi.
    EXPECT_DOUBLE_EQ(course, 6.28318 - 2 * std::atan(1.0));

    shared::GC_Rad(0, 0, shared::Deg2Rad(1), 0, angle, course); // due north
    EXPECT_NEAR(course, 0, 1e-6);
    shared::GC_Rad(shared::Deg2Rad(1), 0, 0, 0, angle, course); // due south
    EXPECT_NEAR(course, shared::kPi, 1e-6);
}

TEST(GCRad, EqualPointsLeaveTheCourse) {
    // Equal points have no course, so the caller's 1.25 stays: set course before the call.
    double angle = -1, course = 1.25;
    EXPECT_EQ(shared::GC_Rad(0.5, 0.2, 0.5, 0.2, angle, course), 0);
    EXPECT_EQ(angle, 0);
    EXPECT_EQ(course, 1.25);
}

TEST(ArcCos, ClampedEnds) {
    struct Case {
        double x, want;
    };
    // Beyond 1 or -1 the root would be of a negative number, so the ends are fixed. Between them
    // the angle is 2 * atan(sqrt((1 - x) / (1 + x))), and a negative x gives 3.14159 less the
    // angle of -x.
    const Case cases[] = {{1, 0},
                          {1.5, 0},
                          {-1, 3.14159},
                          {-7, 3.14159},
                          {0, 2 * std::atan(1.0)},
                          {0.5, 2 * std::atan(std::sqrt(0.5 / 1.5))},
                          {-0.5, 3.14159 - 2 * std::atan(std::sqrt(0.5 / 1.5))}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(shared::ArcCos(c.x), c.want) << c.x;
}

TEST(Conversions, UseThePiConstant) {
    EXPECT_DOUBLE_EQ(shared::Deg2Rad(180), 3.14159);
    EXPECT_DOUBLE_EQ(shared::Rad2Deg(3.14159), 180);
    EXPECT_DOUBLE_EQ(shared::Rad2Deg(shared::Deg2Rad(37.5)), 37.5);
    EXPECT_DOUBLE_EQ(shared::kHalfPi, 1.570795);
}

} // namespace

TEST(FSGpsKord, HemispheresDegreesAndMinutes) {
    struct Case {
        std::string block;
        const char *lat, *lon;
    };
    // 0.285 degree is 17.10 minutes. Degrees lose their leading zeros, minutes keep two decimals,
    // and missing or blank text counts as zero.
    const Case cases[] = {
        {block("05128500", "-00027000", "00000"), "N51* 17.10'", "W0* 16.20'"},
        {block("-5199999", "000599999", "00000"), "S51* 59.99'", "E5* 59.99'"},
        {block("00500000", "017800000", "-0123"), "N5* 0.00'", "E178* 0.00'"},
        {block("-3350000", "-07099983", "00000"), "S33* 30.00'", "W70* 59.99'"},
        // 0.99992 degree rounds to 60.00 minutes: capped.
        {block("04099992", "000000001", "00000"), "N40* 59.99'", "E0* 0.00'"},
        {std::string(22, ' '), "N0* 0.00'", "E0* 0.00'"},
        {"", "N0* 0.00'", "E0* 0.00'"},
    };
    for (const auto& c : cases) {
        const shared::Gps_Position p = shared::FSGps_Kord(c.block);
        EXPECT_EQ(p.lat, c.lat) << c.block;
        EXPECT_EQ(p.lon, c.lon) << c.block;
    }
}

TEST(GpsMinutes, FractionTimesThreeFifthsOfAThousandthCappedBelowSixty) {
    // Five digits times 0.0006 give minutes: 47500 makes 28.50, and 00009 makes 0.0054, hence
    // 0.01. 99992 makes 59.9952, which would round to 60.00 and is held at 59.99.
    const std::pair<const char*, const char*> cases[] = {
        {"47500", "28.50"}, {"45000", "27.00"}, {"00000", "0.00"},  {"", "0.00"},
        {"     ", "0.00"},  {"99983", "59.99"}, {"99982", "59.99"}, // 59.9892 and 59.9898
        {"99980", "59.99"}, {"99965", "59.98"}, {"99992", "59.99"}, // 59.995 never 60.00
        {"99999", "59.99"}, {"00001", "0.00"},  {"00009", "0.01"},
    };
    for (const auto& [fraction, minutes] : cases)
        EXPECT_EQ(shared::Gps_Minutes(fraction), minutes) << fraction;
}
