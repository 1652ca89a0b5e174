// The plotter's tool-bar pictures as the Qt backend draws them: every button its own picture
// (Info and Intersection no longer both read "I"), each unlike the lettered tile, and each
// showing what its button does: the range buttons a target with a plus or a minus, Clear a
// pencil with its eraser, Info a question mark, Distance a ruler, Intersection two crossing
// lines, Redraw a pen over its line.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <vector>

#include "platform/qt/tool_icons.h"
#include "tests/platform/qt/test_app.h"

namespace {

constexpr int Size = 24;

QImage Picture(int image) {
    return qtui::tool_icon(QString::fromLatin1(qtui::kPlotterPictures), image, QStringLiteral("I"),
                           Size)
        .pixmap(Size, Size)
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

bool Near(QRgb p, QRgb c, int tolerance = 40) {
    return std::abs(qRed(p) - qRed(c)) + std::abs(qGreen(p) - qGreen(c)) +
               std::abs(qBlue(p) - qBlue(c)) <=
           tolerance;
}

// Pixels of about one colour.
int Count(const QImage& a, QRgb c) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (qAlpha(a.pixel(x, y)) == 255 && Near(a.pixel(x, y), c)) ++n;
    return n;
}

// The picture's point of the 20 x 20 drawing grid.
QRgb At(const QImage& a, double x, double y) {
    return a.pixel(static_cast<int>(x * Size / 20.0), static_cast<int>(y * Size / 20.0));
}

TEST(PlotterToolPictures, EveryButtonHasAPictureOfItsOwn) {
    qtui_test::app();
    // Range Down, Range Up, Redraw, Clear, Info, Distance, Intersection.
    const std::vector<int> images = {2, 1, 8, 4, 5, 6, 7};
    const QImage tile = qtui::tool_icon(5, QStringLiteral("I"), Size)
                            .pixmap(Size, Size)
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32);
    std::vector<QImage> pictures;
    for (int image : images) {
        pictures.push_back(Picture(image));
        ASSERT_EQ(pictures.back().size(), QSize(Size, Size));
        EXPECT_GT(PixelsApart(pictures.back(), tile), 100) << image;
    }
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(PixelsApart(pictures[i], pictures[j]), 20) << images[i] << " " << images[j];
}

TEST(PlotterToolPictures, EachPictureShowsWhatItsButtonDoes) {
    qtui_test::app();
    const QRgb green = qRgb(0x1f, 0x8f, 0x2f), dark = qRgb(0x30, 0x30, 0x30);
    const QRgb tile = qRgb(0xf2, 0xf2, 0xf2);
    struct Case {
        int image;
        std::vector<QRgb> colours; // each on at least a few pixels
    };
    const Case cases[] = {
        {1, {green, dark}},
        {2, {green, dark}},
        {4, {qRgb(0xe8, 0xb8, 0x30), qRgb(0xe0, 0x70, 0x90), dark}},
        {5, {qRgb(0x1f, 0x4f, 0xa0)}},
        {6, {qRgb(0xf0, 0xd8, 0x90), dark}},
        {7, {qRgb(0xc0, 0x20, 0x90), qRgb(0x20, 0x60, 0xc0), dark}},
        {8, {qRgb(0x40, 0x4a, 0x90), qRgb(0x20, 0x60, 0xc0), qRgb(0xd0, 0xd0, 0xd0)}},
    };
    for (const Case& c : cases) {
        const QImage a = Picture(c.image);
        // The light tile under every picture, its corners left clear.
        EXPECT_TRUE(Near(At(a, 10, 1.2), tile, 60)) << c.image;
        EXPECT_EQ(qAlpha(a.pixel(0, 0)), 0) << c.image;
        for (const QRgb colour : c.colours)
            EXPECT_GE(Count(a, colour), 3) << c.image << " " << std::hex << colour;
    }
    // The plus has its upright stroke, the minus not; both have the bar across.
    const QImage up = Picture(1), down = Picture(2);
    EXPECT_TRUE(Near(At(up, 10, 7.2), dark, 90));
    EXPECT_FALSE(Near(At(down, 10, 7.2), dark, 90));
    EXPECT_TRUE(Near(At(up, 8, 10), dark, 90));
    EXPECT_TRUE(Near(At(down, 8, 10), dark, 90));
    // The crossing lines meet at the dark dot in the middle.
    EXPECT_TRUE(Near(At(Picture(7), 10, 10), dark, 90));
}

} // namespace
