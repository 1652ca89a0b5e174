// A stamped line sets exactly the pixels the painter's own drawLine sets: for lines of every
// direction and length, up to the longest stamped and beyond, at many places, in several
// colours and image formats, through a translated painter and a clip; lines near the clip's and
// the image's edges, and painters or pens the stamp cannot copy, are left to drawLine.
#include "platform/qt/canvas_render.h"
#include "platform/qt/line_stamp.h"
#include "platform/ui/canvas.h"

#include "test_app.h"

#include <QPainterPath>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

using qtui::LineStamp;

struct Line {
    QPointF a, b;
};

// A coordinate near `pixel` as device arithmetic leaves it: on it, a hair off either way, the
// way a user unit goes to twips and back, or well off it.
double near_pixel(std::mt19937& rng, int pixel) {
    switch (rng() % 9) {
    case 6:
    case 7:
    case 0:
        return pixel;
    case 1:
        return pixel - std::ldexp(1.0, -30 - static_cast<int>(rng() % 22));
    case 2:
        return pixel + std::ldexp(1.0, -30 - static_cast<int>(rng() % 22));
    case 3:
        return pixel / 1016.0 * 15240.0 * (1.0 / 15.0);
    case 4:
        return pixel - std::ldexp(1.0, -6 - static_cast<int>(rng() % 4)); // 1/64 or more
    default:
        return pixel + (rng() % 2 ? 0.3 : 0.5);
    }
}

std::vector<Line> random_lines(std::mt19937& rng, int width, int height, int count) {
    std::vector<Line> lines;
    const int reach = LineStamp::kReach + 6;
    for (int i = 0; i < count; ++i) {
        const int x = static_cast<int>(rng() % (width + 20)) - 10;
        const int y = static_cast<int>(rng() % (height + 20)) - 10;
        const int dx = static_cast<int>(rng() % (2 * reach + 1)) - reach;
        const int dy = static_cast<int>(rng() % (2 * reach + 1)) - reach;
        const QPointF a(near_pixel(rng, x), near_pixel(rng, y));
        if (rng() % 10 == 0) { // a dot: both ends the very same point, or as good as
            lines.push_back({a, rng() % 2 ? a : a + QPointF(std::ldexp(1.0, -42), 0)});
            continue;
        }
        lines.push_back({a, QPointF(near_pixel(rng, x + dx), near_pixel(rng, y + dy))});
    }
    return lines;
}

// Some colour everywhere, so that a pixel set in the wrong place shows.
QImage background(int width, int height, QImage::Format format) {
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7) & 255, (y * 5) & 255, ((x + y) * 3) & 255));
    return image;
}

struct Painted {
    QImage image;
    int stamped = 0, left = 0;
};

// The lines drawn in order, each stamped when the stamp takes it and else drawn by Qt (or all by
// Qt); `setup` readies the painter as a caller would.
template <class Setup>
Painted paint(const std::vector<Line>& lines, const std::vector<QColor>& colours, QImage image,
              bool stamp, const Setup& setup) {
    Painted out;
    QPainter p(&image);
    setup(p);
    const LineStamp stamper(p);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QPen pen(colours[i % colours.size()], 1, Qt::SolidLine, Qt::FlatCap);
        if (stamp) {
            const std::optional<std::uint32_t> ink = stamper.ink(pen);
            if (ink && stamper.draw(*ink, lines[i].a, lines[i].b)) {
                ++out.stamped;
                continue;
            }
            ++out.left;
        }
        p.setPen(pen);
        p.drawLine(lines[i].a, lines[i].b);
    }
    p.end();
    out.image = image;
    return out;
}

