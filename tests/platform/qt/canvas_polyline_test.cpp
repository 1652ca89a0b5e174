// A polyline is the lines from each of its points to the next: recorded as one display item
// whose points can be shared, read back line by line, and drawn pixel for pixel as those lines
// drawn one by one, in every pen style.
#include "platform/qt/canvas_render.h"
#include "platform/ui/canvas.h"

#include "test_app.h"

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The canvas is 200 by 100 pixels, at 15 twips to a pixel. Three calls are made on it, a polyline
// of three points, one of a single point and a plain line, and the recorded items and the lines
// read back from them are checked.
TEST(CanvasPolyline, RecordsOneItemAndReadsBackAsItsLines) {
    ui::Canvas c(200 * 15, 100 * 15);
    c.ScaleMode(ui::vbPixels);
    const auto points = std::make_shared<const std::vector<ui::PolylinePoint>>(
        std::vector<ui::PolylinePoint>{{10, 10}, {50, 80}, {190, 20}});
    c.ForeColor(ui::RGB(0, 0, 255));
    // The colour passed here goes before ForeColor, which was set to blue just above so that the
    // two can be told apart in the lines read back.
    c.Polyline(points, ui::RGB(255, 0, 0));
    c.Polyline(std::make_shared<const std::vector<ui::PolylinePoint>>(
        std::vector<ui::PolylinePoint>{{5, 5}})); // one point: no line
    ASSERT_EQ(c.items().size(), 1u);
    EXPECT_EQ(std::get<ui::PolylineItem>(c.items()[0].shape).points, points); // shared
    // Drawing leaves the current position at the last point of the chain, (190, 20). The one-point
    // polyline came later and did not move it to (5, 5).
    EXPECT_EQ(c.CurrentX(), 190);
    EXPECT_EQ(c.CurrentY(), 20);
    // No colour is given, so this line takes the blue ForeColor, which the polyline's own red must
    // have left unchanged.
    c.Line(0, 0, 1, 1);
    const std::vector<ui::LineItem> lines = ui::lines_of(c.items());
    // Three points give two lines, and the plain line after them makes three, in the order they
    // were drawn.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].x1, 10);
    EXPECT_EQ(lines[0].y2, 80);
    EXPECT_EQ(lines[1].x1, 50);
    EXPECT_EQ(lines[1].x2, 190);
    EXPECT_EQ(lines[0].pen.color, ui::RGB(255, 0, 0));
    EXPECT_EQ(lines[2].pen.color, ui::RGB(0, 0, 255));
}

// Each style and width is drawn on two canvases with the same settings, once as a chain and once
// line by line, and the images must be equal. A dash pattern carried on round a corner, where a
// separate line starts afresh, would show as a difference.
TEST(CanvasPolyline, DrawsAsItsLinesDrawnOneByOne) {
    qtui_test::app();
    // The chain starts far left of the surface and ends ten million pixels to the right, so both
    // ends are clipped. The repeated (60, 90) makes a line of no length in the middle.
    const std::vector<ui::PolylinePoint> points = {{-5000, 40}, {30, 10},  {60, 90},
                                                   {60, 90},    {120, 15}, {1e7, 60}};
    for (const int style : {ui::vbSolid, ui::vbDash, ui::vbDot}) {
        for (const int width : {1, 3}) {
            ui::Canvas joined(200 * 15, 100 * 15), apart(200 * 15, 100 * 15);
            for (ui::Canvas* c : {&joined, &apart}) {
                c->ScaleMode(ui::vbPixels);
                c->DrawStyle(style);
                c->DrawWidth(width);
                c->ForeColor(ui::RGB(200, 30, 30));
            }
            joined.Polyline(std::make_shared<const std::vector<ui::PolylinePoint>>(points));
            for (std::size_t i = 0; i + 1 < points.size(); ++i)
                apart.Line(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y);
            EXPECT_EQ(qtui::canvas_image(joined), qtui::canvas_image(apart))
                << style << " " << width;
        }
    }
}

