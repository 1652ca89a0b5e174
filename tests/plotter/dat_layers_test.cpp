/*
 * Draws the four layers of the data file (terrain, boundaries, fixes and routes) and checks the
 * lines and names that reach the canvas. Each test writes a small file with WriteDat, calls a
 * layer's draw function with the fixture's context and device, then looks for lines by their
 * latitudes and longitudes or for texts by their strings. The canvas keeps what was drawn, so a
 * test that draws again for a new result calls Cls in between.
 */
#include "plotter/chart/dat_layers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "plotter/chart/chart_colours.h"
#include "tests/plotter/chart_fixture.h"
#include "tests/plotter/text_boxes.h"

namespace {

using chart_test::ChartTest;
using dat_test::RoutePoint;

// The index of each section in the file's directory, as DatFile::add takes it. The values are part
// of the file format, so they cannot be renumbered.
enum { Fixes = 0, Boundaries = 4, Routes = 5, Terrain = 6 };

// Pen 0 draws from the point before, pens 1 and 2 only move there. So five records give three
// lines, and the jump from 5100/-2900 to 4800/-2000 leaves none.
TEST_F(ChartTest, TerrainPenBytes) {
    dat_test::DatFile f;
    f.add(Terrain, dat_test::Terrain(1, 5000, -3000));
    f.add(Terrain, dat_test::Terrain(0, 5100, -3000));
    f.add(Terrain, dat_test::Terrain(0, 5100, -2900));
    f.add(Terrain, dat_test::Terrain(2, 4800, -2000));
    f.add(Terrain, dat_test::Terrain(0, 4800, -2100));
    WriteDat(f);
    plotter::DrawDatTerrain(ctx, dc, true, 3);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u); // each under 310 NM: one piece
    EXPECT_TRUE(HasLine(5000, -3000, 5100, -3000));
    EXPECT_TRUE(HasLine(5100, -3000, 5100, -2900));
    EXPECT_TRUE(HasLine(4800, -2000, 4800, -2100));
    EXPECT_FALSE(HasLine(5100, -2900, 4800, -2000));
    EXPECT_EQ(lines[0].pen, (ui::Pen{plotter::TerrainLightGrey, 3, plotter::PenSolid}));
    canvas.Cls();
    plotter::DrawDatTerrain(ctx, dc, false, 3);
    // With the flag off the width passed in is not used: the pen is 1 wide although 3 was given.
    EXPECT_EQ(Lines()[0].pen, (ui::Pen{plotter::ChartGrey, 1, plotter::PenSolid}));
}