TEST(LineStamp, SetsThePixelsDrawLineSets) {
    qtui_test::app();
    const std::vector<QColor> colours = {QColor(255, 0, 0), QColor(20, 160, 90), QColor(0, 0, 0),
                                         QColor(255, 255, 255), QColor(1, 2, 254)};
    struct Case {
        const char* name;
        QImage::Format format;
        QPoint translation;
        QRect clip; // none when empty
    };
    const Case cases[] = {
        {"premultiplied", QImage::Format_ARGB32_Premultiplied, {}, {}},
        {"rgb32", QImage::Format_RGB32, {}, {}},
        {"argb32", QImage::Format_ARGB32, {}, {}},
        {"translated", QImage::Format_ARGB32_Premultiplied, {37, -21}, {}},
        {"clipped", QImage::Format_RGB32, {}, QRect(41, 23, 150, 97)},
        {"translated and clipped", QImage::Format_ARGB32, {-8, 13}, QRect(30, 10, 170, 120)},
    };
    std::mt19937 rng(115);
    for (const Case& c : cases) {
        const std::vector<Line> lines = random_lines(rng, 240, 160, 6000);
        const auto setup = [&c](QPainter& p) {
            p.translate(c.translation);
            if (!c.clip.isEmpty()) p.setClipRect(c.clip);
        };
        const QImage start = background(240, 160, c.format);
        const Painted stamped = paint(lines, colours, start, true, setup);
        const Painted drawn = paint(lines, colours, start, false, setup);
        EXPECT_EQ(stamped.image, drawn.image) << c.name;
        EXPECT_NE(drawn.image, start) << c.name;
        // Most lines near whole pixels are stamped; those off them or near an edge are not.
        EXPECT_GT(stamped.stamped, 250) << c.name;
        EXPECT_GT(stamped.left, 1000) << c.name;
    }
}

// Every line of a shape, each on its own at one place, for all shapes the stamp keeps.
TEST(LineStamp, EveryShapeAtManyPlaces) {
    qtui_test::app();
    const int reach = LineStamp::kReach + 1;
    std::vector<Line> lines;
    std::mt19937 rng(7);
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            for (int k = 0; k < 3; ++k) {
                const double x = 20 + rng() % 200, y = 20 + rng() % 120;
                const double hair = k == 1 ? std::ldexp(1.0, -40) : 0;
                lines.push_back({QPointF(x - hair, y), QPointF(x + dx, y + dy - hair)});
            }
    const QImage start = background(240, 160, QImage::Format_ARGB32_Premultiplied);
    const auto none = [](QPainter&) {};
    // One line at a time, so that no later line covers a wrong pixel of an earlier one.
    int stamped = 0;
    for (const Line& line : lines) {
        const Painted a = paint({line}, {QColor(200, 30, 30)}, start, true, none);
        const Painted b = paint({line}, {QColor(200, 30, 30)}, start, false, none);
        ASSERT_EQ(a.image, b.image)
            << line.a.x() << "," << line.a.y() << " to " << line.b.x() << "," << line.b.y();
        stamped += a.stamped;
    }
    EXPECT_GT(stamped, static_cast<int>(lines.size()) * 8 / 10);
}

