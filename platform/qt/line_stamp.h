// Thin solid lines written straight into the image a painter paints, pixel for pixel as the
// painter's own drawLine sets them, without the cost Qt pays on every call (a stroker made,
// its spans flushed). What drawLine sets for a line between whole device pixels is learnt from
// Qt itself once per shape and then stamped wherever the line stands; every other line is left
// to drawLine.
#pragma once

#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace qtui {

struct StampBook;

// A shape as it is stamped on an image whose rows lie the book's stride apart: its extent, and
// its pixels as byte offsets from the start, the last repeated up to a multiple of four so that
// they are written four at a time (a pixel written twice takes the same colour).
struct StampMarks {
    static constexpr int kPixels = 29; // the most a shape keeps; one with more is left to Qt
    std::int8_t left = 0, top = 0, right = 0, bottom = 0;
    int count = 0; // -1: too many pixels to stamp
    std::int32_t offset[kPixels + 3] = {};
};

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
    // Every end the stamp places lies within `box` (painter coordinates, edges included).
    bool places_within(const QRectF& box) const {
        return bits_ && box.left() <= left_ - dx_ && right_ - dx_ <= box.right() &&
               box.top() <= top_ - dy_ && bottom_ - dy_ <= box.bottom();
    }

    // draw() for ends so placed; `dot` when the two ends are the very same point. Inline: it
    // runs for every line of a chart.
    [[gnu::always_inline]] bool draw(std::uint32_t ink, int ax, int ay, int bx, int by,
                                     bool dot) const {
        if ((ax | ay | bx | by) < 0) return false; // an end off its pixel
        const int px1 = ax >> 1, py1 = ay >> 1;
        const int sx1 = ax & 1, sy1 = ay & 1, sx2 = bx & 1, sy2 = by & 1;
        const int dx = (bx >> 1) - px1, dy = (by >> 1) - py1;
        // Shorter than a pixel between two ends that differ: Qt draws such a line otherwise.
        if (!dot && std::abs(dx * 64 - sx2 + sx1) < 64 && std::abs(dy * 64 - sy2 + sy1) < 64)
            return false;
        if (dx < -kReach || dx > kReach || dy < -kReach || dy > kReach) return false;
        const std::size_t key = (static_cast<std::size_t>(dy + kReach) * kSpan +
                                 static_cast<std::size_t>(dx + kReach)) *
                                    kSides +
                                static_cast<std::size_t>(sx1 << 3 | sy1 << 2 | sx2 << 1 | sy2);
        const std::uint16_t where = where_[key];
        const StampMarks& marks = where != 0 && *book_stride_ == stride_ ? (*marks_)[where - 1u]
                                                                         : learn(key, dx, dy, dot);
        if (marks.count < 0 || px1 + marks.left < open_.left() ||
            px1 + marks.right > open_.right() || py1 + marks.top < open_.top() ||
            py1 + marks.bottom > open_.bottom())
            return false;
        std::uint8_t* start = bits_ + py1 * stride_ + px1 * qsizetype{4};
        for (int i = 0; i < marks.count; i += 4) {
            std::memcpy(start + marks.offset[i], &ink, sizeof ink);
            std::memcpy(start + marks.offset[i + 1], &ink, sizeof ink);
            std::memcpy(start + marks.offset[i + 2], &ink, sizeof ink);
            std::memcpy(start + marks.offset[i + 3], &ink, sizeof ink);
        }
        return true;
    }

    // The longest line across or down that is stamped.
    static constexpr int kReach = 16;
    // The steps across and down a shape is learnt for, and each of the four coordinates on its
    // pixel or a 1/64 below it.
    static constexpr int kSpan = 2 * kReach + 1;
    static constexpr int kSides = 16;

private:
    static int place(double v, double low, double high);
    // The shape of `key` as stamped on this image: learnt from Qt first, or placed again for
    // this image's rows (out of line: rare).
    const StampMarks& learn(std::size_t key, int dx, int dy, bool dot) const;

    StampBook* book_ = nullptr; // the shapes learnt so far in this thread
    // The book's table of shapes, its shapes as stamped and the rows they are placed for (read
    // at every line: another stamp of this thread may learn shapes or place them anew).
    const std::uint16_t* where_ = nullptr;
    const std::vector<StampMarks>* marks_ = nullptr;
    const qsizetype* book_stride_ = nullptr;
    std::uint8_t* bits_ = nullptr;
    qsizetype stride_ = 0;
    double dx_ = 0, dy_ = 0;                               // the painter's translation
    QRect open_;                                           // the pixels that may be written
    double left_ = 0, top_ = 0, right_ = -1, bottom_ = -1; // the same, for coordinates
};

} // namespace qtui
