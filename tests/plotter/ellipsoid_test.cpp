#include "plotter/geo/ellipsoid.h"

#include "plotter/geo/angles.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using plotter::GeodesicInverse;

// The plotter's own factors back from nautical miles (6076.115 ft) to metres.
double Metres(double nm) {
    return nm / 0.00016457884684539383 / 3.280839895013123;
}

TEST(GeodesicInverse, WorkedPairs) {
    struct Case {
        double lat1, lon1, lat2, lon2, course, distance, reverse;
    };
    const Case cases[] = {
        {0, 0, 0, 100, 90.00, 60.11, 270.00},
        {4038.40, -7346.70, 5128.60, -27.70, 51.37, 2999.08, 287.97},
        {5000, 0, 5000, 1000, 86.17, 386.84, 273.83},
        {9000, 0, 5000, 0, 180.00, 2408.81, 360.00}, // due north back: 360, never 0
    };
    for (const Case& c : cases) {
        double course = -1, distance = -1, reverse = -1;
        GeodesicInverse(c.lat1, c.lon1, c.lat2, c.lon2, course, distance, reverse);
        EXPECT_NEAR(course, c.course, 0.005) << c.lat2 << " " << c.lon2;
        EXPECT_NEAR(distance, c.distance, 0.005) << c.lat2 << " " << c.lon2;
        EXPECT_NEAR(reverse, c.reverse, 0.005) << c.lat2 << " " << c.lon2;
    }
}

TEST(GeodesicInverse, EqualPointsAndPoleOverrides) {
    double course = -1, distance = -1, reverse = -1;
    GeodesicInverse(5030, -1000, 5030, -1000, course, distance, reverse);
    EXPECT_EQ(course, 0);
    EXPECT_EQ(distance, 0);
    EXPECT_EQ(reverse, 0);
    const double others[][2] = {{5000, 0}, {-3000, 12000}, {0, -17959}, {8959, 4500}};
    for (const auto& o : others) {
        GeodesicInverse(9000, 1234, o[0], o[1], course, distance, reverse);
        EXPECT_EQ(course, 180);
        GeodesicInverse(-9000, 1234, o[0], o[1], course, distance, reverse);
        EXPECT_EQ(course, 360);
        GeodesicInverse(o[0], o[1], -9000, 0, course, distance, reverse);
        EXPECT_EQ(reverse, 360);
        GeodesicInverse(o[0], o[1], 9000, 0, course, distance, reverse);
        EXPECT_EQ(reverse, 180);
    }
}

// Two latitudes one unit of the last place apart are one point on the auxiliary sphere: the
// azimuth's sine would be 0/0.
TEST(GeodesicInverse, CoincidingOnTheAuxiliarySphereStaysFinite) {
    const double lat1 = 399.71000000000009;
    const double lat2 = std::nextafter(lat1, 1e9);
    double course = -1, distance = -1, reverse = -1;
    GeodesicInverse(lat1, 0, lat2, 0, course, distance, reverse);
    EXPECT_TRUE(std::isfinite(course));
    EXPECT_TRUE(std::isfinite(reverse));
    EXPECT_TRUE(std::isfinite(distance));
    EXPECT_LT(distance, 1e-9);
}

struct Reference {
    std::string kind;
    double lat1, lon1, lat2, lon2;
    double azi1, azi2, metres, arc;
};

std::vector<Reference> ReadReference() {
    std::ifstream in(TRAVENOR_SOURCE_DIR "/tests/fixtures/plotter/geodesic_grs80.txt");
    std::vector<Reference> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        Reference r;
        s >> r.kind >> r.lat1 >> r.lon1 >> r.lat2 >> r.lon2 >> r.azi1 >> r.azi2 >> r.metres >>
            r.arc;
        if (s) rows.push_back(r);
    }
    return rows;
}

// Difference of two azimuths in degrees, taken around the circle.
double AngleError(double a, double b) {
    double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360 - d);
}

