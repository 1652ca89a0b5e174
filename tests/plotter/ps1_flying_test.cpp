#include <cmath>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/test_host.h"
#include "plotter/chart/chart_numbers.h"
#include "plotter/chart/destination.h"
#include "plotter/geo/sphere.h"
#include "plotter/ps1/procedure_drawing.h"
#include "tests/plotter/chart_fixture.h"
#include "tests/plotter/ps1_files.h"
#include "tests/plotter/reference_projection.h"

namespace {

using ps1_test::Pos;

// An airport at elevation 0 at 70S 30W, where the chart takes the variation as 0, with one
// runway 09/27 of true heading 90.
struct Ps1Flying : chart_test::ChartTest {
    ui::TestHost host;
    plotter::Ps1Procedure procedure;
    plotter::ProcedureDrawing d;
    void SetUp() override {
        ChartTest::SetUp();
        ctx.working = dir;
        store.values["PS13Dir"] = "PS1\\PS13\\";
        store.values["PS12Dir"] = "PS1\\PS13\\";
        ctx.projection.SetProjection(-7000, -3000, 1, -6000, -7500, 0, 0, 800, 600, 8000,
                                     plotter::Lambert);
        ps1_test::Apt a;
        a.ident = "SAAA";
        a.pos = Pos(-70, 0, -30, 0);
        a.true_heading = 90;
        a.elevation = 0;
        ps1_test::Apt b = a;
        b.ident = "SBBB";
        b.pos = Pos(-70, 0, -29, 0);
        ps1_test::WriteBytes(dir / "PS1/PS13/747SAM.APT", a.bytes() + b.bytes());
        procedure.airport = "SAAA";
        d.procedure = &procedure;
        d.sid_file = true;
        d.runway = 9;
        d.line = 12;
        d.char_width = 6;
        d.width = 800;
        d.height = 600;
        d.file_date = "12/15/2026";
        d.file_name = "TEST.09";
    }
    plotter::DepArr Leg(int type, int hdg, std::string alt, std::string fix = "",
                        plotter::Position pos = {-7000, -3000}) {
        plotter::DepArr l;
        l.type = type;
        l.hdg = hdg;
        l.alt = std::move(alt);
        l.fix = std::move(fix);
        l.pos = pos;
        l.speed = 250;
        return l;
    }
    bool Fly() { return plotter::DrawPs1Procedure(ctx, dc, host, d); }
    int Arcs() const {
        int n = 0;
        for (const auto& c : Items<ui::CircleItem>()) n += c.arc;
        return n;
    }
};

TEST_F(Ps1Flying, DepartureStartsHalfAMileOutAndClimbsAt400FeetPerMile) {
    procedure.legs = {Leg(11, 90, "2000")};
    ASSERT_TRUE(Fly());
    const plotter::Position rw{-7000, -3000};
    const plotter::Position b = plotter::Destination(rw, 90, 0.5);
    const plotter::Position end = plotter::Destination(b, 90, 4.5);
    EXPECT_TRUE(HasLine(rw.lat, rw.lon, b.lat, b.lon));
    EXPECT_TRUE(HasLine(b.lat, b.lon, end.lat, end.lon));
    EXPECT_EQ(Arcs(), 0);
    EXPECT_TRUE(host.boxes().empty());
    EXPECT_NEAR(ctx.drawn_extent.max_lon, end.lon, 1e-9);
}

TEST_F(Ps1Flying, ClimbToALowerAltitudeHasNoLength) {
    procedure.legs = {Leg(11, 90, "2000"), Leg(11, 90, "1000"), Leg(1, 90, "", "ABC")};
    ASSERT_TRUE(Fly());
    const plotter::Position b = plotter::Destination({-7000, -3000}, 90, 0.5);
    const plotter::Position end = plotter::Destination(b, 90, 4.5);
    const auto [x, y] = Screen(end.lat, end.lon);
    int zero = 0;
    for (const auto& l : Lines()) zero += l.x1 == x && l.x2 == x && l.y1 == y && l.y2 == y;
    EXPECT_EQ(zero, 1); // the second leg ends where it began
}

TEST_F(Ps1Flying, TurnsDrawArcsOnlyBeyondSixDegrees) {
    struct Case {
        int type, hdg, arcs;
        double span; // degrees of the arc drawn
    };
    const Case cases[] = {{12, 94, 0, 0}, {11, 86, 0, 0}, {12, 100, 1, 10}, {11, 100, 1, 350}};
    // Close in, so that the turn's circle is a few hundred pixels wide.
    ctx.projection.SetProjection(-7000, -3000, 1, -6000, -7500, 0, 0, 800, 600, 2000000,
                                 plotter::Lambert);
    for (const Case& c : cases) {
        canvas.Cls();
        procedure.legs = {Leg(c.type, c.hdg, "5000")};
        ASSERT_TRUE(Fly());
        ASSERT_EQ(Arcs(), c.arcs) << c.type << " " << c.hdg;
        if (!c.arcs) continue;
        for (const auto& a : Items<ui::CircleItem>()) {
            double span = (a.end - a.start) * 180 / M_PI;
            if (span < 0) span += 360;
            EXPECT_NEAR(span, c.span, 2) << c.type << " " << c.hdg;
        }
    }
}

// A long diagonal leg viewed on its middle at the smallest ranges: its ends lie far beyond the
// device's coordinates, and the leg still runs through the window's middle in its own
// direction (clamping each coordinate by itself drew it aslant into a corner).
TEST_F(Ps1Flying, ALongLegKeepsItsCourseAtTheSmallestRanges) {
    procedure.legs = {Leg(11, 60, "12000")};
    const auto longest = [this] {
        ui::LineItem best{};
        double length = -1;
        for (const ui::LineItem& l : Items<ui::LineItem>())
            if (const double d = std::hypot(l.x2 - l.x1, l.y2 - l.y1); d > length) {
                length = d;
                best = l;
            }
        return best;
    };
    const auto view = [this](double lat, double lon, double range) {
        const auto k = static_cast<std::uint32_t>(plotter::ComputeMapScale(range, 800, 600));
        ctx.projection.SetProjection(lat, lon, 1, -6000, -7500, 0, 0, 800, 600, k,
                                     plotter::Lambert);
        canvas.Cls();
        EXPECT_TRUE(Fly());
        return reference::View{lat, lon, -6000, -7500, 800, 600, k, true};
    };
    // At 1 NM the whole leg lies within the device's coordinates: its ends and its middle.
    view(-7000, -3000, 1.0);
    const ui::LineItem whole = longest();
    ASSERT_GT(std::hypot(whole.x2 - whole.x1, whole.y2 - whole.y1), 4000);
    double lat1, lon1, lat2, lon2, mid_lat, mid_lon;
    ctx.projection.ScreenToLatLong(static_cast<int>(whole.x1), static_cast<int>(whole.y1), lat1,
                                   lon1);
    ctx.projection.ScreenToLatLong(static_cast<int>(whole.x2), static_cast<int>(whole.y2), lat2,
                                   lon2);
    ctx.projection.ScreenToLatLong(static_cast<int>((whole.x1 + whole.x2) / 2),
                                   static_cast<int>((whole.y1 + whole.y2) / 2), mid_lat, mid_lon);
    for (const double range : {0.1, 0.2, 1.0}) {
        const reference::View v = view(mid_lat, mid_lon, range);
        const ui::LineItem l = longest();
        const reference::Device a = v.At(lat1, lon1), b = v.At(lat2, lon2);
        const reference::Device from{static_cast<long double>(l.x1),
                                     static_cast<long double>(l.y1)};
        const reference::Device to{static_cast<long double>(l.x2), static_cast<long double>(l.y2)};
        // Through the middle (the middle read back to a pixel of the 1 NM view), on the leg's
        // line and the same way round.
        EXPECT_LE(reference::OffLine(from, to, 400, 300), 12) << range;
        EXPECT_LE(reference::OffLine(a, b, l.x1, l.y1), 2 + 40 * range / 0.1) << range;
        EXPECT_LE(reference::OffLine(a, b, l.x2, l.y2), 2 + 40 * range / 0.1) << range;
        const double angle = std::atan2(l.y2 - l.y1, l.x2 - l.x1);
        const double true_angle = static_cast<double>(std::atan2(b.y - a.y, b.x - a.x));
        EXPECT_NEAR(angle, true_angle, 0.002) << range;
    }
}

// The departure starts 200 ft above the airport: at elevation 2799 the first turn flies at
// 2999 ft and 160 knots, at 2800 at 3000 ft and 200 knots; the radius goes with the square.
TEST_F(Ps1Flying, TurnSpeedByAltitude) {
    EXPECT_EQ(plotter::TurnSpeed(2999), 160);
    EXPECT_EQ(plotter::TurnSpeed(3000), 200);
    ctx.projection.SetProjection(-7000, -3000, 1, -6000, -7500, 0, 0, 800, 600, 200000,
                                 plotter::Lambert);
    double radius[2] = {};
    for (int i = 0; i < 2; ++i) {
        ps1_test::Apt a;
        a.ident = "SAAA";
        a.pos = Pos(-70, 0, -30, 0);
        a.true_heading = 90;
        a.elevation = 2799 + i;
        ps1_test::WriteBytes(dir / "PS1/PS13/747SAM.APT", a.bytes());
        canvas.Cls();
        procedure.legs = {Leg(12, 180, "9000")};
        ASSERT_TRUE(Fly());
        ASSERT_EQ(Arcs(), 1);
        for (const auto& c : Items<ui::CircleItem>()) radius[i] = c.radius;
    }
    EXPECT_NEAR(radius[1] / radius[0], (200.0 * 200) / (160.0 * 160), 0.05);
}

TEST_F(Ps1Flying, UnknownTypeChangesNothingAndTextPanel) {
    procedure.legs = {Leg(99, 200, "9000", "ZZZ"), Leg(11, 90, "2000")};
    procedure.text = "[99] \n[11] TURN LEFT HEADING 090 UNTIL 2000\nrest";
    ASSERT_TRUE(Fly());
    EXPECT_EQ(Arcs(), 0); // heading 090 kept: no turn
    EXPECT_FALSE(HasText("ZZZ [99]"));
    EXPECT_TRUE(HasText("[11] TURN LEFT HEADING 090 UNTIL 2000"));
    EXPECT_FALSE(HasText("rest"));
    EXPECT_TRUE(HasText("S7000.00"));
    EXPECT_TRUE(HasText("W03000.00"));
    EXPECT_TRUE(HasText("ELEV 0"));
    EXPECT_TRUE(HasText("VAR 0.0 W"));
    EXPECT_TRUE(HasText("FILE DATE:  12/15/2026"));
    EXPECT_TRUE(HasText("SAAA"));
    EXPECT_TRUE(HasText("TEST.09"));
}

TEST_F(Ps1Flying, DmeAndRadialMessages) {
    procedure.legs = {Leg(21, 90, "", "NOSLASH", {-7000, -2950}),
                      Leg(31, 90, "", "NODIGIT", {-7000, -2950})};
    std::ostringstream trace;
    d.trace = &trace;
    ASSERT_TRUE(Fly());
    ASSERT_EQ(host.boxes().size(), 2u);
    EXPECT_EQ(host.boxes()[0].title, "DME MISSING '/' IN PROCEDURE");
    EXPECT_EQ(host.boxes()[0].text, "NOSLASH");
    EXPECT_EQ(host.boxes()[1].title, "NON-NUMERIC COURSE IN PROCEDURE (SET TO 0):");
    EXPECT_NE(trace.str().find("TYPE 31 FIX NODIGIT"), std::string::npos);
    EXPECT_NE(trace.str().find("(1) TC1 "), std::string::npos);
    EXPECT_NE(trace.str().find("(2) TC1 "), std::string::npos);
}

TEST_F(Ps1Flying, RadialLegTakesTheNearerIntercept) {
    // Flying east from the runway towards a station 20 NM east: the 360 radial is crossed at
    // the station's meridian.
    const plotter::Position station = plotter::Destination({-7000, -3000}, 90, 20);
    procedure.legs = {Leg(31, 90, "", "VOR360", station)};
    ASSERT_TRUE(Fly());
    EXPECT_NEAR(ctx.drawn_extent.max_lon, station.lon, 0.2);
}

TEST_F(Ps1Flying, RouteFileJoinsTheFirstLegButNotTheArrival) {
    d.route_kind = 1;
    d.sid_file = false;
    procedure.airport = "SAAA-SBBB";
    const plotter::Position mid{-6950, -2930};
    procedure.legs = {Leg(1, 0, "", "MID", mid)};
    ASSERT_TRUE(Fly());
    EXPECT_TRUE(HasLine(-7000, -3000, mid.lat, mid.lon));
    EXPECT_FALSE(HasLine(mid.lat, mid.lon, -7000, -2900));
    EXPECT_FALSE(HasText("ELEV 0")); // no runway block for routes
    procedure.airport = "SAAA-SCCC";
    EXPECT_FALSE(Fly());
    EXPECT_EQ(host.boxes().back().title, "AIRPORT NOT IN DATABASE:");
}

// A route's two airports are looked up in the PS1.2 airport files too: the one missing there is
// named, and with the once flag a later pass shows no box again.
TEST_F(Ps1Flying, RouteAirportsMissingFromThePs12FilesAreNamed) {
    d.route_kind = 1;
    d.sid_file = false;
    procedure.airport = "SAAA-SBBB";
    procedure.legs = {Leg(1, 0, "", "MID", {-6950, -2930})};
    struct Case {
        std::string ps12; // the airports of the PS1.2 files
        const char* caption;
        const char* text;
    };
    const Case cases[] = {{"", "CAN'T FIND START AIRPORT:", "SAAA"},
                          {"SAAA", "CAN'T FIND END AIRPORT:", "SBBB"}};
    for (const Case& c : cases) {
        store.values["PS12Dir"] = "PS1\\PS12\\";
        ps1_test::Apt a;
        a.ident = c.ps12.empty() ? "XXXX" : c.ps12;
        a.pos = Pos(-70, 0, -30, 0);
        ps1_test::WriteBytes(dir / "PS1/PS12/747SAM.APT", a.bytes());
        bool reported = false;
        d.start_reported = &reported;
        host.clear_boxes();
        EXPECT_FALSE(Fly()) << c.text;
        ASSERT_EQ(host.boxes().size(), 1u) << c.text;
        EXPECT_EQ(host.boxes()[0].title, c.caption);
        EXPECT_EQ(host.boxes()[0].text, c.text);
        EXPECT_TRUE(reported);
        EXPECT_FALSE(Fly());
        EXPECT_EQ(host.boxes().size(), 1u) << "shown once";
        d.start_reported = nullptr;
    }
}

// An arrival has no start of its own: legs before its first fix have no place to start from.
TEST_F(Ps1Flying, ArrivalLegsBeforeTheFirstFixAreLeftOut) {
    d.sid_file = false;
    procedure.legs = {Leg(11, 90, "3000"), Leg(46, 0, "", "ABC", {-7000, -2950}),
                      Leg(1, 0, "", "DEF", {-6950, -3000}), Leg(11, 90, "3000")};
    ASSERT_TRUE(Fly());
    int fixes = 0;
    for (const auto& t : TextStrings()) fixes += t.find(" [") != std::string::npos;
    EXPECT_EQ(fixes, 2); // DEF and the climb after it
    EXPECT_TRUE(HasText("DEF [1]"));
    EXPECT_LT(ctx.drawn_extent.max_lat, 9000);
    EXPECT_GE(ctx.drawn_extent.min_lat, -7000.5);
}

TEST_F(Ps1Flying, MissingRunwayEndsThePass) {
    procedure.airport = "SBBB";
    d.runway = 18; // not in the group, which ends the file
    EXPECT_FALSE(Fly());
    ASSERT_GE(host.boxes().size(), 2u);
    EXPECT_EQ(host.boxes().back().text, "CAN'T FIND RUNWAY INFO");
}

} // namespace
