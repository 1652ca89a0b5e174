/*
 * Checks the chart's number, angle and intersection helpers against worked values, and then its
 * fix symbols and variation grid through the texts and lines they leave on a canvas. The
 * calculating helpers are called directly with positions and courses, while the drawing tests each
 * build a context, a canvas and a device context and have to set the projection before they draw.
 * Positions are degrees times 100 plus minutes, with west negative, so 5030.5 is 50 degrees 30.5
 * minutes. Drawn items are compared in the order they were drawn.
 */
#include "plotter/chart/chart_numbers.h"
#include "plotter/chart/course_angles.h"
#include "plotter/chart/device_context.h"
#include "plotter/chart/fix_symbols.h"
#include "plotter/chart/intersections.h"
#include "plotter/context.h"
#include "plotter/geo/magnetic_variation.h"
#include "plotter/geo/sphere.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using plotter::Position;

TEST(ChartNumbers, FormatAndParseAltitudes) {
    // The field counts tens of feet, and values near the top of 16 bits are negative numbers that
    // stand for flight levels: 62036 is 65536 - 3500, so 35000 feet or FL350. 65531 is -5, only 50
    // feet, hence FL000. Question marks begin at 10000 either way, as 55536 is -10000.
    const std::pair<int, const char*> formats[] = {
        {500, "5000"},    {9999, "99990"},  {10000, "?????"}, {62036, "FL350"},
        {65531, "FL000"}, {55536, "FL???"}, {0, "0"},
    };
    for (const auto& [field, text] : formats) {
        std::string out;
        EXPECT_EQ(plotter::FormatAltitude(field, out), text) << field;
        EXPECT_EQ(out, text);
    }
    // A flight level is multiplied by 100 and a bare number is taken as feet. Missing digits, an
    // incomplete prefix and a negative level all give 0 rather than an error.
    const std::pair<const char*, double> parses[] = {
        {"FL350", 35000}, {"4500", 4500}, {"FL", 0}, {"F350", 0}, {"FL-5", 0},
    };
    for (const auto& [text, feet] : parses)
        EXPECT_EQ(plotter::ParseAltitudeText(text), feet) << text;
    EXPECT_EQ(plotter::FirstNumberInText("RW27L"), 27);
    EXPECT_EQ(plotter::FirstNumberInText("ABC"), -1);
    // Three outcomes to keep apart: the number, 0 for a slash with nothing behind it, and -1 for
    // no slash at all.
    EXPECT_EQ(plotter::NumberAfterSlash("D12/15.5"), 15.5);
    EXPECT_EQ(plotter::NumberAfterSlash("D12/"), 0);
    EXPECT_EQ(plotter::NumberAfterSlash("D12"), -1);
}

TEST(ChartNumbers, ScaleVariationAndConstraints) {
    EXPECT_EQ(plotter::ComputeMapScale(0, 800, 600), 9600000);
    EXPECT_EQ(plotter::ComputeMapScale(1000, 800, 600), 960);
    EXPECT_EQ(plotter::MagVarInRange(-6500, 0), plotter::MagneticVariation(-6500, 0));
    // Without this the equality above would also hold if both sides were 0. Latitude -6500 is
    // still inside the range and -6501 is not.
    EXPECT_NE(plotter::MagVarInRange(-6500, 0), 0);
    EXPECT_EQ(plotter::MagVarInRange(7300, 0), 0);
    EXPECT_EQ(plotter::MagVarInRange(-6501, 0), 0);
    // Unconstrained, 3000 feet after a distance of 10 becomes 7000, a gain of 400 per unit. 'B'
    // cuts that to 5000 and 'X' sets 5000, while 'A' lets 7000 stand because it is already above.
    // A constraint altitude of 0 or an unknown letter leaves the 7000.
    EXPECT_EQ(plotter::ApplyAltitudeConstraint(3000, 10, 5000, 'B'), 5000);
    EXPECT_EQ(plotter::ApplyAltitudeConstraint(3000, 10, 5000, 'A'), 7000);
    EXPECT_EQ(plotter::ApplyAltitudeConstraint(3000, 10, 5000, 'X'), 5000);
    EXPECT_EQ(plotter::ApplyAltitudeConstraint(3000, 10, 0, 'X'), 7000);
    EXPECT_EQ(plotter::ApplyAltitudeConstraint(3000, 10, 5000, 'Q'), 7000);
}

