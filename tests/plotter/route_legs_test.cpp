/*
 * Legs are drawn on an in-memory canvas, and the tests compare the recorded lines and texts with
 * points projected separately. LegTest supplies the projection and the helpers for legs given by
 * position. RouteLegTest adds a small data file so that legs and stored tracks can be given by fix
 * name. Both rely on the context's last_leg_end, which drawing a leg updates and which decides
 * between fixes of the same name. Positions are in DDMM form, with west and south negative.
 */
#include "plotter/chart/route_legs.h"

#include "plotter/chart/course_angles.h"
#include "plotter/chart/draw_tracks.h"
#include "plotter/chart/font_angle.h"
#include "plotter/context.h"
#include "plotter/geo/sphere.h"
#include "tests/plotter/dat_writer.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using plotter::Position;

struct LegTest : ::testing::Test {
    plotter::Context ctx;
    // The canvas is sized in twips, 15 to a pixel, to match the 800 by 600 pixels given to the
    // projection.
    ui::Canvas canvas{800 * 15, 600 * 15};
    plotter::DeviceContext dc{canvas};

    void SetUp() override {
        ctx.projection.SetProjection(5000, -3000, 1, 3000, 6000, 0, 0, 800, 600, 1000,
                                     plotter::Lambert);
    }
    // Returns copies, so a list taken earlier still stands after the canvas is cleared.
    std::vector<ui::LineItem> Lines() const {
        std::vector<ui::LineItem> out;
        for (const ui::LineItem& l : ui::lines_of(canvas.items())) out.push_back(l);
        return out;
    }
    std::vector<ui::TextItem> Texts() const {
        std::vector<ui::TextItem> out;
        for (const ui::DisplayItem& item : canvas.items())
            if (const auto* t = std::get_if<ui::TextItem>(&item.shape)) out.push_back(*t);
        return out;
    }
    // Compares exact pixels. A failed ASSERT leaves just this helper: the test is marked as
    // failed, but its caller carries on.
    void ExpectEndAt(const ui::LineItem& line, double lat, double lon) {
        int x, y;
        ASSERT_TRUE(ctx.projection.LatLongToScreen(lat, lon, x, y));
        EXPECT_EQ(line.x2, x);
        EXPECT_EQ(line.y2, y);
    }
    // Works out the point nm nautical miles from a position on the given starting course, as the
    // expected end of a piece.
    Position Along(const Position& from, double course, double nm) {
        Position p;
        double back;
        plotter::DestinationPoint(from.lat, from.lon, course, nm, p.lat, p.lon, back);
        return p;
    }
};

TEST_F(LegTest, GreatCircleInPiecesOf310) {
    const Position from{5000, -3000};
    double course = 0, d = 0;
    const Position to = Along(from, 80, 1000);
    // The course and distance are worked out again from the two ends, so that the expected points
    // rest on the same figures as a leg known only by its ends.
    plotter::GreatCircle(from.lat, from.lon, to.lat, to.lon, course, d);
    plotter::DrawLeg(ctx, dc, plotter::GreatCircleLine, from, to, 100, 0);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    // Three full pieces of 310 NM reach 930, and a fourth covers the remaining 70 or so.
    const double ends[] = {310, 620, 930, d};
    for (int i = 0; i < 4; ++i) {
        const Position p = Along(from, course, ends[i]);
        ExpectEndAt(lines[i], p.lat, p.lon);
    }
    EXPECT_EQ(ctx.last_leg_end.lat, Along(from, course, d).lat); // the last piece's end
}

TEST_F(LegTest, FromThePole) {
    // All meridians meet at the pole, so its longitude of 0 means nothing and the leg must leave
    // along the target's meridian, 30 west.
    const Position pole{9000, 0};
    plotter::DrawLeg(ctx, dc, plotter::GreatCircleLine, pole, {8640, -3000}, 100, 0);
    ASSERT_EQ(Lines().size(), 1u); // 200 NM: one straight line
    ExpectEndAt(Lines()[0], 8640, -3000);
    canvas.Cls();
    // 73 degrees 20 minutes lies 1000 NM from the pole. The first piece takes 1 NM, and the other
    // 999 need three steps of 310 and one of about 69.
    plotter::DrawLeg(ctx, dc, plotter::GreatCircleLine, pole, {7320, -3000}, 100, 0);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 5u); // to 8959 on the meridian, then four great-circle steps
    ExpectEndAt(lines[0], 8959, -3000);
    int x, y;
    ctx.projection.LatLongToScreen(7320, -3000, x, y);
    EXPECT_NEAR(lines[4].x2, x, 1); // the sphere's steps end within a pixel of it
    EXPECT_NEAR(lines[4].y2, y, 1);
}

