// The written positions of the track messages, as both the route builder and the plotter read
// them.
#include "shared/geo/track_position.h"

#include <gtest/gtest.h>

namespace {

TEST(TrackPosition, EveryWrittenFormAndItsLimits) {
    struct Case {
        const char* word;
        bool read;
        double lat, lon; // signed ddmm, dddmm
    };
    // The slash form with bare digits has no hemisphere letters and means north and west, so
    // "55/20" gives 5500 and -2000. Minutes are packed behind the degrees: 5530 is 55 degrees 30
    // minutes, not 55.3. The limits themselves are valid, 9000N and 18000E, and one minute more is
    // refused, as are 60 minutes.
    const Case cases[] = {
        {"55/20", true, 5500, -2000},
        {"55/130", true, 5500, -13000},
        {"5530/20", true, 5530, -2000},
        {"5530/130", true, 5530, -13000},
        {"55N020W", true, 5500, -2000},
        {"55N/020W", true, 5500, -2000},
        {"5530N02000W", true, 5530, -2000},
        {"5530N/02000W", true, 5530, -2000},
        {"5530S14530E", true, -5530, 14530},
        {"0000N18000E", true, 0, 18000},
        {"9000N00000W", true, 9000, 0},
        // Out of range, or no such form.
        {"9001N00000W", false, 0, 0},
        {"5560N02000W", false, 0, 0},
        {"5530N02060W", false, 0, 0},
        {"5530N18001W", false, 0, 0},
        {"5530N0200W", false, 0, 0},
        {"5530W02000N", false, 0, 0},
        {"5530N", false, 0, 0},
        {"55N30", false, 0, 0},
        {"5530N 02000W", false, 0, 0},
        {"553/20", false, 0, 0},
        {"5530/2000", false, 0, 0},
        {"AB/CD", false, 0, 0},
        {"MALOT", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto p = shared::Read_Track_Position(c.word);
        ASSERT_EQ(p.has_value(), c.read) << c.word;
        if (!p) continue;
        EXPECT_DOUBLE_EQ(p->lat_ddmm(), c.lat) << c.word;
        EXPECT_DOUBLE_EQ(p->lon_ddmm(), c.lon) << c.word;
    }
    // 30 minutes are half a degree and 15 a quarter, so the packed form and the decimal degrees
    // differ: -2015 against -20.25.
    const auto half = shared::Read_Track_Position("5530N02015W");
    ASSERT_TRUE(half);
    EXPECT_DOUBLE_EQ(half->lat(), 55.5);
    EXPECT_DOUBLE_EQ(half->lon(), -20.25);
    EXPECT_FALSE(half->whole_degrees());
}

TEST(TrackPosition, HalvesSplitByABlankMakeOneWord) {
    // Both halves must have the same precision, degrees only or degrees with minutes, and latitude
    // comes first.
    EXPECT_EQ(shared::Join_Position_Halves("5530N", "04000W"), "5530N04000W");
    EXPECT_EQ(shared::Join_Position_Halves("55N", "040W"), "55N040W");
    EXPECT_EQ(shared::Join_Position_Halves("5530S", "14000E"), "5530S14000E");
    // Refused pairs: mixed precision, swapped order, a name, 60 minutes, and halves that already
    // hold a slash. Only the first element spells out std::pair; it fixes the type for the braces
    // that follow.
    for (const auto& [lat, lon] : {std::pair{"5530N", "040W"},
                                   {"55N", "04000W"},
                                   {"04000W", "5530N"},
                                   {"5530N", "MALOT"},
                                   {"5560N", "04000W"},
                                   {"5530N/", "04000W"},
                                   {"55/30", "40"}})
        EXPECT_FALSE(shared::Join_Position_Halves(lat, lon)) << lat << " " << lon;
}

} // namespace
