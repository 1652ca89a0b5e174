/*
 * Checks great-circle navigation against results that can be worked out by hand, and its routines
 * against each other. Positions are packed as degrees times 100 plus minutes, north and east
 * positive, so 5030 is 50 degrees 30 minutes north. Courses are plain degrees, and one degree of
 * arc counts 60.11 distance units. GreatCircle turns two points into a course and distance;
 * DestinationPoint goes the other way, so one test feeds its result back into GreatCircle.
 */
#include "plotter/geo/sphere.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using plotter::GreatCircle;

TEST(GreatCircle, FromThePoles) {
    double course = 0, distance = 0;
    // A pole has no compass direction of its own, so the course comes from the other point's
    // longitude, negated at the north pole and kept at the south. The distance is 40 degrees of
    // latitude: 40 * 60.11 = 2404.4.
    GreatCircle(9000, 0, 5000, -3000, course, distance);
    EXPECT_NEAR(course, 30, 1e-12);
    EXPECT_NEAR(distance, 2404.4, 1e-9);
    GreatCircle(9000, 0, 5000, 3000, course, distance);
    EXPECT_NEAR(course, -30, 1e-12); // the other longitude turned, not brought into 0..360
    GreatCircle(-9000, 0, -5000, 3000, course, distance);
    EXPECT_NEAR(course, 30, 1e-12);
    EXPECT_NEAR(distance, 2404.4, 1e-9);
}

TEST(GreatCircle, CompassCoursesAndEqualPoints) {
    struct Case {
        double lat1, lon1, lat2, lon2, course, distance;
    };
    const Case cases[] = {
        {0, 0, 0, 100, 90, 60.11},         {0, 0, 0, -100, 270, 60.11},
        {0, 0, 100, 0, 0, 60.11},          {0, 0, -100, 0, 180, 60.11},
        {5030, -1000, 5030, -1000, 0, 0},  {0, 17930, 0, -17930, 90, 60.11}, // over the date line
        {0, 0, 0, 18000, 90, 180 * 60.11}, // antipodes: half the circumference
    };
    for (const Case& c : cases) {
        // Starting at -1 makes the equal-points case, which expects 0 and 0, fail if the outputs
        // are left unwritten.
        double course = -1, distance = -1;
        GreatCircle(c.lat1, c.lon1, c.lat2, c.lon2, course, distance);
        EXPECT_NEAR(course, c.course, 1e-9) << c.lat2 << " " << c.lon2;
        EXPECT_NEAR(distance, c.distance, 1e-9) << c.lat2 << " " << c.lon2;
        EXPECT_GE(course, 0);
        EXPECT_LT(course, 360);
    }
}

TEST(GreatCircle, NearlyAntipodalStaysFinite) {
    // The point at -lat on the opposite meridian is the antipode, where rounding can push a cosine
    // just past 1 in size and an arc cosine would give NaN.
    const double lats[] = {0, 1e-9, 4530, -2000};
    for (double lat : lats) {
        double course = 0, distance = 0;
        GreatCircle(lat, 0, -lat, 18000, course, distance);
        EXPECT_TRUE(std::isfinite(course)) << lat;
        EXPECT_NEAR(distance, 180 * 60.11, 1e-6) << lat;
        EXPECT_NEAR(plotter::GreatCircleDistance(lat, 0, -lat, 18000), 180 * 60.11, 1e-6);
    }
}

TEST(GreatCircleDistance, MatchesGreatCircle) {
    const double pairs[][4] = {{5030, -1000, 4038.4, -7346.7}, {-3354, 15112, 3500, 13946}};
    for (const auto& p : pairs) {
        double course = 0, distance = 0;
        GreatCircle(p[0], p[1], p[2], p[3], course, distance);
        EXPECT_NEAR(plotter::GreatCircleDistance(p[0], p[1], p[2], p[3]), distance, 1e-8);
    }
    // Equal points must give exactly 0, with no rounding residue.
    EXPECT_EQ(plotter::GreatCircleDistance(1234, 5678, 1234, 5678), 0);
}