TEST(CourseAngles, Tables) {
    // Results run from just above 0 up to 360, so north is 360 and never 0: 725 loses two turns
    // and gives 5, and -10 gives 350.
    const std::pair<double, double> norm[] = {
        {0, 360}, {-360, 360}, {725, 5}, {360, 360}, {-10, 350}};
    for (const auto& [x, r] : norm) EXPECT_EQ(plotter::NormalizeCourse(x), r) << x;
    struct Diff {
        double a, b, r;
    };
    const Diff diffs[] = {{10, 350, -20}, {0, 180, 180}, {180, 0, 180}, {350, 10, 20}};
    for (const Diff& d : diffs) EXPECT_EQ(plotter::AngleDifference(d.a, d.b), d.r);
    // The two functions part at exactly half a circle: from 180 to 0 AngleDifference gives 180 but
    // HeadingChange gives -180. One cannot replace the other where the sign decides the turn.
    const Diff turns[] = {
        {10, 190, 180}, {180, 0, -180}, {190, 10, 180}, {350, 10, 20}, {10, 350, -20}};
    for (const Diff& d : turns) EXPECT_EQ(plotter::HeadingChange(d.a, d.b), d.r) << d.a;
    // Opposite courses count as aligned too: the reverse of 10 is 190, which is 2 from 192 and
    // within the 5 allowed.
    EXPECT_TRUE(plotter::CoursesAligned(10, 192, 5));
    EXPECT_FALSE(plotter::CoursesAligned(10, 100, 5));
    EXPECT_TRUE(plotter::SameSideOf(10, 20, 15));
    EXPECT_FALSE(plotter::SameSideOf(10, 20, 30));
    // These compare across the 180 degree meridian. 170 W lies 20 degrees east of 170 E although
    // its number is smaller, so a plain comparison of longitudes would be wrong here.
    EXPECT_FALSE(plotter::IsAtOrEastOf(17000, -17000));
    EXPECT_TRUE(plotter::IsAtOrEastOf(-16000, -17000));
    EXPECT_FALSE(plotter::IsAtOrWestOf(-17000, 17000));
    EXPECT_TRUE(plotter::IsAtOrWestOf(100, 100));
}

TEST(Intersections, Segments) {
    Position point;
    double distance = 0;
    // A pole among the points: no result, the presets stay.
    EXPECT_FALSE(plotter::IntersectSegments({9000, 0}, {5000, 0}, {5500, -1000}, {5500, 1000}, 0,
                                            point, distance));
    EXPECT_EQ(point.lat, plotter::InvalidCoordinate);
    // The distance went in as 0, so the function writes its presets even when it gives up; a
    // caller cannot keep an earlier result in these variables.
    EXPECT_EQ(distance, 11000);
    // P3 on the course and nearer than P2: P3 at once.
    std::ostringstream trace;
    ASSERT_TRUE(plotter::IntersectSegments({4000, 0}, {6000, 0}, {5000, 0}, {5000, 500}, 0, point,
                                           distance, &trace));
    EXPECT_EQ(point.lat, 5000);
    EXPECT_EQ(point.lon, 0);
    // Ten degrees of latitude at 60.11 NM each, about 601.1 NM, measured from the first point.
    EXPECT_NEAR(distance, 10 * 60.11, 0.01);
    EXPECT_EQ(trace.str(), "POINT 3 IN LINE\n");
    // A true crossing: the meridian 0 against a segment across it.
    ASSERT_TRUE(plotter::IntersectSegments({4000, 0}, {6000, 0}, {5000, -500}, {5000, 500}, 0,
                                           point, distance));
    EXPECT_NEAR(point.lon, 0, 0.01);
    EXPECT_NEAR(point.lat, 5006.45, 0.1); // the great circle bows north
    // Both ends now lie east of the meridian, at 1 E and 5 E, so the segments do not meet even
    // though their extensions would.
    EXPECT_FALSE(plotter::IntersectSegments({4000, 0}, {6000, 0}, {5000, 100}, {5000, 500}, 0,
                                            point, distance));
}