// Chains of many lines that cross, overlap, run along the edges and out of the surface, in
// several colours over each other: drawn as one item each, every line stays the line drawn
// alone.
TEST(CanvasPolyline, LongCrossingChainsDrawAsTheirLines) {
    qtui_test::app();
    std::vector<std::vector<ui::PolylinePoint>> chains;
    std::vector<ui::PolylinePoint> zigzag;
    // The remainders keep x between -15 and 214 and y between -10.5 and 108.5, so the chain leaves
    // the surface on every side; i = 1 gives (22, 42.5). The y values all lie on half pixels.
    for (int i = 0; i < 80; ++i)
        zigzag.push_back({static_cast<double>((i * 37) % 230) - 15, (i * 53) % 120 - 10.5});
    chains.push_back(zigzag);
    std::vector<ui::PolylinePoint> circle;
    // Steps of 0.1745 radians are about ten degrees, so 37 points go once round and the last
    // rounds to the first, (170, 50). With a radius of 70 about y = 50, the top and bottom fall
    // outside the surface.
    for (int i = 0; i <= 36; ++i)
        circle.push_back({std::round(100 + 70 * std::cos(i * 0.1745)),
                          std::round(50 + 70 * std::sin(i * 0.1745))});
    chains.push_back(circle);
    // This chain runs along the outermost rows and columns, then ends with a line shorter than a
    // pixel.
    chains.push_back({{0, 0}, {199, 0}, {199, 99}, {0, 99}, {0, 0}, {0.4, 0.6}});
    chains.push_back({{50, 50}, {50, 50}, {-3e6, 2e6}, {70, 40}});
    for (const int width : {1, 2}) {
        ui::Canvas joined(200 * 15, 100 * 15), apart(200 * 15, 100 * 15);
        for (ui::Canvas* c : {&joined, &apart}) {
            c->ScaleMode(ui::vbPixels);
            c->DrawWidth(width);
        }
        for (std::size_t k = 0; k < chains.size(); ++k) {
            // The colour components stay within 0 to 255 for the four chains: k = 3 gives 180,
            // 200, 105. A sixth chain would take the red to 300.
            const ui::Color colour =
                ui::RGB(60 * static_cast<int>(k), 200, 255 - 50 * static_cast<int>(k));
            joined.Polyline(std::make_shared<const std::vector<ui::PolylinePoint>>(chains[k]),
                            colour);
            for (std::size_t i = 0; i + 1 < chains[k].size(); ++i)
                apart.Line(chains[k][i].x, chains[k][i].y, chains[k][i + 1].x, chains[k][i + 1].y,
                           colour);
        }
        const QImage image = qtui::canvas_image(joined);
        EXPECT_EQ(image, qtui::canvas_image(apart)) << width;
        // Two blank images would also be equal, so the drawing is compared with an empty canvas as
        // well.
        EXPECT_NE(image, qtui::canvas_image(ui::Canvas(200 * 15, 100 * 15)));
    }
}

// Points kept on whole pixels read back, draw and clip as the same points kept as real numbers,
// in every style and width, on and far off the surface.
TEST(CanvasPolyline, PixelPointsAreTheirRealPoints) {
    qtui_test::app();
    std::vector<ui::PolylinePixel> pixels;
    for (int i = 0; i < 90; ++i) pixels.push_back({(i * 41) % 260 - 30, (i * 29) % 150 - 25});
    // These far coordinates fit a 32-bit int, whose limit is 2147483647, but doubling one would
    // not.
    pixels.push_back({2000000000, -7});
    pixels.push_back({60, 60});
    pixels.push_back({60, 60});
    pixels.push_back({-2000000000, 2000000000});
    pixels.push_back({0, 99});
    auto block = std::make_shared<std::vector<ui::PolylinePixel>>(pixels);
    std::vector<ui::PolylinePoint> reals;
    for (const ui::PolylinePixel& p : pixels)
        reals.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
    // The view starts at the second point of the block and shares its ownership, so it has 94 of
    // the 95 points. Starting past the first point shows that an offset into the block is kept.
    const ui::PolylinePoints kept(block, block->data() + 1, block->size() - 1);
    ASSERT_EQ(kept.size(), pixels.size() - 1);
    EXPECT_EQ(kept[0], reals[1]);
    EXPECT_EQ(kept.back(), reals.back());
    // The same address means the points were not copied, and reals() is null because this block
    // holds whole pixels.
    EXPECT_EQ(kept.pixels(), block->data() + 1);
    EXPECT_EQ(kept.reals(), nullptr);
    for (const int style : {ui::vbSolid, ui::vbDash, ui::vbDot}) {
        for (const int width : {1, 2}) {
            ui::Canvas whole(200 * 15, 100 * 15), real(200 * 15, 100 * 15);
            for (ui::Canvas* c : {&whole, &real}) {
                c->ScaleMode(ui::vbPixels);
                c->DrawStyle(style);
                c->DrawWidth(width);
                c->ForeColor(ui::RGB(20, 160, 90));
            }
            whole.Polyline(kept);
            // The first point is left out here too, so that both chains start at (11, 4).
            real.Polyline(std::make_shared<const std::vector<ui::PolylinePoint>>(reals.begin() + 1,
                                                                                 reals.end()));
            EXPECT_EQ(whole.CurrentX(), 0);
            EXPECT_EQ(whole.CurrentY(), 99);
            const std::vector<ui::LineItem> a = ui::lines_of(whole.items()),
                                            b = ui::lines_of(real.items());
            // The sizes must match before the loop indexes both lists by the same i.
            ASSERT_EQ(a.size(), b.size());
            for (std::size_t i = 0; i < a.size(); ++i) {
                EXPECT_EQ(a[i].x1, b[i].x1);
                EXPECT_EQ(a[i].y1, b[i].y1);
                EXPECT_EQ(a[i].x2, b[i].x2);
                EXPECT_EQ(a[i].y2, b[i].y2);
            }
            const QImage image = qtui::canvas_image(whole);
            EXPECT_EQ(image, qtui::canvas_image(real)) << style << " " << width;
            EXPECT_NE(image, qtui::canvas_image(ui::Canvas(200 * 15, 100 * 15)));
        }
    }
}

} // namespace