TEST(DestinationPoint, CrossesTheDateLine) {
    double lat = 0, lon = 0, final_course = 0;
    plotter::DestinationPoint(0, 17900, 90, 120, lat, lon, final_course);
    EXPECT_NEAR(lat, 0, 1e-9);
    // 179 + 1.9963 = 180.9963 degrees, which wraps to -179.0037; 0.0037 degrees is 0.22 minutes,
    // hence -17900.22.
    EXPECT_NEAR(lon, -17900.22, 0.01); // 1.9963 degrees east of 179E
    EXPECT_NEAR(final_course, 90, 1e-9);
}

TEST(DestinationPoint, FinalCourseIsNeverZero) {
    double lat = 0, lon = 0, final_course = 0;
    plotter::DestinationPoint(0, 0, 0, 601.1, lat, lon, final_course);
    EXPECT_NEAR(lat, 1000, 1e-6);
    EXPECT_NEAR(lon, 0, 1e-9);
    // Due north is reported here as exactly 360, whereas GreatCircle gives 0 for the same
    // direction.
    EXPECT_EQ(final_course, 360);
    plotter::DestinationPointGeodesic(0, 0, 0, 601.1, lat, lon, final_course);
    EXPECT_NEAR(lat, 1000, 1e-6);
    EXPECT_EQ(final_course, 360);
    plotter::DestinationPoint(0, 0, 180, 601.1, lat, lon, final_course);
    EXPECT_NEAR(lat, -1000, 1e-6);
    EXPECT_NEAR(final_course, 180, 1e-9);
}

TEST(DestinationPoint, ReturnsAlongTheCircle) {
    double lat = 0, lon = 0, final_course = 0;
    plotter::DestinationPoint(5030, -1000, 287, 2500, lat, lon, final_course);
    double course = 0, distance = 0;
    GreatCircle(5030, -1000, lat, lon, course, distance);
    EXPECT_NEAR(course, 287, 1e-6);
    EXPECT_NEAR(distance, 2500, 1e-5);
    EXPECT_GT(final_course, 0);
    EXPECT_LE(final_course, 360);
    // On the ellipsoid the course back differs a little from the sphere's.
    double lat_g = 0, lon_g = 0, final_g = 0;
    plotter::DestinationPointGeodesic(5030, -1000, 287, 2500, lat_g, lon_g, final_g);
    // Exact equality: both variants must land on the identical point, and only the final course
    // may differ.
    EXPECT_EQ(lat_g, lat);
    EXPECT_EQ(lon_g, lon);
    EXPECT_NEAR(final_g, final_course, 0.5);
}

TEST(NormalizeAzimuth, IntoZeroTo360) {
    EXPECT_EQ(plotter::NormalizeAzimuth(-30), 330);
    // Both ends of the range are kept: whole turns taken off a large value stop at 360, those
    // added to a negative one stop at 0.
    EXPECT_EQ(plotter::NormalizeAzimuth(720), 360);
    EXPECT_EQ(plotter::NormalizeAzimuth(0), 0);
    EXPECT_EQ(plotter::NormalizeAzimuth(360), 360);
    EXPECT_EQ(plotter::NormalizeAzimuth(-720), 0);
    EXPECT_EQ(plotter::NormalizeAzimuth(1090), 10);
    // Far out, steps of 360 no longer change the value: still brought into range at once.
    const double far = plotter::NormalizeAzimuth(1e300);
    EXPECT_GE(far, 0);
    EXPECT_LE(far, 360);
    EXPECT_TRUE(std::isinf(plotter::NormalizeAzimuth(INFINITY)));
}

// Where the tangent is positive (first quadrant, and the third below -pi/2) a rounding that
// comes out negative is turned; elsewhere the tangent passes unchanged.
TEST(TanSignChecked, NeverNegativeWhereTheTangentIsPositive) {
    for (double x = 1e-9; x < 1.5707963267948966; x += 0.013)
        EXPECT_GE(plotter::TanSignChecked(x), 0);
    for (double x = -3.141592653589793 + 1e-9; x < -1.5707963267948966; x += 0.013)
        EXPECT_GE(plotter::TanSignChecked(x), 0);
    EXPECT_EQ(plotter::TanSignChecked(-0.5), std::tan(-0.5));
    EXPECT_EQ(plotter::TanSignChecked(2.0), std::tan(2.0));
    // The double next to -pi has a tangent of only about 6e-16, where a tiny rounding error could
    // flip the sign.
    EXPECT_GE(plotter::TanSignChecked(std::nextafter(-3.141592653589793, 0.0)), 0);
}

} // namespace
