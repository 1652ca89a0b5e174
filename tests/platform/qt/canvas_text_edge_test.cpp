// A text printed with its corner on the surface's left edge (a map's grid label at x 0) keeps its
// first letter off the edge: it is drawn as the same text a pixel in.
#include "platform/qt/canvas_render.h"
#include "platform/ui/canvas.h"

#include "test_app.h"

#include <QColor>
#include <gtest/gtest.h>

namespace {

QImage Label_At(double x) {
    ui::Canvas c(60 * 15, 20 * 15);
    c.ScaleMode(ui::vbPixels);
    c.FontName("Small Fonts");
    c.FontSize(6);
    c.CurrentX(x);
    c.CurrentY(4);
    c.Print("56 N");
    return qtui::canvas_image(c);
}

// The first column with ink, -1 for none.
int First_Ink(const QImage& image) {
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (QColor(image.pixel(x, y)) != QColor(Qt::white)) return x;
    return -1;
}

TEST(CanvasTextEdge, ATextAtTheLeftEdgeStartsAPixelIn) {
    qtui_test::app();
    const QImage edge = Label_At(0);
    EXPECT_GT(qtui_test::pixels_unlike_corner(edge), 20);
    EXPECT_EQ(First_Ink(edge), 1) << "the first letter touches the edge";
    EXPECT_TRUE(edge == Label_At(1)) << "not drawn as the same text a pixel in";
    // Elsewhere a text stays where it is printed.
    EXPECT_EQ(First_Ink(Label_At(1)), 1);
    EXPECT_EQ(First_Ink(Label_At(6)), 6);
}

} // namespace