// Painters, pens and images the stamp cannot copy are left to drawLine.
TEST(LineStamp, LeavesToDrawLineWhatItCannotCopy) {
    qtui_test::app();
    const QPen solid(QColor(10, 20, 30), 1, Qt::SolidLine, Qt::FlatCap);
    const QLineF line(QPointF(50, 50), QPointF(60, 57));
    const auto stamps = [&](QImage& image, const QPen& pen, const auto& setup) {
        QPainter p(&image);
        setup(p);
        const LineStamp stamp(p);
        const std::optional<std::uint32_t> ink = stamp.ink(pen);
        return ink && stamp.draw(*ink, line.p1(), line.p2());
    };
    const auto none = [](QPainter&) {};
    QImage image(120, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    ASSERT_TRUE(stamps(image, solid, none)); // the case that is stamped

    for (QPen pen : {QPen(QColor(10, 20, 30, 128), 1), QPen(QColor(10, 20, 30), 2),
                     QPen(QColor(10, 20, 30), 1, Qt::DashLine), QPen(QColor(10, 20, 30), 0)}) {
        pen.setCapStyle(Qt::FlatCap);
        EXPECT_FALSE(stamps(image, pen, none)) << pen.widthF() << " " << pen.style();
    }
    QPen square = solid;
    square.setCapStyle(Qt::SquareCap);
    EXPECT_FALSE(stamps(image, square, none));

    EXPECT_FALSE(
        stamps(image, solid, [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing); }));
    EXPECT_FALSE(stamps(image, solid, [](QPainter& p) { p.scale(2, 2); }));
    EXPECT_FALSE(stamps(image, solid, [](QPainter& p) { p.translate(0.5, 0); }));
    EXPECT_FALSE(stamps(image, solid, [](QPainter& p) { p.rotate(90); }));
    EXPECT_FALSE(stamps(image, solid, [](QPainter& p) { p.setOpacity(0.5); }));
    EXPECT_FALSE(stamps(image, solid,
                        [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Xor); }));
    EXPECT_FALSE(stamps(image, solid, [](QPainter& p) {
        QPainterPath round;
        round.addEllipse(QRectF(0, 0, 120, 100));
        p.setClipPath(round);
    }));
    EXPECT_FALSE(stamps(image, solid, [](QPainter& p) { p.setClipRect(QRect(0, 0, 10, 10)); }));

    EXPECT_FALSE(stamps(image, solid, [](QPainter& p) {
        p.setClipRegion(QRegion(0, 0, 120, 100) + QRegion(200, 200, 1, 1));
    }));

    for (const QImage::Format format : {QImage::Format_RGB16, QImage::Format_RGB888}) {
        QImage other(120, 100, format);
        other.fill(Qt::white);
        EXPECT_FALSE(stamps(other, solid, none)) << format;
    }
}