TEST_F(LegTest, Parallels) {
    struct Case {
        double lat, from, to;
        std::vector<double> ends;
    };
    // Pieces end on multiples of 5 degrees (500 in DDMM) and then at the leg's own end, in either
    // direction. Past 18000 the longitude carries on from the negative side, so 17500 and 18000
    // are followed by -17500. An empty list means that nothing may be drawn.
    const Case cases[] = {
        {5000, 0, 1250, {500, 1000, 1250}},
        {5000, 1250, 0, {1000, 500, 0}},
        {5000, 17000, -17000, {17500, 18000, -17500, -17000}},
        {7000, 0, 10000, {}}, // the initial course is about 41.8 degrees
        {5000, 0, 18500, {}}, // beyond the date line: a damaged file
        {5000, -18100, 0, {}},
    };
    // The small scale and the centre on the Greenwich meridian let the long parallels project.
    ctx.projection.SetProjection(5000, 0, 1, 3000, 6000, 0, 0, 800, 600, 100, plotter::Lambert);
    for (const Case& c : cases) {
        canvas.Cls();
        plotter::DrawParallel(ctx, dc, c.lat, c.from, c.to, 500, 100, 0);
        const auto lines = Lines();
        ASSERT_EQ(lines.size(), c.ends.size()) << c.from << " " << c.to;
        for (std::size_t i = 0; i < lines.size(); ++i) ExpectEndAt(lines[i], c.lat, c.ends[i]);
    }
    // A parallel kind leg of equal latitudes goes the same way, the offset on every piece.
    canvas.Cls();
    // This gives the same three pieces as the first case above. The last argument shifts them by 3
    // pixels, and y grows down the screen.
    plotter::DrawLeg(ctx, dc, plotter::ParallelLine, {5000, 0}, {5000, 1250}, 100, 3);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    int x, y;
    ctx.projection.LatLongToScreen(5000, 1250, x, y);
    EXPECT_EQ(lines[2].y2, y + 3);
}

TEST_F(LegTest, LabelThresholds) {
    // The fixed metrics: 8.25 points, an average character of 82.5 twips, 6 pixels.
    ASSERT_EQ(dc.GetTextMetrics().average_char_width, 6);
    struct Case {
        int pixels; // horizontal screen length of the leg
        bool distance, name, magnetic, true_bearing;
    };
    // Each label needs strictly more than a multiple of the 6-pixel character: 3 characters (18)
    // for the distance, 4 (24) for the name, 13 (78) for a magnetic bearing and 15 (90) for a true
    // one. Each pair of rows sits on both sides of one limit.
    const Case cases[] = {
        {18, false, false, false, false}, {19, true, false, false, false},
        {24, true, false, false, false},  {25, true, true, false, false},
        {78, true, true, false, false},   {79, true, true, true, false},
        {90, true, true, true, false},    {91, true, true, true, true},
    };
    // On the equator of a globe seen from 0/0 a leg runs straight across the screen.
    ctx.projection.SetProjection(0, 0, 1, 0, 0, 0, 0, 800, 600, 1000, plotter::Orthographic);
    for (const Case& c : cases) {
        const double lat1 = 0, lon1 = 0, lat2 = 0;
        double lon2 = 0, ignored = 0;
        int x1, y1, x2 = 0, y2 = 0;
        ctx.projection.LatLongToScreen(lat1, lon1, x1, y1);
        // Going from pixel to position and back can land a pixel off, because whole pixels are
        // cut. Nearby starting pixels are tried until the leg has exactly the length wanted, as
        // one pixel decides the outcome.
        for (int k = -2; k <= 2 && x2 - x1 != c.pixels; ++k) {
            ctx.projection.ScreenToLatLong(x1 + c.pixels + k, y1, ignored, lon2);
            ctx.projection.LatLongToScreen(lat2, lon2, x2, y2);
        }
        ASSERT_EQ(x2 - x1, c.pixels);
        ASSERT_EQ(y2, y1);
        // Bearings are in tenths of a degree and the sign tells the kind: 450 is 045 magnetic,
        // -3120 is 312 true.
        for (int bearing : {450, -3120}) {
            canvas.Cls();
            plotter::LegLabels labels;
            labels.bearing = labels.distance = true;
            labels.bearing_value = static_cast<std::int16_t>(bearing);
            // Distances are in twentieths of a nautical mile: 200 / 20 = 10.
            labels.distance_value = 200; // 10 NM
            labels.label = {lat1, lon1};
            labels.name = "NAME";
            plotter::DrawLabelledLeg(ctx, dc, 0, {lat1, lon1}, {lat2, lon2}, 100, 0, labels);
            // The texts are compared in drawing order: distance, name, bearing.
            std::vector<std::string> expected;
            if (c.distance) expected.push_back("10");
            if (c.name) expected.push_back("NAME");
            if (bearing > 0 ? c.magnetic : c.true_bearing)
                expected.push_back(bearing > 0 ? " 045\xB0 " : " 312\xB0T ");
            std::vector<std::string> texts;
            for (const auto& t : Texts()) texts.push_back(t.text);
            EXPECT_EQ(texts, expected) << c.pixels << " " << bearing;
        }
    }
}

