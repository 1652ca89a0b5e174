// Thin solid lines written straight into the image a painter paints, pixel for pixel as the
// painter's own drawLine sets them, without the cost Qt pays on every call (a stroker made,
// its spans flushed). What drawLine sets for a line between whole device pixels is learnt from
// Qt itself once per shape and then stamped wherever the line stands; every other line is left
// to drawLine.
#pragma once

#include <QPainter>
#include <QPointF>
#include <QRect>
#include <cstdint>
#include <optional>

namespace qtui {

struct StampBook;

class LineStamp {
public:
    // Looks at the painter once. Lines can be stamped while it paints a 32-bit RGB QImage that
    // it alone holds, through at most a whole-pixel translation, in SourceOver at full opacity,
    // without antialiasing, clipped to at most one rectangle. The painter's state must stay as
    // it is while the stamp is used (a save and restore in between is fine).
    explicit LineStamp(QPainter& painter);

    // The pen's colour as the image holds it, when lines of this pen can be stamped: solid,
    // opaque, one pixel wide, with flat caps.
    std::optional<std::uint32_t> ink(const QPen& pen) const;

    // Sets the pixels drawLine(a, b) with that pen would set and says true, when both ends lie
    // on whole device pixels (to within what the arithmetic that placed them leaves), the line
    // is no longer than the learnt shapes, and all its pixels lie well inside the clip and the
    // image; else draws nothing and says false.
    bool draw(std::uint32_t ink, QPointF a, QPointF b) const {
        return draw(ink, across(a.x()), down(a.y()), across(b.x()), down(b.y()), a == b);
    }

    // Where Qt's stroker puts an end at x (or y) on the painter: twice its device pixel, plus 1
    // when the coordinate lies a 1/64 pixel below it; kOff when it lies off its pixel or not
    // well inside the clip and the image. A chain places each of its points once.
    static constexpr int kOff = -1;
    int across(double x) const { return place(x + dx_, left_, right_); }
    int down(double y) const { return place(y + dy_, top_, bottom_); }
    // draw() for ends so placed; `dot` when the two ends are the very same point.
    bool draw(std::uint32_t ink, int ax, int ay, int bx, int by, bool dot) const;

    // The longest line across or down that is stamped.
    static constexpr int kReach = 16;

private:
    static int place(double v, double low, double high);

    StampBook* book_ = nullptr; // the shapes learnt so far in this thread
    std::uint8_t* bits_ = nullptr;
    qsizetype stride_ = 0;
    double dx_ = 0, dy_ = 0;                               // the painter's translation
    QRect open_;                                           // the pixels that may be written
    double left_ = 0, top_ = 0, right_ = -1, bottom_ = -1; // the same, for coordinates
};

} // namespace qtui