TEST(Intersections, CoursesSearchLength) {
    // 10 NM apart the courses are followed 100 NM: a crossing 143 NM out is not found; 400 NM
    // apart they are followed 700 NM, and one 346 NM out is.
    Position point;
    double distance = 0;
    const Position a{5000, 0};
    double lat, lon, back;
    // From 10 NM apart, two courses leaning in by 2 degrees meet after about 5 / tan 2 = 143 NM.
    // In the second case, 400 NM apart and leaning in by 30, it is about 200 / tan 30 = 346 NM.
    plotter::DestinationPoint(5000, 0, 90, 10, lat, lon, back);
    EXPECT_FALSE(plotter::IntersectCourses(a, 2, {lat, lon}, 358, 0, point, distance));
    plotter::DestinationPoint(5000, 0, 90, 400, lat, lon, back);
    EXPECT_TRUE(plotter::IntersectCourses(a, 30, {lat, lon}, 330, 0, point, distance));
    EXPECT_GT(distance, 300);
}

TEST(Intersections, CourseWithCircle) {
    const Position centre{5000, 0};
    double lat, lon, back;
    plotter::DestinationPoint(5000, 0, 180, 20, lat, lon, back);
    const Position start{lat, lon};
    const auto dist = [&](const Position& p) {
        return plotter::GreatCircleDistance(start.lat, start.lon, p.lat, p.lon);
    };
    Position first, second;
    // Worked on a plane, the start is 20 NM south of the centre, so course 10 passes it after 19.7
    // NM at a distance of 3.5. Half the chord is 9.4, which puts the rim points near 10.3 and
    // 29.1, the nearer one first.
    ASSERT_EQ(plotter::IntersectCourseWithCircle(start, 10, 0, centre, 10, first, second), 2);
    EXPECT_NEAR(dist(first), 10.4, 0.1);
    EXPECT_NEAR(dist(second), 29.1, 0.1);
    ASSERT_EQ(plotter::IntersectCourseWithCircle(start, 350, 0, centre, 10, first, second), 2);
    EXPECT_NEAR(dist(first), 10.4, 0.1);
    EXPECT_LT(first.lon, 0);
    // Due east or west the course only moves away from a centre 20 NM to the north, so a radius of
    // 10 is never reached.
    EXPECT_EQ(plotter::IntersectCourseWithCircle(start, 90, 0, centre, 10, first, second), 0);
    EXPECT_EQ(plotter::IntersectCourseWithCircle(start, 270, 0, centre, 10, first, second), 0);
    // With a radius of 30 the start is inside the circle, and only the crossing ahead counts: 19.7
    // + 29.8 = 49.5 NM.
    ASSERT_EQ(plotter::IntersectCourseWithCircle(start, 10, 0, centre, 30, first, second), 1);
    EXPECT_NEAR(dist(first), 49.5, 0.2);
    // Straight at the centre: the rim points at 10 and 30 NM; from inside only the far one.
    ASSERT_EQ(plotter::IntersectCourseWithCircle(start, 0, 0, centre, 10, first, second), 2);
    EXPECT_NEAR(dist(first), 10, 0.05);
    EXPECT_NEAR(dist(second), 30, 0.05);
    ASSERT_EQ(plotter::IntersectCourseWithCircle(start, 0, 0, centre, 30, first, second), 1);
    EXPECT_NEAR(dist(first), 50, 0.05);
    // A radius of 0 (a DME leg without its distance) meets nothing and gives no number.
    EXPECT_EQ(plotter::IntersectCourseWithCircle(start, 0, 0, centre, 0, first, second), 0);
    // The calls before left real positions in these variables, so this shows that a call without a
    // result resets them.
    EXPECT_EQ(first.lat, plotter::InvalidCoordinate);
    EXPECT_EQ(plotter::IntersectCourseWithCircle(start, 10, 0, centre, 0, first, second), 0);
    // Straight at the centre along the meridian, where both sines of the analogy are 0.
    double to_centre = 0, d = 0;
    plotter::GreatCircle(4940, 0, 5000, 0, to_centre, d);
    // The case below is meant for a course of exactly 0, so the test stops here if rounding gives
    // anything else.
    ASSERT_EQ(to_centre, 0);
    EXPECT_EQ(plotter::IntersectCourseWithCircle({4940, 0}, 0, 0, centre, 0, first, second), 0);
    EXPECT_EQ(first.lat, plotter::InvalidCoordinate);
    EXPECT_EQ(second.lat, plotter::InvalidCoordinate);
}