TEST_F(LegTest, LeftwardBearingIsRightAligned) {
    double lat1, lon1, lat2, lon2;
    ctx.projection.ScreenToLatLong(500, 300, lat1, lon1);
    ctx.projection.ScreenToLatLong(300, 300, lat2, lon2);
    plotter::LegLabels labels;
    labels.bearing = true;
    labels.bearing_value = 2700;
    plotter::DrawLabelledLeg(ctx, dc, 0, {lat1, lon1}, {lat2, lon2}, 100, 0, labels);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, " 270\xB0 ");
    // The read-back position may project a pixel short of 500/300: whole pixels are cut, not
    // rounded, so the label ends where the leg's start projects.
    int x = 0, y = 0;
    ASSERT_TRUE(ctx.projection.LatLongToScreen(lat1, lon1, x, y));
    EXPECT_NEAR(x, 500, 1);
    EXPECT_NEAR(y, 300, 1);
    // On a leg running left, the text's right edge and bottom must meet the leg's start, so that
    // it reads left to right along the line.
    EXPECT_NEAR(texts[0].x + canvas.TextWidth(texts[0].text), x, 0.01);
    EXPECT_NEAR(texts[0].y + canvas.TextHeight("X"), y, 0.01);
    // The alignment has to be back at bottom left afterwards, or the next text drawn would be
    // misplaced.
    EXPECT_EQ(dc.TextAlign(), plotter::AlignBottom | plotter::AlignLeft);
}

TEST(BearingLabel, Forms) {
    // Zero cannot carry a minus sign, so true north is stored as -1, whose whole degrees are 000.
    EXPECT_EQ(plotter::BearingLabel(-1), " 000\xB0T ");
    EXPECT_EQ(plotter::BearingLabel(450), " 045\xB0 ");
    EXPECT_EQ(plotter::BearingLabel(-3120), " 312\xB0T ");
    // Magnetic north is normalized to 360, not 0. Adding 0.5 before the cast rounds to the nearest
    // tenth, giving 3600.
    EXPECT_EQ(
        plotter::BearingLabel(static_cast<std::int16_t>(plotter::NormalizeCourse(0) * 10 + 0.5)),
        " 360\xB0 ");
}

TEST_F(LegTest, FontSlots) {
    // Angles are in tenths of a degree and share one font per whole degree. The first angle asked
    // for fixes the font: 459 falls in slot 45 and gets the 451 made earlier. -3149 + 3600 is 451
    // again, and 460 opens slot 46, so two fonts are made in all.
    plotter::FontAngle fonts(dc);
    fonts.SetAngle(451);
    EXPECT_EQ(dc.CurrentFont().escapement, 451);
    fonts.SetAngle(459);
    EXPECT_EQ(dc.CurrentFont().escapement, 451);
    fonts.SetAngle(-3149); // 451 again
    EXPECT_EQ(dc.CurrentFont().escapement, 451);
    fonts.SetAngle(460);
    EXPECT_EQ(dc.CurrentFont().escapement, 460);
    EXPECT_EQ(fonts.made_count(), 2);
}

