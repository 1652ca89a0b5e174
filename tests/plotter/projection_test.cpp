/*
 * Checks the map projection in both directions, position to pixel and pixel to position, for the
 * Lambert cone and the orthographic globe. Each test sets a projection with its centre, parallels,
 * window and scale, projects points and reads pixels back, allowing for whole-pixel rounding. The
 * remaining tests cover the edges: poles, far side, antimeridian, degenerate cones, scale 0 and
 * window limits. The long comparison near the end recomputes the formulas independently in
 * extended precision. Coordinates are degrees times 100 plus minutes, while scales are pixels per
 * earth radius.
 */
#include "plotter/geo/projection.h"

#include "plotter/context.h"
#include "plotter/geo/angles.h"
#include "plotter/geo/position.h"

#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

namespace {

using plotter::InvalidCoordinate;
using plotter::Projection;

// Both pixel outputs get this value when a Lambert or orthographic view cannot show the position,
// so it must not be taken for a real pixel.
constexpr int FarSide = std::numeric_limits<int>::min();

// The window is 800 x 600, so the centre of the projection falls on pixel 400, 300. The parallels
// p1 and p2 decide which hemisphere the cone opens over.
Projection Lambert(double lat, double lon, double p1, double p2, std::uint32_t k = 500) {
    Projection p;
    p.SetProjection(lat, lon, 1.0, p1, p2, 0, 0, 800, 600, k, plotter::Lambert);
    return p;
}

// The corners of the window are handed over in reverse order, lower right first; the centre must
// still come out at 400, 300. With the default k the globe has a radius of 250 pixels and fits the
// window.
Projection Orthographic(double lat, double lon, std::uint32_t k = 250) {
    Projection p;
    p.SetProjection(lat, lon, 1.0, 0, 0, 800, 600, 0, 0, k, plotter::Orthographic);
    return p;
}

TEST(Projection, CentreToOrigin) {
    int x = -1, y = -1;
    const Projection l = Lambert(2000, -3000, 1500, 3000);
    EXPECT_TRUE(l.LatLongToScreen(2000, -3000, x, y));
    EXPECT_EQ(x, 400);
    EXPECT_EQ(y, 300);
    const Projection o = Orthographic(4530, 1000);
    EXPECT_TRUE(o.LatLongToScreen(4530, 1000, x, y));
    EXPECT_EQ(x, 400);
    EXPECT_EQ(y, 300);
    double lat = 0, lon = 0;
    o.ScreenToLatLong(400, 300, lat, lon);
    EXPECT_NEAR(lat, 4530, 1e-9);
    EXPECT_NEAR(lon, 1000, 1e-9);
    double clat = 0, clon = 0;
    o.GetProjectionCentre(clat, clon);
    EXPECT_EQ(clat, 4530);
    EXPECT_EQ(clon, 1000);
}

// The pixel on the apex of the cone reads as the pole of the band's hemisphere.
TEST(Projection, ApexPixel) {
    struct Case {
        double centre, p1, p2, pole;
    };
    const Case cases[] = {{4500, 3000, 6000, 9000}, {-4500, -3000, -6000, -9000}};
    for (const Case& c : cases) {
        // A very fine scale: rounding the apex to a whole pixel then moves it by no more than half
        // a billionth of the earth's radius.
        const std::uint32_t k = 1000000000;
        const Projection p = Lambert(c.centre, -3000, c.p1, c.p2, k);
        // The cone's apex lies rho0 from the centre, upwards for a northern band. For the southern
        // band rho0 is negative and the apex falls below the centre. Here k x rho0 is about 954
        // million, and the two assertions make sure the result fits an int before the cast.
        const long long apex_y = p.origin_y() - std::llround(k * p.cone_rho0());
        ASSERT_GT(apex_y, std::numeric_limits<int>::min());
        ASSERT_LT(apex_y, std::numeric_limits<int>::max());
        // The longitude starts at 1 so that the 0 expected below proves the call wrote it.
        double lat = 0, lon = 1;
        p.ScreenToLatLong(p.origin_x(), static_cast<int>(apex_y), lat, lon);
        EXPECT_EQ(lat, c.pole) << c.centre;
        EXPECT_EQ(lon, 0) << c.centre;
        // Off the apex the pixel is an ordinary position of that hemisphere.
        p.ScreenToLatLong(p.origin_x() + 1000, static_cast<int>(apex_y), lat, lon);
        // 1000 pixels at this scale are a millionth of the earth's radius, so the position is
        // still within the last minute before the pole but no longer the pole itself.
        EXPECT_GT(std::fabs(lat), 8959) << c.centre;
        EXPECT_LT(std::fabs(lat), 9000) << c.centre;
    }
}

TEST(Projection, LambertPolesAndClamp) {
    const Projection p = Lambert(4500, 0, 3000, 6000);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    EXPECT_TRUE(p.LatLongToScreen(9000, 2000, x1, y1));
    // 0.02 minutes short of the pole is about a tenth of a pixel at this scale, so both points
    // share one pixel.
    EXPECT_TRUE(p.LatLongToScreen(8959.98, 2000, x2, y2));
    EXPECT_EQ(x1, x2);
    EXPECT_EQ(y1, y2);
    // At this scale pixels run past 16 bits and are held at -32768 and 32767. The pole is about
    // 95,400 pixels above the centre, far over the limit. Clamped points still count as projected.
    const Projection big = Lambert(4500, 0, 3000, 6000, 100000);
    EXPECT_TRUE(big.LatLongToScreen(-5000, 9000, x1, y1));
    EXPECT_EQ(x1, 32767);
    EXPECT_EQ(y1, 32767);
    EXPECT_TRUE(big.LatLongToScreen(-5000, -9000, x1, y1));
    EXPECT_EQ(x1, -32768);
    EXPECT_TRUE(big.LatLongToScreen(9000, 0, x1, y1));
    EXPECT_EQ(y1, -32768);
}

// The difference in longitude has to be brought back to -180..180 before it is multiplied by n.
// Left at 181 degrees, the second point would come out right of the centre instead of left.
TEST(Projection, LambertTakesTheShortWayRound) {
    const Projection p = Lambert(4500, -3000, 3000, 6000);
    int x = 0, y = 0;
    EXPECT_TRUE(p.LatLongToScreen(4500, 14900, x, y)); // 179 degrees east of the centre
    EXPECT_GT(x, p.origin_x());
    EXPECT_TRUE(p.LatLongToScreen(4500, 15100, x, y)); // 181 east is 179 west
    EXPECT_LT(x, p.origin_x());
}

TEST(Projection, LambertReadBackAcrossTheAntimeridian) {
    // A fine pixel scale, so that one pixel is well under a tenth of a minute.
    const Projection p = Lambert(4500, 17000, 3000, 6000, 50000);
    const double lons[] = {17959, 17500, -17959, -17500, -17800};
    for (double lon : lons) {
        int x = 0, y = 0;
        ASSERT_TRUE(p.LatLongToScreen(4500, lon, x, y));
        double lat = 0, back = 0;
        p.ScreenToLatLong(x, y, lat, back);
        // With the centre at 170E, a pixel for 175W lies 15 degrees to the east and first reads as
        // 185 degrees; it has to be folded back to -175.
        EXPECT_GE(back, -18000) << lon;
        EXPECT_LE(back, 18000) << lon;
        // Compared in degrees because the written form is not linear: 17959 and 18000 differ by 41
        // but are only one minute apart.
        EXPECT_NEAR(plotter::DdmmToDegrees(back), plotter::DdmmToDegrees(lon), 0.01) << lon;
        EXPECT_NEAR(plotter::DdmmToDegrees(lat), 45, 0.01) << lon;
    }
}

TEST(Projection, OrthographicFarSideAndOffTheGlobe) {
    const Projection p = Orthographic(4500, 0);
    int x = 0, y = 0;
    EXPECT_FALSE(p.LatLongToScreen(-4500, 18000, x, y));
    EXPECT_EQ(x, FarSide);
    EXPECT_EQ(y, FarSide);
    EXPECT_TRUE(p.LatLongToScreen(4500, 4500, x, y));
    double lat = 0, lon = 0;
    p.ScreenToLatLong(0, 0, lat, lon); // 2 radii from the centre
    EXPECT_EQ(lat, InvalidCoordinate);
    EXPECT_EQ(lon, InvalidCoordinate);
    // 200 right and 100 up is about 224 pixels from the centre, within the radius of 250, so the
    // pixel reads as a position. Projected again, it may miss by one pixel because pixels are
    // whole.
    p.ScreenToLatLong(400 + 200, 300 - 100, lat, lon);
    int bx = 0, by = 0;
    ASSERT_TRUE(p.LatLongToScreen(lat, lon, bx, by));
    EXPECT_NEAR(bx, 600, 1);
    EXPECT_NEAR(by, 200, 1);
    // Centred on the poles the longitude is read from the pixel's direction.
    const Projection north = Orthographic(9000, 0);
    north.ScreenToLatLong(400 + 100, 300, lat, lon);
    // Seen from above the north pole with longitude 0 pointing down, 90E lies to the right. The
    // usual formula divides by a term that vanishes at the pole, so this view needs its own.
    EXPECT_NEAR(lon, 9000, 1e-6);
    const Projection south = Orthographic(-9000, 0);
    south.ScreenToLatLong(400 + 100, 300, lat, lon);
    EXPECT_LT(lat, 0);
}

TEST(Projection, OtherTypesShowNothing) {
    Projection p;
    // The last argument, 2, is neither of the two known types. Such a projection sets the pixel to
    // 0, 0 rather than to FarSide, reads each pixel as invalid and calls any longitude visible.
    p.SetProjection(0, 0, 1, 0, 0, 0, 0, 800, 600, 100, 2);
    int x = 5, y = 5;
    EXPECT_FALSE(p.LatLongToScreen(0, 0, x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    double lat = 0, lon = 0;
    p.ScreenToLatLong(400, 300, lat, lon);
    EXPECT_EQ(lat, InvalidCoordinate);
    EXPECT_EQ(lon, InvalidCoordinate);
    EXPECT_TRUE(p.IsLongitudeVisible(17900, -17900, 169));
}

// A coordinate that is not a number never reaches the integer conversion.
TEST(Projection, NotANumberDoesNotProject) {
    const Projection views[] = {Lambert(4500, 0, 3000, 6000), Orthographic(4500, 0)};
    for (const Projection& p : views) {
        int x = 0, y = 0;
        EXPECT_FALSE(p.LatLongToScreen(std::nan(""), 0, x, y));
        EXPECT_EQ(x, FarSide);
        EXPECT_EQ(y, FarSide);
    }
    // Parallels symmetric about the equator give no cone (n = 0): nothing is a number there.
    const Projection flat = Lambert(0, 0, 3000, -3000);
    int x = 0, y = 0;
    EXPECT_FALSE(flat.LatLongToScreen(1000, 1000, x, y));
    EXPECT_EQ(x, FarSide);
    double lat = 0, lon = 0;
    flat.ScreenToLatLong(420, 310, lat, lon);
    EXPECT_EQ(lat, InvalidCoordinate);
    EXPECT_EQ(lon, InvalidCoordinate);
    // The invalid marker as a position.
    const Projection l = Lambert(4500, 0, 3000, 6000);
    EXPECT_FALSE(l.LatLongToScreen(InvalidCoordinate, InvalidCoordinate, x, y));
}

// A tiny window at the longest range gives a pixel scale of 0: taken as 1.
TEST(Projection, ScaleBelowOneIsOne) {
    const Projection zero = Lambert(4500, 0, 3000, 6000, 0);
    const Projection one = Lambert(4500, 0, 3000, 6000, 1);
    EXPECT_EQ(zero.scale(), 1u);
    double lat0 = 0, lon0 = 0, lat1 = 0, lon1 = 0;
    // One pixel off the centre, so that the offset is really divided by the scale. A scale kept at
    // 0 would give no finite position here.
    zero.ScreenToLatLong(401, 300, lat0, lon0);
    one.ScreenToLatLong(401, 300, lat1, lon1);
    EXPECT_TRUE(std::isfinite(lat0) && std::isfinite(lon0));
    EXPECT_EQ(lat0, lat1);
    EXPECT_EQ(lon0, lon1);
    const Projection ortho = Orthographic(4500, 0, 0);
    ortho.ScreenToLatLong(400, 300, lat0, lon0);
    EXPECT_NEAR(lat0, 4500, 1e-9);
}

// With equal parallels the formula for n is log(1) / log(1), that is 0 / 0. The limit is the sine
// of the parallel, sin 45° = 0.7071, and the cone touches the earth along it.
TEST(Projection, EqualParallelsGiveTheOneParallelCone) {
    const Projection p = Lambert(4500, 0, 4500, 4500);
    EXPECT_NEAR(p.cone_n(), std::sin(45 * 3.141592653589793 / 180), 1e-15);
    int x = 0, y = 0;
    EXPECT_TRUE(p.LatLongToScreen(4500, 0, x, y));
    EXPECT_EQ(x, 400);
    EXPECT_EQ(y, 300);
    double lat = 0, lon = 0;
    p.ScreenToLatLong(500, 200, lat, lon);
    ASSERT_TRUE(p.LatLongToScreen(lat, lon, x, y));
    EXPECT_NEAR(x, 500, 1);
    EXPECT_NEAR(y, 200, 1);
}

// The centre is the apex of the cone itself, so rho0 shrinks to nothing. A point 0.001 minutes
// away must still land on the centre pixel.
TEST(Projection, SouthPoleCentre) {
    const Projection p = Lambert(-9000, 0, -3000, -6000);
    int x = 0, y = 0;
    EXPECT_TRUE(p.LatLongToScreen(-8959.999, 0, x, y));
    EXPECT_EQ(x, 400);
    EXPECT_EQ(y, 300);
}

TEST(Projection, ScreenBounds) {
    Projection p;
    // The corners are again given in reverse. IsOnScreen allows one window size beyond each edge,
    // limits included: x from 100 - 200 = -100 to 300 + 200 = 500.
    p.SetProjection(0, 0, 1, 3000, 6000, 300, 150, 100, 50, 10, plotter::Lambert);
    // The rectangle 100..300 x 50..150, widened by 200 and 100.
    EXPECT_TRUE(p.IsOnScreen(-100, 100));
    EXPECT_FALSE(p.IsOnScreen(-101, 100));
    EXPECT_TRUE(p.IsOnScreen(500, 100));
    EXPECT_FALSE(p.IsOnScreen(501, 100));
    EXPECT_TRUE(p.IsOnScreen(200, -50));
    EXPECT_FALSE(p.IsOnScreen(200, -51));
    EXPECT_TRUE(p.IsOnScreen(200, 250));
    EXPECT_FALSE(p.IsOnScreen(200, 251));
    EXPECT_TRUE(p.IsNearScreen(100, 50, 0));
    EXPECT_FALSE(p.IsNearScreen(99, 50, 0));
    // The last argument says how many window sizes are added on each side: 100 - 2 x 200 = -300.
    // With 0, as above, the window itself is the limit.
    EXPECT_TRUE(p.IsNearScreen(-300, 100, 2));
    EXPECT_FALSE(p.IsNearScreen(-301, 100, 2));
    EXPECT_EQ(p.width(), 200);
    // The origin is half the window's size, counted from its own corner: 200 / 2 = 100, not the
    // 200 in the middle of the given rectangle.
    EXPECT_EQ(p.origin_x(), 100);
    EXPECT_EQ(p.origin_y(), 50);
    // A size of zero is refused as a whole: the height stays at 100 too, although 500 would have
    // been usable.
    p.SetMapScreenSize(0, 500);
    EXPECT_EQ(p.width(), 200);
    EXPECT_EQ(p.height(), 100);
    p.SetMapScreenSize(301, 201);
    // Half of an odd size is cut down: 301 / 2 gives 150.
    EXPECT_EQ(p.origin_x(), 150);
    EXPECT_EQ(p.origin_y(), 100);
}

TEST(Projection, LongitudeVisibility) {
    const Projection p = Lambert(4500, 0, 3000, 6000);
    // Both longitudes must lie within the limit in degrees from the centre: 168 passes at 169, 170
    // does not, whichever of the two arguments it is.
    EXPECT_TRUE(p.IsLongitudeVisible(16800, -16800, 169));
    EXPECT_FALSE(p.IsLongitudeVisible(17000, 0, 169));
    EXPECT_FALSE(p.IsLongitudeVisible(0, -17000, 169));
    EXPECT_TRUE(p.IsLongitudeVisible(17900, 17900, -5));      // taken as 180: always clear
    const Projection west = Lambert(4500, -9000, 3000, 6000); // cut at 90E
    EXPECT_FALSE(west.IsLongitudeVisible(8500, 0, 169));
    // Measured from 90W, 78E is 168 degrees to the east and 102E is 168 degrees to the west, so
    // both are clear of the cut. 85E above is 175 degrees away.
    EXPECT_TRUE(west.IsLongitudeVisible(7800, 10200, 169));
    EXPECT_TRUE(Orthographic(4500, 0).IsLongitudeVisible(18000, 18000, 169));
}

// Whole pixels of the textbook formulas, in extended precision with the library's functions:
// every projected point lands on the same pixel unless the exact value lies within a millionth
// of a pixel of a pixel's edge.
TEST(Projection, PixelsOfTheTextbookFormulas) {
    constexpr long double Pi = 3.14159265358979323846264338327950288L;
    const auto radians = [](double ddmm) {
        return static_cast<long double>(plotter::DdmmToRadians(ddmm));
    };
    struct View {
        double lat, lon, p1, p2;
        int type;
        std::uint32_t k;
    };
    const View views[] = {{5000, -3000, 4500, 6000, plotter::Lambert, 533},
                          {-3000, 15000, -1500, -3000, plotter::Lambert, 2000},
                          {7800, 0, 7000, 8500, plotter::Lambert, 900},
                          {4500, -1000, 0, 0, plotter::Orthographic, 250},
                          {-6000, 17000, 0, 0, plotter::Orthographic, 3000}};
    // A fixed seed gives the same positions in every run, so a failure can be repeated. Latitudes
    // stop one minute short of the poles, where the tangent would grow without bound.
    std::mt19937_64 random(4);
    std::uniform_real_distribution<double> latitude(-8959, 8959), longitude(-17959, 17959);
    for (const View& v : views) {
        Projection p;
        p.SetProjection(v.lat, v.lon, 1.0, v.p1, v.p2, 0, 0, 1600, 1000, v.k, v.type);
        const long double phi0 = radians(v.lat), lambda0 = radians(v.lon);
        int compared = 0;
        for (int i = 0; i < 20000; ++i) {
            const double lat = latitude(random), lon = longitude(random);
            const long double phi = radians(lat);
            long double dl = radians(lon) - lambda0;
            // The real pixel offsets, and the values the projection cuts to whole pixels.
            long double cut_x = 0, cut_y = 0;
            int base_x = 0, base_y = 0;
            if (v.type == plotter::Lambert) {
                if (dl > Pi) dl -= 2 * Pi;
                if (dl < -Pi) dl += 2 * Pi;
                // The cone's constants from its two standard parallels, by the textbook
                // (R = 1), not from the projection.
                const long double phi1 = radians(v.p1), phi2 = radians(v.p2);
                const auto t = [&](long double a) { return std::tan(Pi / 4 + a / 2); };
                const long double n =
                    std::log(std::cos(phi1) / std::cos(phi2)) / std::log(t(phi2) / t(phi1));
                const long double F = std::cos(phi1) * std::pow(t(phi1), n) / n;
                const long double rho0 = F / std::pow(t(phi0), n);
                const long double rho = F / std::pow(t(phi), n);
                if (i == 0) {
                    EXPECT_NEAR(p.cone_n(), static_cast<double>(n), 1e-14) << v.lat;
                    EXPECT_NEAR(p.cone_rho0(), static_cast<double>(rho0), 1e-13 * std::fabs(rho0))
                        << v.lat;
                }
                // The cone adds the origin before the fraction is cut off; the globe below cuts
                // the offset first and adds the origin afterwards. Cutting goes towards zero, so
                // the order shows left of the centre: an offset of -0.5 gives 799 here but 800
                // there.
                cut_x = 800 + v.k * (rho * std::sin(n * dl));
                cut_y = 500 - v.k * (rho0 - rho * std::cos(n * dl));
                // Pixels at the limit are clamped by the projection and no longer follow the
                // formula.
                if (std::fabs(cut_x) >= 32767 || std::fabs(cut_y) >= 32767) continue;
            } else {
                // The cosine of the angle between the point and the centre of the view: positive
                // on the near half of the globe, zero on the horizon. Points almost on the horizon
                // are skipped, since rounding may put them on either side.
                const long double visible =
                    std::sin(phi0) * std::sin(phi) + std::cos(phi0) * std::cos(phi) * std::cos(dl);
                if (std::fabs(visible) < 1e-9) continue;
                int x = 0, y = 0;
                ASSERT_EQ(p.LatLongToScreen(lat, lon, x, y), visible > 0) << lat << " " << lon;
                if (visible <= 0) continue;
                base_x = 800;
                base_y = 500;
                cut_x = v.k * (std::cos(phi) * std::sin(dl));
                cut_y = -(v.k * (std::cos(phi0) * std::sin(phi) -
                                 std::sin(phi0) * std::cos(phi) * std::cos(dl)));
            }
            // Close to a whole number the two computations may fall on different sides of it and
            // cut to neighbouring pixels, which would say nothing about the formula.
            const auto near_edge = [](long double a) {
                return std::fabs(a - std::round(a)) < 1e-6L;
            };
            if (near_edge(cut_x) || near_edge(cut_y)) continue;
            const int px = base_x + static_cast<int>(cut_x);
            const int py = base_y + static_cast<int>(cut_y);
            int x = 0, y = 0;
            ASSERT_TRUE(p.LatLongToScreen(lat, lon, x, y));
            EXPECT_EQ(x, px) << v.lat << " " << lat << " " << lon;
            EXPECT_EQ(y, py) << v.lat << " " << lat << " " << lon;
            ++compared;
        }
        // Several conditions above skip a position, so this makes sure that more than 2000 of the
        // 20000 were really compared in each view.
        EXPECT_GT(compared, 2000) << v.lat;
    }
}

// The second context is set after the first and differs in centre, type and window. If the two
// shared a projection, a would now report the orthographic type and a width of 400.
TEST(Context, OwnsItsProjection) {
    plotter::Context a, b;
    a.projection.SetProjection(4500, 0, 1, 3000, 6000, 0, 0, 800, 600, 500, plotter::Lambert);
    b.projection.SetProjection(-3000, 1000, 1, 0, 0, 0, 0, 400, 200, 100, plotter::Orthographic);
    double lat = 0, lon = 0;
    a.projection.GetProjectionCentre(lat, lon);
    EXPECT_EQ(lat, 4500);
    EXPECT_EQ(a.projection.type(), plotter::Lambert);
    EXPECT_EQ(b.projection.type(), plotter::Orthographic);
    EXPECT_EQ(a.projection.width(), 800);
    EXPECT_EQ(b.projection.width(), 400);
}

} // namespace