TEST(Intersections, Turn) {
    const Position p{5000, 0};
    Position roll, centre;
    plotter::ComputeTurn(p, 0, true, 90, 250, roll, centre);
    const double r = plotter::GreatCircleDistance(p.lat, p.lon, centre.lat, centre.lon);
    // Speed squared over g times the tangent of a 25 degree bank: 250 knots is about 422 feet a
    // second, which gives 11867 feet or 1.95 NM.
    const double feet =
        std::pow(250 * 1.6878097222222221, 2) / (32.174 * std::tan(25 * M_PI / 180));
    EXPECT_NEAR(feet, 11867, 1);
    EXPECT_NEAR(r, 1.95, 0.01);
    // A turn of 6 degrees gets no arc: roll-out point and centre both fall on the position itself.
    // At 6.5 degrees there is a centre of its own.
    plotter::ComputeTurn(p, 0, true, 6, 250, roll, centre);
    EXPECT_EQ(roll.lat, p.lat);
    EXPECT_EQ(centre.lon, p.lon);
    plotter::ComputeTurn(p, 0, true, 6.5, 250, roll, centre);
    EXPECT_NE(centre.lon, p.lon);
}

std::vector<std::string> Texts(const ui::Canvas& canvas) {
    std::vector<std::string> out;
    for (const ui::DisplayItem& item : canvas.items())
        if (const auto* t = std::get_if<ui::TextItem>(&item.shape)) out.push_back(t->text);
    return out;
}

TEST(FixSymbols, ProcedureFixAndTriangle) {
    plotter::Context ctx;
    ctx.projection.SetProjection(5000, 0, 1, 3000, 6000, 0, 0, 800, 600, 1000, plotter::Lambert);
    ui::Canvas canvas(800 * 15, 600 * 15);
    plotter::DeviceContext dc(canvas);
    plotter::ProcedureFix fix;
    fix.x = 100;
    fix.y = 100;
    fix.details = true;
    fix.name = "RW27";
    fix.type = 89;
    fix.line_step = 4;
    int line = 0;
    plotter::DrawProcedureFix(ctx, dc, fix, line);
    EXPECT_EQ(Texts(canvas), std::vector<std::string>{"RW27 [89]"});
    // The line offset is passed by reference and moves on by line_step for each text, so one text
    // leaves it at 4. It has to be set back to 0 before the next separate fix.
    EXPECT_EQ(line, 4);
    ASSERT_EQ(canvas.items().size(), 4u); // three sides and the name
    const auto& side = std::get<ui::LineItem>(canvas.items()[0].shape);
    // The symbol reaches 4 pixels from the fix at 100, 100: the apex is at 100, 96 and this side
    // runs down to the lower left corner at 96, 104.
    EXPECT_EQ(side.x1, 100);
    EXPECT_EQ(side.y1, 96);
    EXPECT_EQ(side.x2, 96);
    EXPECT_EQ(side.y2, 104);
    canvas.Cls();
    fix.name = "ABCDE";
    fix.type = 45;
    fix.lat = 5030.5;
    fix.lon = -130;
    // The sign of the speed does not show in the text, which reads 210.
    fix.speed = -210;
    fix.altitude = 5000;
    fix.constraint = 'X';
    line = 0;
    plotter::DrawProcedureFix(ctx, dc, fix, line);
    EXPECT_EQ(Texts(canvas),
              (std::vector<std::string>{"ABCDE [45]", "N5030.50", "W00130.00", "210/5000 "}));
    // Minutes that round up to 60 carry into the degrees.
    canvas.Cls();
    // 59.996 minutes would print as 60.00, so the text has to become 51 degrees 00.00. The
    // longitude does the same, from 24 degrees 59.999 to 25.
    fix.lat = 5059.996;
    fix.lon = -2459.999;
    // With no speed and a blank constraint the fourth text disappears, although the altitude is
    // still 5000.
    fix.speed = 0;
    fix.constraint = ' ';
    line = 0;
    plotter::DrawProcedureFix(ctx, dc, fix, line);
    EXPECT_EQ(Texts(canvas), (std::vector<std::string>{"ABCDE [45]", "N5100.00", "W02500.00"}));
}

} // namespace