struct RouteLegTest : LegTest {
    fs::path dir;
    void SetUp() override {
        LegTest::SetUp();
        // The process id and the test's name keep tests that run side by side in separate folders.
        dir = fs::temp_directory_path() /
              ("travenor_plotter_legs_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        dat_test::DatFile f;
        // Two fixes share the name DUP, 40 degrees of longitude apart, so the choice between them
        // shows in the line's end.
        f.add(0, dat_test::Fix("DUP", 0, 5000, -1000));
        f.add(0, dat_test::Fix("DUP", 0, 5000, -5000));
        f.add(0, dat_test::Fix("NORTH", 0, 7400, -3000));
        f.add(0, dat_test::Fix("NORTX", 0, 7500, -3000));
        f.add(0, dat_test::Fix("WEST", 0, 5000, -2000));
        dat_test::Write(dir / "ORTELIA.DAT", f.build());
        ctx.dat.working_folder = [this] { return std::optional<std::string>(dir.string()); };
        ctx.dat.SetDataFilePath("ORTELIA.DAT");
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(RouteLegTest, NearestToThePreviousLegsEnd) {
    // From 48 west the DUP at 50 west is nearer, although WEST at 20 west lies closer to the other
    // one. The previous leg's end decides, not the start of this leg.
    ctx.last_leg_end = {5000, -4800};
    plotter::DrawRouteLeg(ctx, dc, 0, "WEST", "DUP", 100, 0, false, false, false, nullptr, {});
    ASSERT_EQ(Lines().size(), 1u);
    ExpectEndAt(Lines()[0], 5000, -5000);
    // Set again because the leg just drawn has moved it to 50 west.
    ctx.last_leg_end = {5000, -1200};
    plotter::DrawRouteLeg(ctx, dc, 0, "WEST", "DUP", 100, 0, false, false, false, nullptr, {});
    ExpectEndAt(Lines()[1], 5000, -1000);
    EXPECT_EQ(ctx.last_leg_end.lon, -1000);
    // An unknown fix draws nothing, so the count stays at two.
    plotter::DrawRouteLeg(ctx, dc, 0, "WEST", "NONE", 100, 0, false, false, false, nullptr, {});
    EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(RouteLegTest, TrueBearingBeyondTheBand) {
    // Due north above 73N: a true course of 0, stored as -1 and written 000 T.
    ctx.projection.SetProjection(7400, -3000, 1, 6000, 8000, 0, 0, 800, 600, 20000,
                                 plotter::Lambert);
    plotter::FontAngle fonts(dc);
    plotter::DrawRouteLeg(ctx, dc, 2, "NORTH", "NORTX", 100, 0, true, false, false, &fonts, {});
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, " 000\xB0T ");
    EXPECT_NEAR(texts[0].font.rotation, 90, 0.2); // written up the screen
}

TEST_F(RouteLegTest, TracksDrawnByGroup) {
    // One track is stored with each flag value, so there is something left to draw whichever
    // direction is switched off.
    ctx.tracks.Store("A", false, "WEST DUP");
    ctx.tracks.Store("Z", true, "NORTH NORTX");
    plotter::RouteOptions options;
    options.eastbound = false;
    plotter::DrawTracks(ctx, dc, options, 2);
    auto lines = Lines();
    ASSERT_FALSE(lines.empty());
    for (const auto& l : lines) EXPECT_EQ(l.pen.color, ui::vbBlack);
    EXPECT_EQ(lines[0].pen.width, 2);
    canvas.Cls();
    options.eastbound = true;
    options.westbound = false;
    // Without colour the direction is told by the pen's style, here dash-dot.
    options.colour = false;
    plotter::DrawTracks(ctx, dc, options, 2);
    lines = Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].pen.style, plotter::PenDashDot);
    // Labels along the tracks turn the font, so drawing must end with a level one selected.
    EXPECT_EQ(dc.CurrentFont().escapement, 0);
}

} // namespace