// A bad point spoils the line to it and the line from it, so 5100/-3000, good in itself, is not
// joined to the point before. The boundary's first and last points are both good, and the empty
// canvas shows that no line closes the figure between them.
TEST_F(ChartTest, PointsOffTheEarthAreSkipped) {
    // A damaged file's coordinates past the poles or the date line join nothing.
    dat_test::DatFile f;
    f.add(Terrain, dat_test::Terrain(1, 5000, -3000));
    f.add(Terrain, dat_test::Terrain(0, 12000, -3000));
    f.add(Terrain, dat_test::Terrain(0, 5100, -3000));
    f.add(Terrain, dat_test::Terrain(0, 5100, -99999));
    f.add(Boundaries, dat_test::Boundary({{5000, -3000}, {-9500, -3000}, {5000, -2900}}));
    WriteDat(f);
    plotter::DrawDatTerrain(ctx, dc, true, 1);
    plotter::DrawDatBoundaries(ctx, dc, true, 1);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(ChartTest, TerrainStartsFromZeroZero) {
    // A first record with pen 0 joins 0/0 to its point.
    dat_test::DatFile f;
    f.add(Terrain, dat_test::Terrain(0, 100, 100));
    WriteDat(f);
    // Moves the chart to 0/0, so that the expected line lies in view.
    ctx.projection.SetProjection(0, 0, 1, 1500, 3000, 0, 0, 800, 600, 1000, plotter::Lambert);
    plotter::DrawDatTerrain(ctx, dc, true, 1);
    EXPECT_TRUE(HasLine(0, 0, 100, 100));
}

// The third boundary is sound and lies after the empty one, so its absence shows that the layer
// ended there and did not just skip a record.
TEST_F(ChartTest, BoundaryCountOfZeroEndsTheLayer) {
    dat_test::DatFile f;
    f.add(Boundaries, dat_test::Boundary({{5000, -3000}, {5000, -2800}, {5200, -2800}}));
    f.add(Boundaries, dat_test::Boundary({}, 0));
    f.add(Boundaries, dat_test::Boundary({{4000, -3000}, {4100, -3000}}));
    WriteDat(f);
    plotter::DrawDatBoundaries(ctx, dc, true, 4);
    EXPECT_TRUE(HasLine(5200, -2800, 5000, -2800));
    EXPECT_FALSE(HasLine(4000, -3000, 4100, -3000));
    for (const auto& l : Lines())
        EXPECT_EQ(l.pen, (ui::Pen{plotter::ChartLightGrey, 4, plotter::PenSolid}));
    canvas.Cls();
    plotter::DrawDatBoundaries(ctx, dc, false, 4);
    // With the flag off the boundary is dashed, black and 1 wide, whatever width is passed.
    EXPECT_EQ(Lines()[0].pen, (ui::Pen{ui::vbBlack, 1, plotter::PenDash}));
}

TEST_F(ChartTest, FixesByKindAndSwitch) {
    dat_test::DatFile f;
    const char* names[] = {"WPT0", "APT1", "VOR2", "NDB3", "WPT4", "OLD5", "ODD6"};
    // One fix for each kind from 0 to 6, 20 minutes of latitude apart, so their names do not
    // compete for a place. Kind 6 belongs to none of the four switches and must not turn up in any
    // case.
    for (int k = 0; k < 7; ++k) f.add(Fixes, dat_test::Fix(names[k], k, 5000 + 20 * k, -3000));
    f.add(Fixes, dat_test::Fix("AWAY", 0, -5000, 15000)); // off the chart
    WriteDat(f);
    // The first switch takes kinds 0 and 4, the second 2 and 3, the third only 1 and the fourth
    // only 5. AWAY is of kind 0 too, so the first case also shows that a fix off the chart gets no
    // name.
    struct Case {
        plotter::DatFixSwitches s;
        std::vector<std::string> shown;
    } cases[] = {
        {{true, false, false, false}, {"WPT0", "WPT4"}},
        {{false, true, false, false}, {"VOR2", "NDB3"}},
        {{false, false, true, false}, {"APT1"}},
        {{false, false, false, true}, {"OLD5"}},
    };
    for (const Case& c : cases) {
        canvas.Cls();
        plotter::DrawDatFixes(ctx, dc, c.s);
        EXPECT_EQ(TextStrings(), c.shown);
        EXPECT_TRUE(Lines().empty()); // names alone without symbols
    }
    // With symbols the name stands beside the symbol.
    canvas.Cls();
    plotter::DatFixSwitches s{false, false, true, false, true, 8, ui::vbBlue};
    plotter::DrawDatFixes(ctx, dc, s);
    ASSERT_EQ(Texts().size(), 1u);
    const auto at = Screen(5020, -3000);
    // The name starts 10 to the side of the fix in x and 4 in y, which leaves room for the symbol.
    EXPECT_EQ(Texts()[0].x, at.first + 10);
    EXPECT_EQ(Texts()[0].y, at.second + 4);
    EXPECT_FALSE(Lines().empty());
    for (const auto& l : Lines()) EXPECT_EQ(l.pen.color, ui::vbBlue);
}

TEST_F(ChartTest, StationsAreNamedBeforeTheWaypointsRoundThem) {
    // Twelve waypoints at a station's point, ahead of it in the file, would take every place
    // round the symbol: the station's name takes its own place right of the symbol first, and
    // the waypoints the places left. Without symbols the station's name stands at the point.
    dat_test::DatFile f;
    const std::string letters = "ABCDEFGHIJKL";
    for (char c : letters) f.add(Fixes, dat_test::Fix(std::string("WPTA") + c, 0, 5000, -3000));
    f.add(Fixes, dat_test::Fix("VOR", 2, 5000, -3000));
    // Half a degree north of the crowd, in the file after all the waypoints; its name has to
    // appear as well.
    f.add(Fixes, dat_test::Fix("NDB", 3, 5030, -3000));
    WriteDat(f);
    const auto at = Screen(5000, -3000);
    for (const bool symbols : {true, false}) {
        SCOPED_TRACE(symbols ? "symbols" : "names alone");
        canvas.Cls();
        plotter::DatFixSwitches s{true, true, false, false, symbols, 8, ui::vbBlue};
        plotter::DrawDatFixes(ctx, dc, s);
        const auto texts = Texts();
        const auto vor = std::find_if(texts.begin(), texts.end(),
                                      [](const ui::TextItem& t) { return t.text == "VOR"; });
        ASSERT_NE(vor, texts.end());
        EXPECT_EQ(vor->x, at.first + (symbols ? 10 : 0));
        EXPECT_EQ(vor->y, at.second + (symbols ? 4 : 0));
        EXPECT_TRUE(HasText("NDB"));
        EXPECT_TRUE(HasText("WPTAA"));
        // Waypoints that find no free place may be left out, but no two names may cover each
        // other.
        EXPECT_EQ(text_boxes::Overlapping(canvas), std::vector<std::string>{});
    }
}

// P builds a route point whose label stands at the point itself. Tests copy `all_off` and turn on
// only what they need.
struct RouteTest : ChartTest {
    plotter::DatRouteSwitches all_off;
    RoutePoint P(double lat, double lon, int bearing = 0, int distance = 0, int reverse = 0) {
        return {lat, lon, bearing, lat, lon, distance, reverse};
    }
};

// The low bits of the route byte are its group, and 0x40 alone draws it in red. A route of group 0
// has no switch of its own: it stays hidden while all groups are off and appears with any of them.
TEST_F(RouteTest, GroupZeroAsSoonAsAnyGroupIsOn) {
    dat_test::DatFile f;
    f.add(Routes, dat_test::Route(0x40 | 0, "ZERO", {P(5000, -3000), P(5100, -2800)}));
    f.add(Routes, dat_test::Route(0x40 | 3, "POLAR", {P(4800, -3000), P(4700, -2800)}));
    WriteDat(f);
    plotter::DrawDatRoutes(ctx, dc, true, all_off);
    EXPECT_TRUE(Lines().empty());
    plotter::DatRouteSwitches s = all_off;
    // The index is two less than the group, as the switches start with group 2: index 5 is group
    // 7, index 1 is group 3.
    s.groups[5] = true; // group 7 only
    plotter::DrawDatRoutes(ctx, dc, true, s);
    EXPECT_TRUE(HasLine(5000, -3000, 5100, -2800));
    EXPECT_FALSE(HasLine(4800, -3000, 4700, -2800));
    for (const auto& l : Lines()) EXPECT_EQ(l.pen.color, ui::vbRed);
    canvas.Cls();
    s.groups[1] = true; // group 3
    plotter::DrawDatRoutes(ctx, dc, true, s);
    EXPECT_TRUE(HasLine(4800, -3000, 4700, -2800));
}

// 0xC0 sets both direction bits, so the leg is drawn once in red and once in black. The bearing
// 883 is 88.3 degrees and shows as 088; the reverse -2700 is negative, so it shows as 270 with a T
// for true.
TEST_F(RouteTest, TwoWayRouteAsTwoLinesWithBothBearings) {
    dat_test::DatFile f;
    f.add(Routes, dat_test::Route(0xC0 | 2, "NATS",
                                  {P(5000, -3000), {5000, -2000, 883, 5005, -2500, 7740, -2700}}));
    WriteDat(f);
    plotter::DatRouteSwitches s = all_off;
    s.groups[0] = true;
    s.bearings = s.distances = true;
    plotter::DrawDatRoutes(ctx, dc, true, s);
    int red = 0, black = 0;
    double red_y = 0, black_y = 0;
    // The leg runs along a parallel, nearly level on the chart, so the mean y of each colour tells
    // whether the two lines lie apart. Equal counts mean that both were cut into the same number
    // of pieces. Both must be above zero for the division below.
    for (const auto& l : Lines()) {
        if (l.pen.color == ui::vbRed) ++red, red_y += l.y1;
        if (l.pen.color == ui::vbBlack) ++black, black_y += l.y1;
    }
    ASSERT_GT(red, 0);
    ASSERT_EQ(red, black);
    EXPECT_NE(red_y / red, black_y / black); // on either side of the route
    const auto texts = TextStrings();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), " 088\xB0 "), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), " 270\xB0T "), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "387"), 1); // the distance once: 7740 x 0.05
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "NATS"), 1);
    // The font turned for the leg was kept as the last label angle, then put back.
    EXPECT_NE(ctx.last_label_angle, 32767);
    EXPECT_EQ(dc.CurrentFont().escapement, 0);
}

TEST_F(RouteTest, CountOfZeroEndsTheLayer) {
    dat_test::DatFile f;
    // 0x80 alone is the other direction, drawn in black. The group is 0, so turning on any group
    // is enough to show these routes.
    f.add(Routes, dat_test::Route(0x80, "A1", {P(5000, -3000), P(5100, -2800)}));
    f.add(Routes, dat_test::Route(0x80, "", {}, 0));
    f.add(Routes, dat_test::Route(0x80, "A2", {P(4800, -3000), P(4700, -2800)}));
    WriteDat(f);
    plotter::DatRouteSwitches s = all_off;
    s.groups[0] = true;
    plotter::DrawDatRoutes(ctx, dc, true, s);
    EXPECT_TRUE(HasLine(5000, -3000, 5100, -2800));
    EXPECT_FALSE(HasLine(4800, -3000, 4700, -2800));
    for (const auto& l : Lines()) EXPECT_EQ(l.pen.color, ui::vbBlack);
}

} // namespace