namespace {

// The variation every third of an inch: a text at each grid point inside the map, bottom-
// centred, 10 degrees and more without a decimal, W for west (positive) and E for east; no text
// where the pixel shows no point of the earth.
TEST(FixSymbols, VariationGrid) {
    struct Case {
        int type;
        std::uint32_t scale;
    };
    for (const Case& c : {Case{plotter::Lambert, 1000}, Case{plotter::Orthographic, 200}}) {
        plotter::Context ctx;
        ctx.projection.SetProjection(6000, -3000, 1, 4500, 7000, 0, 0, 800, 600, c.scale, c.type);
        ui::Canvas canvas(800 * 15, 600 * 15);
        plotter::DeviceContext dc(canvas);
        plotter::DrawVariationGrid(ctx, dc, 800, 600, {}, ui::vbCyan);
        // Whole-number division, as in 96 / 3 = 32. The grid starts one step in from the left and
        // top edges.
        const int step = dc.PixelsPerInchX() / 3;
        ASSERT_GT(step, 0);
        std::vector<std::string> expected;
        bool whole = false;
        // Columns outside and rows inside: the lists are compared in order, so this nesting has to
        // match the order of drawing.
        for (int x = step; x < 800; x += step)
            for (int y = step; y < 600; y += step) {
                double lat = 0, lon = 0;
                ctx.projection.ScreenToLatLong(x, y, lat, lon);
                if (lat == plotter::InvalidCoordinate) continue;
                const double v = plotter::MagneticVariation(lat, lon);
                std::ostringstream t;
                t.setf(std::ios::fixed);
                // The choice is made on the unrounded value, so 9.96 still gets its decimal and
                // prints as 10.0.
                t.precision(std::fabs(v) >= 10 ? 0 : 1);
                t << std::fabs(v) << (v >= 0 ? 'W' : 'E');
                expected.push_back(t.str());
                whole = whole || std::fabs(v) >= 10;
            }
        std::vector<std::string> drawn;
        for (const ui::DisplayItem& item : canvas.items())
            if (const auto* t = std::get_if<ui::TextItem>(&item.shape)) {
                drawn.push_back(t->text);
                EXPECT_EQ(t->color, ui::vbCyan);
            }
        EXPECT_EQ(drawn, expected) << c.type;
        EXPECT_GT(expected.size(), 20u) << c.type;
        // Makes sure that at least one value of 10 or more turned up, or the format without a
        // decimal would go untested.
        EXPECT_TRUE(whole) << c.type;
        // The full grid has (799 / step) * (599 / step) points, with a step of 32 that is 24 * 18
        // = 432; fewer texts prove that some points were skipped.
        if (c.type == plotter::Orthographic) {
            // A globe smaller than the map: the corners show no earth.
            EXPECT_LT(expected.size(), static_cast<std::size_t>((799 / step) * (599 / step)));
        }
    }
}

} // namespace
