// The plotter's tool-bar pictures as the Qt backend draws them: every button its own picture
// (Info and Intersection no longer both read "I"), each unlike the lettered tile.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "platform/qt/tool_icons.h"
#include "tests/platform/qt/test_app.h"

namespace {

QImage Picture(int image) {
    return qtui::tool_icon(QString::fromLatin1(qtui::kPlotterPictures), image, QStringLiteral("I"),
                           24)
        .pixmap(24, 24)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

int PixelsApart(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

TEST(PlotterToolPictures, EveryButtonHasAPictureOfItsOwn) {
    qtui_test::app();
    // Range Down, Range Up, Redraw, Clear, Info, Distance, Intersection.
    const std::vector<int> images = {2, 1, 8, 4, 5, 6, 7};
    const QImage tile = qtui::tool_icon(5, QStringLiteral("I"), 24)
                            .pixmap(24, 24)
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32);
    std::vector<QImage> pictures;
    for (int image : images) {
        pictures.push_back(Picture(image));
        ASSERT_EQ(pictures.back().size(), QSize(24, 24));
        EXPECT_GT(PixelsApart(pictures.back(), tile), 100) << image;
    }
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(PixelsApart(pictures[i], pictures[j]), 20) << images[i] << " " << images[j];
}

} // namespace
