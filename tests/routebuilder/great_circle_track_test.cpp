// GC_Track: the reference track, its lattice and path; ASin and Modulo; the enroute section.
#include "router_fixture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "routebuilder/core/great_circle_track.h"
#include "routebuilder/core/sections.h"

namespace routebuilder_test {
namespace {

// A record with a position block at 50-71 (latitude and longitude in degrees).
std::string At(double lat, double lon, const std::string& ident = "PT") {
    // Writes hundred-thousandths of a degree after a sign character, 0 or minus: 53.42131 becomes
    // 05342131 and -6.27007 at width 8 becomes -00627007. The value must fit the width, as the
    // unsigned subtraction would wrap round; 90 and 180 degrees just fit.
    auto digits = [](double v, std::size_t width) {
        std::string d = std::to_string(std::lround(std::fabs(v) * 100000));
        return (v < 0 ? "-" : "0") + std::string(width - d.size(), '0') + d;
    };
    std::string r(130, ' ');
    r.replace(7, ident.size(), ident);
    // 8 characters of latitude, 9 of longitude and 5 zeros make 22, from index 49, which is
    // character 50 counted from one.
    r.replace(49, 22, digits(lat, 7) + digits(lon, 8) + "00000");
    return r;
}

double Lon(const std::string& text) {
    return std::stod(text.substr(8, 9)) / 100000;
}
double Lat(const std::string& text) {
    return std::stod(text.substr(0, 8)) / 100000;
}

class GreatCircle : public RouterTest {
protected:
    void SetUp() override {
        RouterTest::SetUp();
        Start();
    }
    // Airports and terminal points on the equator, `nm` apart.
    void Equator(double nm) {
        // On the equator a degree of longitude is a degree of arc, so 1400 NM is 1400 / 60.074 =
        // 23.304 degrees. The terminal points are appended, so LstSID and LstARD must be cleared
        // before a second call.
        const double deg = nm / 60.074;
        w().Txt_APT1.Text(At(0, 0, "DEP"));
        w().Txt_APT2.Text(At(0, deg, "DES"));
        t().LstSID.AddItem(At(0, 0));
        t().LstARD.AddItem(At(0, deg));
    }
    void Track() { routebuilder::GC_Track(prg()); }
};

TEST_F(GreatCircle, SpacingByTheReferenceDistance) {
    struct Case {
        double nm;
        double spacing; // 0: no lattice
    };
    // The distances come in pairs around each limit: 150.5 has no lattice and 151.5 has one,
    // 1000.5 still steps by 50 and 1001.5 by 100, 2000.5 by 100 and 2001.5 by 150.
    for (const Case& c : {Case{150.5, 0}, Case{151.5, 50}, Case{1000.5, 50}, Case{1001.5, 100},
                          Case{2000.5, 100}, Case{2001.5, 150}}) {
        SCOPED_TRACE(c.nm);
        t().LstSID.Clear();
        t().LstARD.Clear();
        Equator(c.nm);
        Track();
        EXPECT_EQ(s().goal_radius, 800);
        if (c.spacing == 0) {
            EXPECT_EQ(t().Lst_GC.ListCount(), 4);
            EXPECT_EQ(t().Lst_GCSel.ListCount(), 0);
            continue;
        }
        ASSERT_GT(t().Lst_GC.ListCount(), 5);
        EXPECT_NEAR((Lon(t().Lst_GC.List(3)) - Lon(t().Lst_GC.List(2))) * 60.074, c.spacing, 0.01);
    }
}

TEST_F(GreatCircle, PathLinesByTheAirportDistance) {
    Equator(1400);
    Track();
    ASSERT_EQ(t().Lst_GCSel.ListCount(), 2);
    EXPECT_EQ(t().Lst_GCSel.List(0).size(), 42u);
    EXPECT_EQ(t().Lst_GCSel.List(0).substr(0, 22), w().Txt_APT1.Text().substr(49, 22));
    EXPECT_EQ(t().Lst_GCSel.List(0).substr(23, 6), "1400.0");
    EXPECT_EQ(t().Lst_GCSel.List(1), w().Txt_APT2.Text().substr(49, 22) + std::string(20, ' '));
    EXPECT_EQ(t().Lst_GCX.ListCount(), 0);

    t().LstSID.Clear();
    t().LstARD.Clear();
    Equator(1550); // n = 0: no layers
    Track();
    EXPECT_EQ(t().Lst_GCSel.ListCount(), 1);
    EXPECT_EQ(t().Lst_GCX.ListCount(), 0);
}

TEST_F(GreatCircle, LayersOfThreeCandidatesRightFirstAndSouthFlyingEast) {
    Equator(3000);
    Track();
    // One layer past 1500 NM, then the destination layer.
    ASSERT_EQ(t().Lst_GCSel.ListCount(), 3);
    // Rows 0 to 2 are the lattice layer and 3 to 5 the destination's, with the centre in the
    // middle of its three. Flying east the right hand is south, so row 0 has the negative
    // latitude.
    ASSERT_EQ(t().Lst_GCX.ListCount(), 6);
    const std::string centre = t().Lst_GCSel.List(1);
    EXPECT_EQ(centre.size(), 50u);
    EXPECT_EQ(t().Lst_GCX.List(1), centre);
    EXPECT_LT(Lat(t().Lst_GCX.List(0)), -4.9);
    EXPECT_GT(Lat(t().Lst_GCX.List(2)), 4.9);
    // Characters 23 to 28 hold the distance still to go: a centre at 25 degrees east would have 25
    // x 60.074 = 1501.85 NM behind it and 1498.15 ahead.
    EXPECT_NEAR(std::stod(centre.substr(23, 6)), 3000 - Lon(centre) * 60.074, 0.2);
    const std::string destination = w().Txt_APT2.Text().substr(49, 22) + std::string(28, ' ');
    EXPECT_EQ(t().Lst_GCSel.List(2), destination);
    for (int i = 3; i < 6; ++i) EXPECT_EQ(t().Lst_GCX.List(i), destination);
}

TEST_F(GreatCircle, CandidatesWrapAcrossTheDateLineAndTruncRoutesKeepTheTrackOnly) {
    // The track runs almost due north along 179 E, so its right-hand candidates fall beyond 180
    // and come out with a minus sign.
    w().Txt_APT1.Text(At(0, 179));
    w().Txt_APT2.Text(At(45, 179.5));
    Track();
    ASSERT_GE(t().Lst_GCX.ListCount(), 3);
    EXPECT_EQ(t().Lst_GCX.List(0)[8], '-'); // east of 180 E is written west
    EXPECT_GT(Lon(t().Lst_GCX.List(0)), -180);
    s().edit_mode = routebuilder::kEditTrunc;
    // The second run also has to empty the candidate and path lists that the first one filled.
    Track();
    EXPECT_GT(t().Lst_GC.ListCount(), 4);
    EXPECT_EQ(t().Lst_GCX.ListCount(), 0);
    EXPECT_EQ(t().Lst_GCSel.ListCount(), 0);
}

TEST_F(GreatCircle, MeridianAndPolarTracksEndWithFinitePoints) {
    struct Case {
        double lat1, lon1, lat2, lon2;
    };
    for (const Case& c : {Case{10, 20, 60, 20}, Case{60, 20, -30, 20}, Case{70, 10, 70, -170},
                          Case{-80, 0, -75, 180}}) {
        SCOPED_TRACE(testing::Message()
                     << c.lat1 << " " << c.lon1 << " " << c.lat2 << " " << c.lon2);
        w().Txt_APT1.Text(At(c.lat1, c.lon1));
        w().Txt_APT2.Text(At(c.lat2, c.lon2));
        Track();
        ASSERT_GT(t().Lst_GC.ListCount(), 4);
        for (const auto& p : Rows(t().Lst_GC)) {
            ASSERT_EQ(p.size(), 17u);
            // A nan or inf would put letters in the row, which this search finds.
            EXPECT_EQ(p.find_first_not_of("-0123456789"), std::string::npos) << p;
        }
        // The march ends near the end point.
        const std::string last = t().Lst_GC.List(t().Lst_GC.ListCount() - 2);
        EXPECT_NEAR(Lat(last), c.lat2, 5.1);
    }
}

// Worked on the sphere apart from the route builder: unit vectors of the two ends, the point a
// fraction f of the way by the intermediate-point formula, and the arc between two points.
struct Sphere {
    // x points to latitude and longitude 0, y to 90 east and z to the north pole. Arc also uses
    // the type for a cross product, which is not of unit length.
    double x, y, z;
};
// Degrees are the suite's own, converted with its pi of 3.14159 as the track's points were.
constexpr double kRadian = 3.14159 / 180;
Sphere Unit(double lat, double lon) {
    const double r = kRadian;
    return {std::cos(lat * r) * std::cos(lon * r), std::cos(lat * r) * std::sin(lon * r),
            std::sin(lat * r)};
}
// atan2 of the cross product's length and the dot product gives 0 to pi and keeps its precision
// for tiny angles, where the arc cosine of a value near 1 loses digits.
double Arc(const Sphere& a, const Sphere& b) {
    const Sphere c{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    return std::atan2(std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z),
                      a.x * b.x + a.y * b.y + a.z * b.z);
}
// The weights give a at f = 0 and b at f = 1; halfway along 60 degrees both are sin 30 / sin 60 =
// 0.577. The ends must be neither equal nor opposite, since sin(d) is a divisor.
Sphere Between(const Sphere& a, const Sphere& b, double f) {
    const double d = Arc(a, b), p = std::sin((1 - f) * d) / std::sin(d),
                 q = std::sin(f * d) / std::sin(d);
    return {p * a.x + q * b.x, p * a.y + q * b.y, p * a.z + q * b.z};
}
double Nm(double radians) {
    return radians / kRadian * 60.074;
}

TEST_F(GreatCircle, TrackPointsLieOnTheGreatCircleInOrder) {
    struct Case {
        const char* what;
        double lat1, lon1, lat2, lon2;
    };
    for (const Case& c : {
             Case{"EIDW-KBOS", 53.42131, -6.27007, 42.36435, -71.00518},
             Case{"slanting south-east", 40.6, -73.8, 18.4, -66.0},
             Case{"across 180 eastbound", 35.55, 139.78, 61.17, -150.0},
             Case{"across 180 westbound", 21.3, -157.9, -33.9, 151.2},
             Case{"near the north pole", 78.2, 15.5, 71.3, -156.8},
             Case{"near the south pole", -77.8, 166.7, -70.0, 11.8},
         }) {
        SCOPED_TRACE(c.what);
        w().Txt_APT1.Text(At(c.lat1, c.lon1));
        w().Txt_APT2.Text(At(c.lat2, c.lon2));
        Track();
        const Sphere a = Unit(c.lat1, c.lon1), b = Unit(c.lat2, c.lon2);
        const double total = Arc(a, b);
        const std::vector<std::string> points = Rows(t().Lst_GC);
        ASSERT_GT(points.size(), 10u);
        // Between the two airports: the march, each point on the circle and farther on.
        double before = 0;
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            SCOPED_TRACE(points[i]);
            const Sphere p = Unit(Lat(points[i]), Lon(points[i]));
            const double along = Arc(a, p);
            // The expected point is taken at the same distance along, so what is left is the
            // offset sideways from the circle. Rounding to 0.00001 degree costs about 0.0006 NM,
            // far below the limit of 0.01.
            EXPECT_LT(Nm(Arc(p, Between(a, b, along / total))), 0.01);
            EXPECT_GT(along, before);
            before = along;
        }
        // The march ends inside two steps (150 NM each) of the destination.
        EXPECT_LT(Nm(total - before), 300);
        // The lattice's centres are points of the march.
        for (int k = 1; k + 1 < t().Lst_GCSel.ListCount(); ++k) {
            const std::string centre = t().Lst_GCSel.List(k).substr(0, 17);
            EXPECT_NE(std::find(points.begin(), points.end(), centre), points.end()) << centre;
        }
    }
}

TEST(GreatCircleHelpers, ModuloAndASin) {
    // A negative whole multiple comes out as the modulus itself, not 0, whereas 0 stays 0.
    EXPECT_NEAR(routebuilder::Modulo(-6.28318, 6.28318), 6.28318, 1e-12);
    EXPECT_NEAR(routebuilder::Modulo(7, 6.28318), 0.71682, 1e-12);
    EXPECT_NEAR(routebuilder::Modulo(-1, 6.28318), 5.28318, 1e-12);
    EXPECT_EQ(routebuilder::Modulo(0, 6.28318), 0);
    EXPECT_NEAR(routebuilder::ASin(0.5), std::asin(0.5), 1e-12);
    // Values past 1 or -1 are held at the limit; std::asin would return NaN for them.
    EXPECT_NEAR(routebuilder::ASin(1.0000001), std::asin(1.0), 1e-12);
    EXPECT_NEAR(routebuilder::ASin(-1.5), -std::asin(1.0), 1e-12);
}

TEST_F(GreatCircle, EnrouteStartsOnTheDeparturesLastPointAndOffersTheTrackWithBothEnds) {
    s().map_scale = 2;
    s().route_section = routebuilder::kSectionEnroute;
    routebuilder::Set_Section(prg());
    EXPECT_EQ(w().LstMAP.ListCount(), 0);
    EXPECT_EQ(t().LstRTD.ListCount(), 0);
    EXPECT_TRUE(w().cboAWY.Enabled());
    EXPECT_FALSE(w().mnu_TRACK.Enabled());
    EXPECT_EQ(s().map_scale, 4);

    // The plan row is there to be cleared, and FIRST to show that only the last departure point
    // starts the route.
    t().LstFPL.AddItem("plan");
    t().LstSID.AddItem(At(0, 0, "FIRST"));
    t().LstSID.AddItem(At(0, 1, "LAST"));
    routebuilder::Set_Section(prg());
    EXPECT_EQ(Rows(t().LstRTD), std::vector<std::string>{At(0, 1, "LAST")});
    EXPECT_EQ(Rows(w().LstMAP), Rows(t().LstRTD));
    EXPECT_EQ(t().LstFPL.ListCount(), 0);
    EXPECT_FALSE(w().mnu_TRACK.Enabled());
    EXPECT_FALSE(w().Toolbar1.ButtonVisible(23));
    EXPECT_EQ(w().Txt_EndAt.Text(), "");

    // The track needs both ends: with the departure alone the menu stays off, and it comes on once
    // LstARD has a point.
    t().LstARD.AddItem(At(0, 10, "ARR"));
    routebuilder::Set_Section(prg());
    EXPECT_EQ(w().Txt_EndAt.Text(), At(0, 10, "ARR"));
    EXPECT_TRUE(w().mnu_TRACK.Enabled());
    EXPECT_TRUE(w().Toolbar1.ButtonVisible(23));
    EXPECT_TRUE(w().Toolbar1.ButtonVisible(24));
    EXPECT_TRUE(w().Cmd_MTT.Enabled());
    EXPECT_EQ(s().map_centre, At(0, 1).substr(49, 22));
    EXPECT_GT(t().Lst_GC.ListCount(), 2);
    // While the menu stays enabled the departure section recomputes the reference too.
    t().Lst_GC.Clear();
    s().route_section = routebuilder::kSectionDeparture;
    routebuilder::Set_Section(prg());
    EXPECT_GT(t().Lst_GC.ListCount(), 2);
    // The SID option disables the track functions again.
    w().Opt_SID.user_click();
    EXPECT_FALSE(w().mnu_TRACK.Enabled());
}

} // namespace
} // namespace routebuilder_test
