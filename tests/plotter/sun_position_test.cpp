// The sun against published almanac facts: the instants of the equinoxes and solstices, and
// the equation of time near its two extremes.
#include <gtest/gtest.h>

#include "plotter/overlay/sun_position.h"

namespace {

using plotter::SubSolarPoint;

struct Instant {
    int year, month, day, hour, minute;
    double lat;
};

TEST(SubSolarPoint, LatitudeAtTheEquinoxesAndSolstices) {
    // Published instants (UTC) of the seasons of 2000 and 2030.
    const Instant seasons[] = {
        {2000, 3, 20, 7, 35, 0},        {2000, 6, 21, 1, 48, 23.44},   {2000, 9, 22, 17, 27, 0},
        {2000, 12, 21, 13, 37, -23.44}, {2030, 3, 20, 13, 51, 0},      {2030, 6, 21, 6, 31, 23.44},
        {2030, 9, 22, 23, 27, 0},       {2030, 12, 21, 20, 9, -23.44},
    };
    for (const Instant& i : seasons) {
        const plotter::SubSolar s = SubSolarPoint(i.year, i.month, i.day, i.hour, i.minute, 0);
        EXPECT_NEAR(s.lat, i.lat, 0.02) << i.year << "-" << i.month << "-" << i.day;
    }
}

TEST(SubSolarPoint, LongitudeAtNoonFollowsTheEquationOfTime) {
    // At 12:00 UTC the sun stands a quarter of a degree east of Greenwich for every minute by
    // which it runs slow: about 14.2 minutes slow on 11 February, 16.4 fast on 3 November.
    struct Day {
        int year, month, day;
        double minutes;
    };
    const Day days[] = {
        {2000, 2, 11, -14.23}, {2000, 11, 3, 16.43}, {2026, 2, 11, -14.22}, {2026, 11, 3, 16.44}};
    for (const Day& d : days) {
        const plotter::SubSolar s = SubSolarPoint(d.year, d.month, d.day, 12, 0, 0);
        EXPECT_NEAR(s.lon, -d.minutes / 4, 0.05) << d.year << "-" << d.month << "-" << d.day;
    }
}

TEST(SubSolarPoint, TheSunMovesWestAQuarterDegreeAMinute) {
    const plotter::SubSolar a = SubSolarPoint(2026, 12, 16, 15, 0, 0);
    const plotter::SubSolar b = SubSolarPoint(2026, 12, 16, 16, 0, 0);
    double change = a.lon - b.lon;
    if (change < 0) change += 360;
    EXPECT_NEAR(change, 15.0, 0.01);
    EXPECT_GE(a.lon, -180);
    EXPECT_LE(a.lon, 180);
    EXPECT_NEAR(a.lat, -23.3, 0.1); // five days before the December solstice
}

TEST(Sexagesimal, RoundsTheSecondsToATenthWithoutCarry) {
    EXPECT_NEAR(plotter::Sexagesimal(10.5), 10.5, 1e-12);
    // 1 degree 59 minutes 59.97 seconds: the seconds round to 60.0 and stay there.
    EXPECT_NEAR(plotter::Sexagesimal(1 + 59 / 60.0 + 59.97 / 3600), 2.0, 1e-12);
    EXPECT_NEAR(plotter::Sexagesimal(-(3 + 20.04 / 3600)), -(3 + 20.0 / 3600), 1e-12);
}

TEST(DayNumber1900, CountsFromTheEphemerisEpoch) {
    EXPECT_DOUBLE_EQ(plotter::DayNumber1900(1900, 1, 0.5), 0);
    EXPECT_DOUBLE_EQ(plotter::DayNumber1900(2000, 1, 1.5), 36525);  // J2000.0
    EXPECT_DOUBLE_EQ(plotter::DayNumber1900(1999, 9, 29), 36430.5); // 94.5 days before it
    EXPECT_DOUBLE_EQ(plotter::DayNumber1900(2026, 1, 0), 46020.5);  // 31 December 2025, 0h
}

} // namespace
