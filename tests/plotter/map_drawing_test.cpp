/*
 * Drives the chart drawing functions against a canvas that records its items, then checks the
 * lines, texts, colours and pens found there. The grid tests call the grid and label functions
 * directly on the projection GridTest sets. The pass tests go through DrawMap with Recorder
 * standing in for the outside layers, so the order of the layers and the early ends of a pass can
 * be read from its list of calls. Items stay on the canvas until Cls, so a second drawing needs a
 * Cls first to be judged alone. Positions are degrees times 100 plus minutes, south and west
 * negative.
 */
#include "plotter/chart/map_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "plotter/chart/chart_numbers.h"
#include "plotter/chart/lat_long_grid.h"
#include "tests/plotter/chart_fixture.h"
#include "tests/plotter/reference_projection.h"

namespace {

using chart_test::ChartTest;

// The base SetUp has to run first, since the projection set here replaces whatever it left in ctx.
// The centre at 32°30'W puts the back meridian at 147°30'E, between two lines of a 5-degree grid,
// so a grid segment can straddle it.
struct GridTest : ChartTest {
    void SetUp() override {
        ChartTest::SetUp();
        ctx.projection.SetProjection(5000, -3230, 1, 4500, 6000, 0, 0, 800, 600, 1280,
                                     plotter::Lambert);
    }
};

TEST_F(GridTest, SegmentsBehindTheGlobeAreLeftOut) {
    // The back meridian is 147°30'E, so 145E to 150E crosses it and 140E to 145E does not. Over
    // the pole, the centre at 50N is about 180 - 50 - 0 = 130 degrees from the equator there,
    // beyond the 90 of the horizon, but only 180 - 50 - 60 = 70 degrees from 60N.
    struct Case {
        double lat, lon;
        bool drawn;
    } cases[] = {
        {0, 14500, false},   // both ends beyond the horizon, on either side of the back meridian
        {0, 14000, true},    // beyond the horizon but on one side
        {6000, 14500, true}, // across the back meridian but within a quarter of the earth
    };
    for (const Case& c : cases) {
        canvas.Cls();
        // Equal first and last values with a step of 500 reduce the grid to one parallel and one
        // meridian, each starting at the case's position. The segment looked for is the 5 degrees
        // of the parallel east of it.
        plotter::GridDescription g{c.lat, c.lat, 500, c.lon, c.lon, 500};
        plotter::DrawLatLongGrid(ctx, dc, true, ui::vbGreen, g);
        EXPECT_EQ(HasLine(c.lat, c.lon, c.lat, c.lon + 500), c.drawn) << c.lat << " " << c.lon;
    }
}

// At small ranges the ends of a grid segment lie far beyond 32767 pixels: the segment is cut
// at the widened window and keeps its direction. The 50N parallel east of the centre leaves it
// as the chord to 5E does, n x 2.5 degrees above the horizontal; the meridian goes straight up.
TEST_F(GridTest, SmallRangesKeepTheSegmentsDirection) {
    for (const double range : {0.1, 1.0, 2.0, 50.0}) {
        ctx.projection.SetProjection(
            5000, 0, 1, 4500, 6000, 0, 0, 800, 600,
            static_cast<std::uint32_t>(plotter::ComputeMapScale(range, 800, 600)),
            plotter::Lambert);
        canvas.Cls();
        plotter::DrawLatLongGrid(ctx, dc, true, ui::vbGreen, {5000, 5000, 500, 0, 0, 500});
        const std::vector<ui::LineItem> lines = Lines();
        // One segment of the parallel and one of the meridian. A segment dropped because its far
        // end is off the window would show here as a missing line.
        ASSERT_EQ(lines.size(), 2u) << range;
        const auto centre = Screen(5000, 0);
        // The cone constant worked out afresh, not the projection's own.
        const reference::View view{5000, 0, 4500, 6000, 800, 600, 0, true};
        // The 5 degrees of longitude span n x 5 degrees at the apex of the cone, and a chord
        // leaves the arc's tangent at half that angle. With parallels 45N and 60N n is about
        // 0.796, so the line rises by about 1.99 degrees.
        const double chord = static_cast<double>(view.Cone()) * 2.5;
        for (const ui::LineItem& l : lines) {
            EXPECT_EQ(l.x1, centre.first) << range;
            EXPECT_EQ(l.y1, centre.second) << range;
            // Screen y grows downwards, so the y difference is taken the other way round to make
            // upward angles positive.
            const double angle = std::atan2(l.y1 - l.y2, l.x2 - l.x1) * 180 / 3.141592653589793;
            const bool meridian = l.x2 == l.x1;
            const double length = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
            // The ends are whole pixels, so the tolerance is what one pixel sideways at the far
            // end turns the line: 1 / length radians, or 57.3 / length degrees. A line of 573
            // pixels may be off by 0.1 degree.
            EXPECT_NEAR(angle, meridian ? 90 : chord, 57.3 / length) << range;
            // Within the window widened by 100 times its size.
            EXPECT_LE(std::abs(l.x2), 800 * 101) << range;
            EXPECT_LE(std::abs(l.y2), 600 * 101) << range;
        }
    }
}

TEST_F(GridTest, LastParallelIs85NAndMeridiansReachThePole) {
    plotter::DrawLatLongGrid(ctx, dc, true, ui::vbGreen, {});
    EXPECT_TRUE(HasLine(8500, -3000, 8500, -2500));
    EXPECT_TRUE(HasLine(8500, -3000, 9000, -3000));
    // Every meridian meets the same pixel at the pole, so longitude 0 serves for all of them.
    const auto pole = Screen(9000, 0);
    int to_pole = 0;
    for (const auto& l : Lines()) {
        const bool start = l.x1 == pole.first && l.y1 == pole.second;
        const bool end = l.x2 == pole.first && l.y2 == pole.second;
        EXPECT_FALSE(start && end); // no parallel along 90N
        // Counts the lines that finish on the pole's pixel. The check after the loop needs at
        // least one, otherwise the test against a parallel along 90N could pass on a grid that
        // stops short of the pole.
        to_pole += end;
        EXPECT_EQ(l.pen.color, ui::vbGreen);
        EXPECT_EQ(l.pen.style, plotter::PenSolid);
    }
    EXPECT_GT(to_pole, 0);
    canvas.Cls();
    // The flag that was true above is now false: the pen changes from solid to dotted, which keeps
    // the grid apart from other lines without colour.
    plotter::DrawLatLongGrid(ctx, dc, false, ui::vbBlack, {});
    ASSERT_FALSE(Lines().empty());
    EXPECT_EQ(Lines()[0].pen.style, plotter::PenDot);
}

TEST_F(GridTest, LabelTexts) {
    plotter::DrawLatitudeLabels(ctx, dc, -3500, {}, ui::vbBlack);
    std::vector<std::string> lats;
    // South is counted down from 85 to 5 and the equator belongs to the northern loop, so it reads
    // "0N" and appears once. That makes 17 + 18 = 35 labels, from south to north.
    for (int i = 85; i > 0; i -= 5) lats.push_back(std::to_string(i) + "S");
    for (int i = 0; i <= 85; i += 5) lats.push_back(std::to_string(i) + "N");
    EXPECT_EQ(TextStrings(), lats);
    canvas.Cls();
    plotter::DrawLongitudeLabels(ctx, dc, 3730, {}, ui::vbBlack);
    std::vector<std::string> lons;
    // The same pattern from west to east in steps of 10 degrees: 17 western labels, then 0E to
    // 180E.
    for (int i = 170; i > 0; i -= 10) lons.push_back(std::to_string(i) + "W");
    for (int i = 0; i <= 180; i += 10) lons.push_back(std::to_string(i) + "E");
    EXPECT_EQ(TextStrings(), lons); // 180W is not labelled
    // The longitude labels hang below the parallel, the latitude labels stand on the meridian.
    const auto at = Screen(3730, -3000);
    // The list starts with 170W and falls by 10 degrees, so 30W has the index (170 - 30) / 10 =
    // 14.
    const auto t = Texts()[14]; // 30W
    EXPECT_EQ(t.text, "30W");
    EXPECT_NEAR(t.y, at.second, 0.5);
    EXPECT_LT(t.x, at.first);
}

// 19999.9 is the value that marks a coordinate as invalid. A label line set to it switches the
// labels off instead of projecting a position that does not exist.
TEST_F(GridTest, NoLabelsAlongTheInvalidLine) {
    plotter::DrawLatitudeLabels(ctx, dc, 19999.9, {}, ui::vbBlack);
    plotter::DrawLongitudeLabels(ctx, dc, 19999.9, {}, ui::vbBlack);
    EXPECT_TRUE(Texts().empty());
}

// The first point added to an empty extent must become both minimum and maximum; growing from
// zeros would pull 0N 0E into it. The fields run lowest latitude, highest latitude, lowest
// longitude, highest longitude, so the second point lowers the first field to 3000 and raises the
// last to -6000.
TEST_F(GridTest, DrawnExtentFromEmpty) {
    ctx.drawn_extent = {};
    plotter::ExtendDrawnExtent(ctx, 4000, -7000);
    EXPECT_EQ(ctx.drawn_extent, (plotter::DrawnExtent{4000, 4000, -7000, -7000}));
    plotter::ExtendDrawnExtent(ctx, 3000, -6000);
    EXPECT_EQ(ctx.drawn_extent, (plotter::DrawnExtent{3000, 4000, -7000, -6000}));
}

// The small size comes from the setting for the screen or for the printer, and the other two
// follow from it: +3 and +6 points on the screen, +2 and +6 on the printer. Settings that are
// zero, negative, too large or not numeric fall back to 7 points on the screen and 6 on the
// printer. Leading digits count, so " +9x" is read as 9.
TEST_F(ChartTest, MapFontSizes) {
    struct Case {
        const char* video;
        const char* printer;
        bool printing;
        int small, medium, large;
    } cases[] = {
        {"72", "", false, 7, 10, 13},                                 // 72 is refused on the screen
        {"71", "", false, 71, 74, 77},  {"", "72", true, 72, 74, 78}, // and taken for the printer
        {"", "73", true, 6, 8, 12},     {"0", "0", false, 7, 10, 13},
        {"-5", "-5", true, 6, 8, 12},   {"abc", "abc", false, 7, 10, 13},
        {" +9x", "", false, 9, 12, 15},
    };
    for (const Case& c : cases) {
        // Both settings are written for every case, so nothing is carried over from the case
        // before.
        store.values["MapFontVideoSize"] = c.video;
        store.values["MapFontPrinterSize"] = c.printer;
        const auto s = plotter::ComputeMapFontSizes(ctx, c.printing, 96);
        EXPECT_EQ(s.small_points, c.small) << c.video << c.printer;
        EXPECT_EQ(s.medium_points, c.medium) << c.video << c.printer;
        EXPECT_EQ(s.large_points, c.large) << c.video << c.printer;
        // Points become pixels at 96 dots per inch with integer division, which drops the
        // fraction: 7 x 96 / 72 = 9.33 gives 9. The height is negative throughout.
        EXPECT_EQ(s.small_height, -(c.small * 96) / 72);
    }
    // With no settings stored at all the defaults apply: 7 points at 96 dots per inch, and 6
    // points at 600, which is 6 x 600 / 72 = 50.
    store.values.clear();
    EXPECT_EQ(plotter::ComputeMapFontSizes(ctx, false, 96).small_height, -9); // 7 points
    EXPECT_EQ(plotter::ComputeMapFontSizes(ctx, true, 600).small_height, -50);
}

TEST(MapTexts, RangeAndProjection) {
    struct Case {
        double range;
        bool km;
        const char* text;
    } cases[] = {
        {99.96, false, "APPROXIMATE RANGE 100 NM"}, {100.4, false, "APPROXIMATE RANGE 100 NM"},
        {54, true, "APPROXIMATE RANGE 100 KM"},     {55.55, false, "APPROXIMATE RANGE 55.6 NM"},
        {1000, true, "APPROXIMATE RANGE 1852 KM"},  {0.1, false, "APPROXIMATE RANGE 0.1 NM"},
    };
    for (const Case& c : cases) EXPECT_EQ(plotter::RangeText(c.range, c.km), c.text) << c.range;
    EXPECT_EQ(plotter::ProjectionText(true, -4500, -6000),
              "LAMBERT PROJECTION - STD. PAR. 45S, 60S");
    EXPECT_EQ(plotter::ProjectionText(true, 4530, 6000), "LAMBERT PROJECTION - STD. PAR. 45N, 60N");
    EXPECT_EQ(plotter::ProjectionText(false, 4500, 6000), "ORTHOGRAPHIC PROJECTION");
}

TEST(MapTexts, PrintedLine) {
    plotter::PrintTimes t;
    t.local = {{2026, 12, 14}, 9, 30, 5};
    t.utc = {{2026, 12, 14}, 8, 30, 5};
    EXPECT_EQ(plotter::PrintedLine(t), "PRINTED 14/0930  14 DEC 2026/0830Z");
    // Here local time is already in the new year while UTC is not. Each half of the line must use
    // its own day, and the month and year are those of UTC.
    t.local = {{2027, 1, 1}, 0, 5, 0};
    t.utc = {{2026, 12, 31}, 23, 5, 0};
    EXPECT_EQ(plotter::PrintedLine(t), "PRINTED 01/0005  31 DEC 2026/2305Z");
    std::string months;
    for (int m = 1; m <= 12; ++m) months += std::string(plotter::MonthAbbreviation(m)) + " ";
    EXPECT_EQ(months, "JAN FEB MAR APR MAY JUN JUL AUG SEP OCT NOV DEC ");
}

// The layers of later parts, recorded in the order the pass calls them.
struct Recorder : plotter::MapLayers {
    // One entry for each layer call, with the arguments a test wants to see attached to the name.
    // PassTest::Draw empties it before each pass.
    std::vector<std::string> calls;
    // What DrawProcedure reports back to the pass. Setting it to false plays the airport that was
    // not found, which has to end the pass.
    bool procedure_result = true;
    void DrawTerminator(plotter::DeviceContext&, bool, bool, const plotter::ChartPen& a,
                        const plotter::ChartPen&, int, int, bool labels,
                        const plotter::ChartFont&) override {
        calls.push_back("terminator " + std::to_string(a.width) + (labels ? " labels" : ""));
    }
    void DrawNextHours(plotter::DeviceContext&, int count, bool, bool, bool,
                       const plotter::ChartPen&, const plotter::ChartPen&, int, int,
                       const plotter::ChartFont&) override {
        calls.push_back("next " + std::to_string(count));
    }
    void DrawDafif(plotter::DeviceContext&, int pass, const plotter::MapFonts&) override {
        calls.push_back("dafif " + std::to_string(pass));
    }
    void DrawToolLines(plotter::DeviceContext&, ui::Color) override { calls.push_back("tools"); }
    void DrawPs1Waypoints(plotter::DeviceContext&) override { calls.push_back("wpt"); }
    void DrawPs1Stations(plotter::DeviceContext&) override { calls.push_back("sta"); }
    void DrawPs1Airports(plotter::DeviceContext&) override { calls.push_back("apt"); }
    void DrawUserTextFile(plotter::DeviceContext&) override { calls.push_back("user"); }
    void DrawUserRoute(plotter::DeviceContext&, const plotter::ChartPen&, const plotter::ChartPen&,
                       int, int) override {
        calls.push_back("plan");
    }
    bool DrawProcedure(plotter::DeviceContext&, const plotter::MapFonts&, int, int) override {
        calls.push_back("procedure");
        return procedure_result;
    }
};

// Holds the complete input of a map pass. Options, view and extent set by a test stay in force for
// its later Draw calls, so a test changes only what differs from the pass before.
struct PassTest : ChartTest {
    plotter::MapDrawing d;
    Recorder layers;
    plotter::DrawnExtent extent;
    void SetUp() override {
        ChartTest::SetUp();
        d.width = 800;
        d.height = 600;
        // Name, range in nautical miles, centre and the two standard parallels come first; the
        // texts of the parameter block are made from them.
        d.view = {"NAT", 1000, 5000, -3500, 4500, 6000, -3500, 3730};
        // A fixed clock, local time one hour ahead of UTC, keeps the printed times the same in
        // every run.
        ctx.clock = [] {
            plotter::PrintTimes t;
            t.local = {{2026, 12, 14}, 9, 30, 0};
            t.utc = {{2026, 12, 14}, 8, 30, 0};
            return t;
        };
    }
    // Clears the canvas and the recorded calls but not the extent, so a test can see whether the
    // pass changed the value handed in. The result is false when the pass ended early.
    bool Draw() {
        canvas.Cls();
        layers.calls.clear();
        return plotter::DrawMap(ctx, dc, d, layers, extent);
    }
    int GreenLines() const {
        int n = 0;
        for (const auto& l : Lines()) n += l.pen.color == ui::vbGreen;
        return n;
    }
};

TEST_F(PassTest, ParameterBlockAndRightColumn) {
    ctx.tracks.eastHeader = "EAST HEADER";
    ctx.tracks.eastValidity = "EAST VALID";
    ctx.tracks.westHeader = "WEST HEADER";
    ctx.tracks.westValidity = "WEST VALID";
    d.track_file = "C:\\OTS\\NAT.TXT";
    // A southern first parallel beside a northern second one shows that each gets its own letter:
    // "45S, 60N".
    d.view.parallel1 = -4500;
    ASSERT_TRUE(Draw());
    for (const char* t :
         {"CENTER N5000.00  W03500.00", "APPROXIMATE RANGE 1000 NM",
          "LAMBERT PROJECTION - STD. PAR. 45S, 60N", "INTENDED FOR SIMULATION USE.",
          "PRINTED 14/0930  14 DEC 2026/0830Z", "RESOLUTION 800 X 600", "EAST HEADER", "EAST VALID",
          "WEST HEADER", "WEST VALID", "FILE:  C:\\OTS\\NAT.TXT"})
        EXPECT_TRUE(HasText(t)) << t;
    // The PRINTED line on the screen, right-aligned two lines in from the right edge.
    for (const auto& t : Texts())
        if (t.text.rfind("PRINTED", 0) == 0) {
            EXPECT_LT(t.x, 800 - 2 * 10);
        }
    // Without parameters only the PRINTED line stays of the column.
    d.options.show_parameters = false;
    ASSERT_TRUE(Draw());
    EXPECT_TRUE(HasText("PRINTED 14/0930  14 DEC 2026/0830Z"));
    EXPECT_FALSE(HasText("RESOLUTION 800 X 600"));
    EXPECT_FALSE(HasText("EAST HEADER"));
    EXPECT_FALSE(HasText("FILE:  C:\\OTS\\NAT.TXT"));
    // Another chart writes no validity lines but still the file.
    d.options.show_parameters = true;
    d.view.name = "EGGX";
    ASSERT_TRUE(Draw());
    EXPECT_FALSE(HasText("EAST HEADER"));
    EXPECT_TRUE(HasText("FILE:  C:\\OTS\\NAT.TXT"));
    d.options.kilometres = true;
    d.lambert = false;
    d.options.terminator = true;
    ASSERT_TRUE(Draw());
    EXPECT_TRUE(HasText("APPROXIMATE RANGE 1852 KM"));
    EXPECT_TRUE(HasText("ORTHOGRAPHIC PROJECTION"));
    EXPECT_TRUE(HasText("SEA LEVEL TERMINATOR 14 DEC 2026/0830Z"));
}

TEST_F(PassTest, ValidityLinesBesideLabradorOrTopLeft) {
    ctx.tracks.eastHeader = "E1";
    ctx.tracks.eastValidity = "E2";
    ctx.tracks.westHeader = "W1";
    ctx.tracks.westValidity = "W2";
    ASSERT_TRUE(Draw());
    // Looked up after Draw, because Screen works with the projection in ctx and must see it as the
    // pass left it.
    const auto p1 = Screen(5758, -6316), p2 = Screen(5356, -7948);
    // The 7-point font (9 pixels high) under the fixed metrics: 11 pixels and 1 of leading.
    const int line = 11 + 1;
    // The block is placed by the western point's x and the northern point's y. Either may lie off
    // the window, so both are held at 2 or more, and x then moves 2 pixels further in: a point at
    // x = -40 gives 4.
    const int x = std::max(p2.first, 2) + 2, y = std::max(p1.second, 2);
    std::vector<std::pair<double, double>> at;
    for (const char* name : {"E1", "E2", "W1", "W2"})
        for (const auto& t : Texts())
            if (t.text == name) at.push_back({t.x, t.y});
    ASSERT_EQ(at.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(at[i].first, x) << i;
        // Two line heights are left free above the first text, so the four lines start 24, 36, 48
        // and 60 pixels below y.
        EXPECT_EQ(at[i].second, y + (2 + i) * line) << i;
    }
    d.view.name = "WARS";
    ASSERT_TRUE(Draw());
    for (const auto& t : Texts())
        if (t.text == "W2") {
            EXPECT_EQ(t.y, 5 * line);
        }
}

TEST_F(PassTest, LayerOrderAndEnds) {
    d.options.terminator = true;
    d.options.next_six_hours = true;
    d.options.wpt_dat = d.options.sta_files = d.options.apt_files = true;
    d.options.show_user = true;
    // Four different values, so that an extent cleared, replaced or with fields exchanged would be
    // noticed.
    extent = {1, 2, 3, 4};
    ASSERT_TRUE(Draw());
    // The data layer "dafif" is called twice, around the tool lines and the waypoint, station and
    // airport layers, so its second pass draws over them. The user text file comes last.
    // "terminator 3" without " labels" shows the pen width and the label flag the pass handed
    // over.
    const std::vector<std::string> chart = {"terminator 3", "next 6", "dafif 1", "tools", "wpt",
                                            "sta",          "apt",    "dafif 2", "user"};
    EXPECT_EQ(layers.calls, chart);
    EXPECT_EQ(extent, (plotter::DrawnExtent{1, 2, 3, 4})); // nothing drawn widened it
    // The procedure view with a PS1 route: the route layer last, the extent handed back.
    d.procedure_view = true;
    d.route_kind = plotter::Ps1RouteLoaded;
    extent = {};
    ASSERT_TRUE(Draw());
    EXPECT_EQ(layers.calls.back(), "procedure");
    // A flight plan ends the pass after it; the extent stays what it was.
    d.route_kind = plotter::FlightPlanLoaded;
    ctx.drawn_extent = {};
    EXPECT_FALSE(Draw());
    EXPECT_EQ(layers.calls.back(), "plan");
    // An airport not found by the procedure layer ends the pass too.
    d.route_kind = plotter::Ps1RouteLoaded;
    layers.procedure_result = false;
    extent = {5, 6, 7, 8};
    EXPECT_FALSE(Draw());
    EXPECT_EQ(extent, (plotter::DrawnExtent{5, 6, 7, 8}));
}

TEST_F(PassTest, DataLayersOnTheProcedureView) {
    ASSERT_TRUE(Draw());
    EXPECT_GT(GreenLines(), 100);
    EXPECT_TRUE(HasText("50N"));
    // A PS1 procedure on the procedure view: no grid, labels or routes.
    d.procedure_view = true;
    d.procedure_loaded = true;
    ASSERT_TRUE(Draw());
    // The grid is what this test draws in green, so a count of zero stands for no grid at all.
    EXPECT_EQ(GreenLines(), 0);
    EXPECT_FALSE(HasText("50N"));
    EXPECT_EQ(layers.calls.back(), "procedure");
    // A PS1 route: they are back.
    d.route_kind = plotter::Ps1RouteLoaded;
    ASSERT_TRUE(Draw());
    EXPECT_GT(GreenLines(), 100);
    EXPECT_TRUE(HasText("50N"));
    // Nothing loaded: the hint, and the pass ends.
    d.route_kind = plotter::NoRouteLoaded;
    d.procedure_loaded = false;
    EXPECT_FALSE(Draw());
    EXPECT_TRUE(HasText("NO FILE SELECTED"));
    EXPECT_TRUE(HasText("TRY:  FILE | SID/STAR/APP..."));
    // The pass ends before the parameter block is written, so even the PRINTED line, which stays
    // when the parameters are off, is missing.
    EXPECT_FALSE(HasText("PRINTED 14/0930  14 DEC 2026/0830Z"));
    EXPECT_EQ(layers.calls.back(), "tools");
}

TEST_F(PassTest, LineScaleFollowsTheWidth) {
    dat_test::DatFile f;
    f.add(0, dat_test::Fix("ALFA", 0, 5000, -3000));
    f.add(0, dat_test::Fix("BRAVO", 0, 5100, -2000));
    WriteDat(f);
    ctx.tracks.Store("Z", true, "ALFA BRAVO"); // eastbound: red
    // The two sides of the limit: up to 1280 pixels a track is one pixel wide, from 1281 on it is
    // two.
    for (int width : {1280, 1281}) {
        // The canvas is measured in units of 15 to a pixel, so 1280 pixels are 19200. It must
        // change together with d.width, or the pass and its surface would disagree about the
        // window.
        canvas.set_size(width * 15, 600 * 15);
        d.width = width;
        ASSERT_TRUE(Draw());
        int red = 0;
        for (const auto& l : Lines())
            if (l.pen.color == ui::vbRed) {
                ++red;
                EXPECT_EQ(l.pen.width, width == 1280 ? 1 : 2);
            }
        // Without a single red line the width check above would never run and the test would pass
        // on an empty chart.
        EXPECT_GT(red, 0);
    }
}

TEST_F(PassTest, ClearedWhiteAndMonochrome) {
    d.colour = false;
    ASSERT_TRUE(Draw());
    const auto boxes = Items<ui::BoxItem>();
    ASSERT_FALSE(boxes.empty());
    // The first box of the pass is the background, laid down before anything else.
    EXPECT_EQ(boxes[0].pen.color, ui::vbWhite);
    EXPECT_EQ(GreenLines(), 0);
    for (const auto& t : Texts()) EXPECT_EQ(t.color, ui::vbBlack) << t.text;
}

TEST_F(PassTest, DamagedDataFileEndsItsSections) {
    // Every section promises far more records than the file holds, over bytes of every kind.
    std::string bytes = "abc\x1A";
    // The 4 bytes above and 7 x 8 bytes here make 60, so the value 60 is also the position of the
    // first filler byte. The other value is the largest a 32-bit field can hold.
    for (int i = 0; i < 7; ++i) bytes += dat_test::Le32Bytes(60) + dat_test::Le32Bytes(0xFFFFFFFF);
    // 37 is odd, so i x 37 + 11 runs through all 256 byte values before it repeats. The 4000 bytes
    // hold each value at least 15 times.
    for (int i = 0; i < 4000; ++i) bytes += static_cast<char>((i * 37 + 11) & 0xFF);
    dat_test::Write(dir / "ORTELIA.DAT", bytes);
    d.options.route_bearings = d.options.route_distances = true;
    d.options.ortelia_airports = d.options.obsolete_waypoints = true;
    d.options.variation = true;
    // Damaged data is no reason to end the pass early: the sections stop where they can read no
    // further and the map is still finished.
    EXPECT_TRUE(Draw());
}

} // namespace