// Against GeographicLib's geodesics on GRS 80: every pair of 170 degrees of arc or less within
// 0.1 mm, courses within 1e-8 degrees on lines of 10 km or more and within 1 mm of sideways
// displacement on every line.
TEST(GeodesicInverse, AgreesWithTheOutsideReference) {
    const std::vector<Reference> rows = ReadReference();
    ASSERT_EQ(rows.size(), 360u);
    double worst_mm = 0, worst_course = 0, worst_course_mm = 0, worst_reverse = 0;
    int bounded = 0, antipodal = 0, hundred_rounds = 0;
    for (const Reference& r : rows) {
        double course = 0, distance = 0, reverse = 0;
        int rounds = 0;
        GeodesicInverse(r.lat1, r.lon1, r.lat2, r.lon2, course, distance, reverse, &rounds);
        const std::string where = r.kind + " " + std::to_string(r.lat1) + " " +
                                  std::to_string(r.lon1) + " " + std::to_string(r.lat2) + " " +
                                  std::to_string(r.lon2);
        ASSERT_TRUE(std::isfinite(course) && std::isfinite(distance) && std::isfinite(reverse))
            << where;
        EXPECT_GE(rounds, 1);
        EXPECT_LE(rounds, 100);
        if (r.kind == "antipodal") {
            ++antipodal;
            if (rounds == 100) ++hundred_rounds;
        }
        if (r.arc > 170) continue;
        ++bounded;
        const double mm = std::fabs(Metres(distance) - r.metres) * 1000;
        const double e1 = AngleError(course, r.azi1);
        const double e2 = AngleError(reverse, r.azi2 + 180);
        const double sideways = std::max(e1, e2) * 3.141592653589793 / 180 * r.metres * 1000;
        EXPECT_LE(mm, 0.1) << where;
        EXPECT_LE(sideways, 1.0) << where;
        if (r.metres >= 10000) {
            EXPECT_LE(e1, 1e-8) << where;
            EXPECT_LE(e2, 1e-8) << where;
            worst_course = std::max({worst_course, e1});
            worst_reverse = std::max(worst_reverse, e2);
        }
        worst_mm = std::max(worst_mm, mm);
        worst_course_mm = std::max(worst_course_mm, sideways);
    }
    EXPECT_GE(bounded, 290);
    EXPECT_EQ(antipodal, 60);
    std::cout << "pairs bounded " << bounded << ", largest differences: distance " << worst_mm
              << " mm, course " << worst_course << " deg, reverse " << worst_reverse
              << " deg (lines of 10 km or more), sideways " << worst_course_mm
              << " mm; antipodal pairs at 100 rounds: " << hundred_rounds << "\n";
}

// Where the iteration does not settle (arcs over 170 degrees, nearly antipodal): every such
// pair of the reference within 0.1 mm and 1e-7 degrees.
TEST(GeodesicInverse, NearlyAntipodalAgreeWithTheOutsideReference) {
    int checked = 0;
    for (const Reference& r : ReadReference()) {
        if (r.arc <= 170) continue;
        ++checked;
        double course = 0, distance = 0, reverse = 0;
        GeodesicInverse(r.lat1, r.lon1, r.lat2, r.lon2, course, distance, reverse);
        const std::string where = r.kind + " " + std::to_string(r.lat1) + " " +
                                  std::to_string(r.lon1) + " " + std::to_string(r.lat2) + " " +
                                  std::to_string(r.lon2);
        EXPECT_LE(std::fabs(Metres(distance) - r.metres) * 1000, 0.1) << where;
        EXPECT_LE(AngleError(course, r.azi1), 1e-7) << where;
        EXPECT_LE(AngleError(reverse, r.azi2 + 180), 1e-7) << where;
    }
    EXPECT_EQ(checked, 61);
}

// Two lines of the Distance tool: along the equator to 179 degrees 59 minutes the shortest
// line leaves the equator (over 179.4 degrees of longitude it passes near a pole), and exact
// antipodes off the equator are joined by a meridian: the earth's half meridian, 20003931.46
// m on GRS 80.
TEST(GeodesicInverse, AntipodesAndTheEquator) {
    struct Case {
        double lat1, lon1, lat2, lon2, distance;
    };
    const Case cases[] = {{0, 0, 0, 17959, 10801.25},
                          {4500, 0, -4500, 18000, 10801.26},
                          {-4500, 1000, 4500, -17000, 10801.26},
                          {0, 0, 0, 18000, 10801.26}};
    for (const Case& c : cases) {
        double course = -1, distance = -1, reverse = -1;
        GeodesicInverse(c.lat1, c.lon1, c.lat2, c.lon2, course, distance, reverse);
        EXPECT_NEAR(distance, c.distance, 0.005) << c.lat1 << " " << c.lon2;
        // Both lines run north-south: out and back on courses of one meridian or mirrored.
        EXPECT_LE(AngleError(course + reverse, 0), 1e-6) << c.lat1 << " " << c.lon2;
    }
    double course = -1, distance = -1, reverse = -1;
    GeodesicInverse(0, 0, 0, 17959, course, distance, reverse);
    EXPECT_GT(std::min(course, 360 - course), 178.0) << course; // southward, nearly due south
    GeodesicInverse(4500, 0, -4500, 18000, course, distance, reverse);
    EXPECT_LT(std::min(course, 360 - course), 1e-9) << course; // over the north pole
}

TEST(AngleUnits, Conversions) {
    EXPECT_NEAR(plotter::DdmmToDegrees(4530.5), 45.508333333333333, 1e-12);
    EXPECT_EQ(plotter::DdmmToDegrees(-3000.0), -30);
    EXPECT_NEAR(plotter::DdmmToDegrees(19999.9), 200.665, 1e-12);
    EXPECT_NEAR(plotter::DdmmToDegrees(4575), 46.25, 1e-12); // 75 minutes pass through
    EXPECT_NEAR(plotter::DegreesToDdmm(45.508333333333333), 4530.5, 1e-9);
    EXPECT_NEAR(plotter::DegreesToDdmm(-0.5), -30, 1e-12);
    EXPECT_NEAR(plotter::DdmmToRadians(-4530), -45.5 * 3.141592653589793 / 180, 1e-15);
    EXPECT_NEAR(plotter::RadiansToDdmm(-45.5 * 3.141592653589793 / 180), -4530, 1e-9);
    EXPECT_NEAR(plotter::RadiansToDdmm(plotter::DdmmToRadians(17959.99)), 17959.99, 1e-8);
}

} // namespace
