// The projections' own sine, cosine and isometric latitude against extended-
// precision references, over the angles and values a chart gives them and at their edges.
#include "plotter/geo/fast_trig.h"
#include "plotter/geo/isometric_latitude.h"

#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

namespace {

constexpr long double HalfPiExtended = 1.57079632679489661923132169163975144L;

// The error of v in units of the last place of the reference.
double Ulps(double v, long double reference) {
    const double r = static_cast<double>(reference);
    const double ulp = std::fabs(std::nextafter(r, 2 * r + 1) - r);
    return static_cast<double>(std::fabs(v - reference)) / ulp;
}

// ln tan(45 + phi/2), accurate near the poles too (the cosine from the distance to the pole).
long double IsometricReference(double phi) {
    const long double a = std::fabs(static_cast<long double>(phi));
    const long double v =
        a < 1 ? std::atanh(std::sin(a))
              : std::log((1 + std::cos(HalfPiExtended - a)) / std::sin(HalfPiExtended - a));
    return phi < 0 ? -v : v;
}

TEST(FastMath, SineAndCosineWithinThreeUnitsInTheLastPlace) {
    std::mt19937_64 random(1);
    // Angles of a remainder, of a latitude, of a longitude difference, of a few turns, and of the
    // largest argument before the library takes over.
    for (const double range : {0.02, 1.6, 3.2, 7.0, 16000.0}) {
        std::uniform_real_distribution<double> angle(-range, range);
        double worst_sin = 0, worst_cos = 0;
        for (int i = 0; i < 50000; ++i) {
            const double x = angle(random);
            double s = 0, c = 0;
            plotter::SinCosFast(x, s, c);
            worst_sin = std::max(worst_sin, Ulps(s, std::sin(static_cast<long double>(x))));
            worst_cos = std::max(worst_cos, Ulps(c, std::cos(static_cast<long double>(x))));
        }
        EXPECT_LT(worst_sin, 3) << range;
        EXPECT_LT(worst_cos, 3) << range;
    }
}

TEST(FastMath, SineAndCosineEdges) {
    double s = 1, c = 0;
    plotter::SinCosFast(0, s, c);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(c, 1);
    // Exactly on a step and a quarter turn: the table's entries themselves.
    plotter::SinCosFast(1.5707963267948966, s, c);
    EXPECT_EQ(s, 1);
    EXPECT_NEAR(c, 6.123233995736766e-17, 1e-31);
    plotter::SinCosFast(-3.141592653589793, s, c);
    EXPECT_NEAR(s, -1.2246467991473532e-16, 1e-31);
    EXPECT_EQ(c, -1);
    // Beyond the reduction's range, the library's; not a number stays one.
    plotter::SinCosFast(1e6, s, c);
    EXPECT_EQ(s, std::sin(1e6));
    EXPECT_EQ(c, std::cos(1e6));
    plotter::SinCosFast(std::nan(""), s, c);
    EXPECT_TRUE(std::isnan(s) && std::isnan(c));
    plotter::SinCosFast(std::numeric_limits<double>::infinity(), s, c);
    EXPECT_TRUE(std::isnan(s) && std::isnan(c));
}

TEST(FastMath, IsometricLatitudeWithinThreeUnitsInTheLastPlace) {
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> latitude(-1.57079, 1.57079);
    double worst = 0;
    for (int i = 0; i < 100000; ++i) {
        const double phi = latitude(random);
        worst = std::max(worst, Ulps(plotter::IsometricLatitude(phi), IsometricReference(phi)));
    }
    EXPECT_LT(worst, 3);
    // Each side of the table's last node, the node spacing's half-way points, and a latitude
    // of 89 degrees 59.98 minutes (the one the Lambert view takes for a pole).
    const double step = 3.141592653589793 / 1024;
    const double limit = plotter::isometric::Limit;
    for (const double phi : {limit, std::nextafter(limit, 0.0), 100.5 * step, 0.5 * step, 1e-300,
                             1.5707904, -1.5707904}) {
        EXPECT_LT(Ulps(plotter::IsometricLatitude(phi), IsometricReference(phi)), 3) << phi;
        EXPECT_EQ(plotter::IsometricLatitude(-phi), -plotter::IsometricLatitude(phi)) << phi;
    }
    EXPECT_EQ(plotter::IsometricLatitude(0), 0);
    // Past a pole the cone has no radius.
    EXPECT_TRUE(std::isnan(plotter::IsometricLatitude(2.0)));
    EXPECT_TRUE(std::isnan(plotter::IsometricLatitude(-2.0)));
    EXPECT_TRUE(std::isnan(plotter::IsometricLatitude(std::nan(""))));
}

} // namespace