// An image that shares its pixels with a copy is stamped only once the painter has made the
// pixels its own: the copy keeps its pixels.
TEST(LineStamp, LeavesACopyOfTheImageAlone) {
    qtui_test::app();
    QImage image(120, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const QImage copy = image;
    QPainter p(&image);
    const LineStamp stamp(p);
    const std::optional<std::uint32_t> ink =
        stamp.ink(QPen(QColor(10, 20, 30), 1, Qt::SolidLine, Qt::FlatCap));
    ASSERT_TRUE(ink);
    EXPECT_TRUE(stamp.draw(*ink, QPointF(50, 50), QPointF(60, 57)));
    p.end();
    EXPECT_EQ(image.pixel(50, 50), qRgb(10, 20, 30));
    EXPECT_EQ(copy.pixel(50, 50), qRgb(255, 255, 255));
}

// A whole canvas of chains, boxes and text painted onto an image (stamped) and onto the same
// image clipped to all but its corner pixel (a clip of more than one rectangle, which the stamp
// leaves to Qt) comes out the same: the order of items is kept where they overlap, in pictures
// within the canvas too.
TEST(LineStamp, CanvasPaintsAsQtPaintsIt) {
    qtui_test::app();
    ui::Canvas c(320 * 15, 200 * 15), inner(100 * 15, 80 * 15);
    inner.ScaleMode(ui::vbPixels);
    for (int i = 0; i < 40; ++i) inner.Line(i * 3, 0, 99 - i, 79, ui::RGB(i * 6, 200, 255 - i * 6));
    c.ScaleLeft(0);
    c.ScaleTop(0);
    c.ScaleWidth(960); // three units a pixel: the points land a hair off whole pixels
    c.ScaleHeight(600);
    std::mt19937 rng(3);
    for (int chain = 0; chain < 300; ++chain) {
        auto block = std::make_shared<std::vector<ui::PolylinePixel>>();
        int x = static_cast<int>(rng() % 360) - 20, y = static_cast<int>(rng() % 240) - 20;
        for (int i = 0; i < 30; ++i) {
            block->push_back({3 * x, 3 * y});
            x += static_cast<int>(rng() % 41) - 20;
            y += static_cast<int>(rng() % 41) - 20;
        }
        c.ForeColor(ui::RGB(static_cast<int>(rng() % 256), static_cast<int>(rng() % 256),
                            static_cast<int>(rng() % 256)));
        c.Polyline(ui::PolylinePoints(block, block->data(), block->size()));
        if (chain % 50 == 0) {
            c.Box(100, 100, 600, 300, ui::RGB(0, 0, 200), true);
            c.CurrentX(300);
            c.CurrentY(300);
            c.Print("Over the lines");
            c.Line(3 * x, 3 * y, 3 * x + 21, 3 * y + 9);
            c.PaintPicture(inner, chain * 2, chain);
            c.PaintPicture(inner, 600, 20 + chain, 200, 90); // stretched: left to Qt
        }
    }
    QImage image(320, 200, QImage::Format_ARGB32_Premultiplied);
    QImage drawn = image.copy();
    {
        QPainter p(&image);
        qtui::render_canvas(p, c, qtui::Placement{});
    }
    {
        QPainter p(&drawn);
        p.setClipRegion(QRegion(0, 0, 320, 200) - QRegion(0, 0, 1, 1));
        ASSERT_FALSE(qtui::LineStamp(p).ink(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap)));
        qtui::render_canvas(p, c, qtui::Placement{});
    }
    image.setPixel(0, 0, 0); // the one pixel the reference's clip leaves out
    drawn.setPixel(0, 0, 0);
    EXPECT_EQ(image, drawn);
    EXPECT_NE(image, qtui::canvas_image(ui::Canvas(320 * 15, 200 * 15))
                         .convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

} // namespace

namespace {

// A widget's paint, as a picture box paints its canvas on the screen; `qt_only` paints it
// clipped to all but its corner pixel (a clip the stamp leaves to Qt).
class StampedWidget : public QWidget {
public:
    explicit StampedWidget(bool qt_only) : qt_only_(qt_only) {
        canvas.ScaleMode(ui::vbPixels);
        for (int i = 0; i < 400; ++i) {
            const int x = 5 + (i * 37) % 190, y = 5 + (i * 23) % 110;
            canvas.Line(x, y, x + i % 13 - 6, y + i % 11 - 5, ui::RGB(i % 256, 90, 200));
        }
    }
    ui::Canvas canvas{200 * 15, 120 * 15};
    bool stampable = false;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (qt_only_) p.setClipRegion(QRegion(rect()) - QRegion(0, 0, 1, 1));
        stampable =
            qtui::LineStamp(p).ink(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap)).has_value();
        qtui::render_canvas(p, canvas, qtui::Placement{});
        ++paints;
    }

private:
    bool qt_only_;
};

// On the screen a widget paints into its window's backing store, an image, where it stands in
// the window: its lines are stamped there too, pixel for pixel as Qt draws them there.
TEST(LineStamp, AWidgetsPaintIsStampedOnItsWindowsImage) {
    qtui_test::app();
    QImage shown[2];
    bool stampable[2] = {};
    for (const bool qt_only : {false, true}) {
        QWidget window;
        window.resize(260, 180);
        auto* widget = new StampedWidget(qt_only);
        widget->setParent(&window);
        widget->setGeometry(30, 20, 200, 120);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        widget->repaint();
        ASSERT_GT(widget->paints, 0);
        stampable[qt_only] = widget->stampable;
        // What the window shows: its backing store's pixels.
        shown[qt_only] = window.screen()
                             ->grabWindow(window.winId(), 30, 20, 200, 120)
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
        shown[qt_only].setPixel(0, 0, 0);
    }
    EXPECT_TRUE(stampable[0]);
    EXPECT_FALSE(stampable[1]);
    EXPECT_EQ(shown[0], shown[1]);
    QImage blank(200, 120, QImage::Format_RGB32);
    blank.fill(Qt::white);
    blank.setPixel(0, 0, 0);
    EXPECT_NE(shown[0], blank);
}

} // namespace
