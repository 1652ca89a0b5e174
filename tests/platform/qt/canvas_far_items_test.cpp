// Display-list items far outside the surface, as the report map leaves them (points millions of
// pixels away): the renderer clips them in double precision, so what crosses the surface is
// drawn where it belongs and what lies beyond it is left out, never wrapped into view.
#include "platform/qt/canvas_render.h"
#include "platform/ui/canvas.h"

#include "test_app.h"

#include <QColor>
#include <gtest/gtest.h>

namespace {

bool Red(const QImage& image, int x, int y) {
    const QColor c(image.pixel(x, y));
    return c.red() == 255 && c.green() == 0 && c.blue() == 0;
}

int Red_In_Row(const QImage& image, int y) {
    int n = 0;
    for (int x = 0; x < image.width(); ++x) n += Red(image, x, y);
    return n;
}

TEST(CanvasFarItems, LinesAcrossTheSurfaceFromFarAwayAreDrawnWhereTheyCross) {
    qtui_test::app();
    ui::Canvas c(200 * 15, 100 * 15);
    c.ScaleMode(ui::vbPixels);
    c.ForeColor(ui::RGB(255, 0, 0));
    // Solid, horizontal, from ten million pixels left to ten million right.
    c.Line(-1e7, 20, 1e7, 20);
    // Slanted from far below-left: it crosses the row y = 60 at x = 100.
    c.Line(100 - 4e9, 60 + 4e9, 100 + 4e9, 60 - 4e9);
    // Dotted, from a billion pixels away: the dots go on across the whole width.
    c.DrawStyle(ui::vbDot);
    c.Line(-1e9, 80, 1e9, 80);
    c.DrawStyle(ui::vbSolid);
    const QImage image = qtui::canvas_image(c);
    EXPECT_EQ(Red_In_Row(image, 20), 200);
    EXPECT_TRUE(Red(image, 100, 60) || Red(image, 99, 60) || Red(image, 101, 60));
    EXPECT_GT(Red_In_Row(image, 80), 60);
    EXPECT_LT(Red_In_Row(image, 80), 140);
}

TEST(CanvasFarItems, ItemsBeyondTheSurfaceLeaveItBlank) {
    qtui_test::app();
    ui::Canvas c(200 * 15, 100 * 15);
    c.ScaleMode(ui::vbPixels);
    c.ForeColor(ui::RGB(255, 0, 0));
    // Beyond the int range of pixel coordinates, where a wrap would land them on the surface.
    for (double far : {4294967296.0 + 50, -4294967296.0 + 50, 1e15, 3e9}) {
        c.Circle(far, 50, 4);
        c.Circle(50, far, 4);
        c.Line(far, 50, far + 10, 60);
        c.Line(far, far, far + 1e6, far + 1e6);
        c.PSet(far, 50);
        c.CurrentX(far);
        c.CurrentY(50);
        c.Print("FAR");
        c.Box(far, 10, far + 30, 40);
    }
    // A long line that passes the corner outside the surface.
    c.Line(-1e8, 1e8 + 400, 1e8, -1e8 + 400);
    const QImage image = qtui::canvas_image(c);
    EXPECT_EQ(qtui_test::pixels_unlike_corner(image), 0);
}

} // namespace
