/*
 * Airport files written into a temporary PS13 folder are searched by GetRunwayCoords and drawn by
 * DrawAirportRunways. The fixture points the settings at that folder, Write fills it and Get asks
 * for one runway by airport, number and side. The tests pin down which file wins, how a runway
 * number follows from the true heading and the variation, and what a missing runway, a missing
 * airport or a damaged position leads to. Message boxes pile up in the host during a test, so
 * later checks look at the last one.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/test_host.h"
#include "plotter/chart/chart_numbers.h"
#include "plotter/geo/sphere.h"
#include "plotter/ps1/runways.h"
#include "tests/plotter/chart_fixture.h"
#include "tests/plotter/ps1_files.h"

namespace {

using ps1_test::Apt;
using ps1_test::Pos;

struct Ps1Runways : chart_test::ChartTest {
    ui::TestHost host;
    void SetUp() override {
        ChartTest::SetUp();
        ctx.working = dir;
        // The setting is relative to the working folder and uses backslashes, while Write builds
        // the same folder with the host system's separators.
        store.values["PS13Dir"] = "PS1\\PS13\\";
    }
    void Write(const char* file, const std::string& bytes) {
        ps1_test::WriteBytes(dir / "PS1" / "PS13" / file, bytes);
    }
    // Side 0 asks for a runway without a side. Sides 1 and 3 change places when the runway is
    // named from its other end, and 2 stays 2.
    bool Get(const char* airport, int number, int side, plotter::RunwayInfo& rw) {
        return plotter::GetRunwayCoords(ctx, host, {airport, number, side}, rw);
    }
};

TEST_F(Ps1Runways, FirstFileInOrderHoldsTheAirport) {
    Apt eur;
    eur.true_heading = 270;
    Apt later = eur;
    // The second file holds the same ident at 10 degrees north, so latitude 5128 proves that
    // 747EUR.APT was used.
    later.pos = Pos(10, 0, 10, 0);
    Write("747EUR.APT", eur.bytes());
    Write("747SAM.APT", later.bytes());
    plotter::RunwayInfo rw;
    ASSERT_TRUE(Get("EGLL", 27, 0, rw));
    EXPECT_DOUBLE_EQ(rw.pos.lat, 5128);
    EXPECT_DOUBLE_EQ(rw.elevation, 83);
}

// The elevation field of a real file holds an airport below sea level as a signed number.
TEST_F(Ps1Runways, ElevationsBelowSeaLevel) {
    // The list includes both ends of the signed 16-bit range. Read as unsigned, -11 would come out
    // as 65525.
    for (const int feet : {83, 0, -11, -1, 32767, -32768}) {
        Apt a;
        a.elevation = feet;
        Write("747EUR.APT", a.bytes());
        plotter::RunwayInfo rw;
        ASSERT_TRUE(Get("EGLL", 27, 0, rw)) << feet;
        EXPECT_DOUBLE_EQ(rw.elevation, feet);
    }
}

TEST_F(Ps1Runways, MissingRunwayBeforeTheNextAirportAndAtTheEnd) {
    Apt a;
    a.true_heading = 90;
    Apt next;
    next.ident = "EGKK";
    Write("747NAM.APT", a.bytes() + next.bytes());
    plotter::RunwayInfo rw;
    // Runway 33 is not in the file, but another airport's record follows. The lookup then succeeds
    // with the airport's position and a heading of 33 * 10.
    ASSERT_TRUE(Get("EGLL", 33, 0, rw));
    EXPECT_DOUBLE_EQ(rw.heading, 330);
    EXPECT_DOUBLE_EQ(rw.pos.lat, 5128);
    EXPECT_TRUE(host.boxes().empty());

    // EGKK is the last record, so the search for its runway runs into the end of the file and
    // fails.
    EXPECT_FALSE(Get("EGKK", 33, 0, rw));
    ASSERT_EQ(host.boxes().size(), 1u);
    EXPECT_EQ(host.boxes()[0].text, "UNEXPECTED END OF FILE");
    EXPECT_EQ(host.boxes()[0].title, "GET RWY COORDS:");

    EXPECT_FALSE(Get("LFPG", 27, 0, rw));
    EXPECT_EQ(host.boxes().back().title, "CAN'T FIND:");
    EXPECT_EQ(host.boxes().back().text, "PATH: PS1\\PS13\\\nAPT:  LFPG\nFILE: 0");
    // rw still held a good position from the first lookup, so this shows that a failed one
    // overwrites it.
    EXPECT_EQ(rw.pos.lat, plotter::InvalidCoordinate);
}

// Runway numbers from the magnetic heading (true + variation truncated) and the side flags.
TEST_F(Ps1Runways, NumbersSidesAndDirections) {
    // heading is compared only where found is true; otherwise the number times ten is expected.
    struct Case {
        int true_heading;
        unsigned char f23, f25;
        int wanted, side;
        bool found;
        double heading;
    };
    // At 0 variation (south of 65S the variation is taken as 0).
    const Case cases[] = {
        {264, 0, 0, 26, 0, true, 264},    {264, 0, 0, 8, 0, true, 84},
        {3, 0, 0, 18, 0, true, 183},      {3, 0, 0, 36, 0, false, 0},
        {90, 0x80, 0x80, 9, 2, true, 90}, {90, 0x80, 0x80, 27, 2, true, 270},
        {90, 0x80, 0, 9, 1, true, 90},    {90, 0x80, 0, 27, 3, true, 270},
        {90, 0x80, 0, 27, 1, false, 0},   {95, 0x40, 0, 9, 0, true, 95},
        {85, 0, 0x40, 9, 0, true, 85},
    };
    // True 264 gives 26, and 084 from the other end gives 8. True 3 answers to 18 with heading 183
    // but not to 36.
    for (const Case& c : cases) {
        Apt a;
        a.pos = Pos(-70, 0, 0, 0);
        a.true_heading = c.true_heading;
        a.f23 = c.f23;
        a.f25 = c.f25;
        // A following airport makes an unmatched runway fall back to number times ten instead of
        // failing at the end of the file.
        Apt next;
        next.ident = "NEXT";
        Write("747NAM.APT", a.bytes() + next.bytes());
        plotter::RunwayInfo rw;
        ASSERT_TRUE(Get("EGLL", c.wanted, c.side, rw));
        if (c.found)
            EXPECT_DOUBLE_EQ(rw.heading, c.heading) << c.true_heading << " " << c.wanted;
        else
            EXPECT_DOUBLE_EQ(rw.heading, c.wanted * 10) << c.true_heading << " " << c.wanted;
    }
}

TEST_F(Ps1Runways, WestVariationOfMinus37IsTruncated) {
    // Where the variation is -3.7 (east), true 267 is magnetic 264: runway 26 and, the other
    // way, 08 with heading 84. Found by searching the model along a meridian.
    double lat = 0, lon = 0;
    bool found = false;
    for (int tenths = -1800; tenths < 1800 && !found; ++tenths) {
        const double v = plotter::MagVarInRange(4000, tenths * 10.0);
        // In this band cutting and rounding differ: -3.7 is cut to -3, so 267 becomes 264, while
        // rounding to -4 would give 263.
        if (v > -3.75 && v < -3.65) {
            lat = 4000;
            lon = tenths * 10.0;
            found = true;
        }
    }
    ASSERT_TRUE(found);
    Apt a;
    // The last argument is in tenths of a minute. fmod keeps the sign, so -1230 gives -12 and
    // -300.
    a.pos = Pos(40, 0, static_cast<int>(lon / 100), static_cast<int>(std::fmod(lon, 100) * 10));
    a.true_heading = 267;
    Write("747NAM.APT", a.bytes());
    plotter::RunwayInfo rw;
    ASSERT_TRUE(Get("EGLL", 8, 0, rw));
    EXPECT_DOUBLE_EQ(rw.heading, 84);
    ASSERT_TRUE(Get("EGLL", 26, 0, rw));
    EXPECT_DOUBLE_EQ(rw.heading, 264);
    (void)lat;
}

// A damaged record's impossible position is reported, never handed on as the runway.
TEST_F(Ps1Runways, DamagedPositionIsNoRunway) {
    Apt a;
    a.pos = Pos(50, 0, 400, 0); // longitude 40000
    a.true_heading = 90;
    Apt next;
    next.ident = "EGKK";
    Write("747EUR.APT", a.bytes() + next.bytes());
    // 9 and 27 match the record's heading and 33 does not, so the fallback for a missing runway
    // must refuse the bad position too.
    for (int number : {9, 27, 33}) {
        plotter::RunwayInfo rw;
        EXPECT_FALSE(Get("EGLL", number, 0, rw)) << number;
        EXPECT_EQ(host.boxes().back().text, "BAD LAT/LNG IN FILE AT APT:  EGLL");
        EXPECT_EQ(host.boxes().back().title, "GET RWY COORDS:");
    }
}

TEST_F(Ps1Runways, RunwaysDrawnHalfTheirLengthEachSideAndDamagedOnesLeftOut) {
    Apt a;
    a.pos = Pos(50, 0, -30, 0);
    a.true_heading = 90;
    a.length = 10000;
    Apt damaged;
    // The ident "_" marks a further runway of the airport above it. The damaged one is passed over
    // and the one after it is still drawn, hence two lines.
    damaged.ident = "_";
    damaged.pos = Pos(50, 0, 400, 0); // longitude 40000
    Apt further;
    further.ident = "_";
    further.pos = Pos(50, 0, -30, 0);
    further.true_heading = 0;
    Write("747EUR.APT", a.bytes() + damaged.bytes() + further.bytes());
    ASSERT_TRUE(plotter::DrawAirportRunways(ctx, dc, host, true, "EGLL"));
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pen.color, ui::RGB(0, 255, 0));
    // 10,000 ft: 0.82 NM to each side of the centre.
    double lat1 = 0, lon1 = 0, lat2 = 0, lon2 = 0, back = 0;
    EXPECT_NEAR(10000 * 0.5 * plotter::NmPerFoot, 0.82, 0.005);
    plotter::DestinationPoint(5000, -3000, 90, 0.82, lat1, lon1, back);
    plotter::DestinationPoint(5000, -3000, 270, 0.82, lat2, lon2, back);
    EXPECT_TRUE(HasLine(lat1, lon1, lat2, lon2));
    EXPECT_FALSE(plotter::DrawAirportRunways(ctx, dc, host, true, "KJFK"));
    EXPECT_EQ(host.boxes().back().title, "AIRPORT NOT IN DATABASE:");
    EXPECT_EQ(host.boxes().back().text, "KJFK");
}

} // namespace
