/*
 * Cuts a segment to a rectangle in integer steps and picks a label point from where the cut falls.
 * BorderCrossingLabel takes a segment with one end on the map, has ClipSegmentToRect cut it to the
 * map's pixels, and tests the resulting ends against the four borders. The clipper works on 64-bit
 * copies and writes its arguments only when it accepts the segment or finds it wholly beyond one
 * side.
 */
#include "plotter/overlay/border_label.h"

#include <cstdint>
#include <utility>

namespace plotter {

namespace {

bool Inside(std::int64_t x, std::int64_t y, int xmin, int xmax, int ymin, int ymax) {
    return x >= xmin && x <= xmax && y >= ymin && y <= ymax;
}

// The step along the segment, in 64 bits: screen points far off the map would overflow the
// product by 256 in 32. The shift rounds toward minus infinity.
std::int64_t Along(std::int64_t from, std::int64_t delta, std::int64_t over, std::int64_t to) {
    // The slope is taken in 256ths: from (90, 50) to (110, 60) cut at x = 99, 10 * 256 / 20 = 128,
    // then 128 * 9 >> 8 = 4, so y is 54.
    return from + (((delta * 256) / over) * to >> 8);
}

} // namespace

bool ClipSegmentToRect(int& x1, int& y1, int& x2, int& y2, int xmin, int xmax, int ymin, int ymax) {
    std::int64_t ax = x1, ay = y1, bx = x2, by = y2;
    for (int round = 0; round < 8; ++round) {
        if (Inside(bx, by, xmin, xmax, ymin, ymax)) {
            if (Inside(ax, ay, xmin, xmax, ymin, ymax)) {
                x1 = static_cast<int>(ax), y1 = static_cast<int>(ay);
                x2 = static_cast<int>(bx), y2 = static_cast<int>(by);
                return true;
            }
            // After this b is outside in every case, so the cutting below only has to move b.
            std::swap(ax, bx);
            std::swap(ay, by);
        }
        if ((ay < ymin && by < ymin) || (ay > ymax && by > ymax) || (ax < xmin && bx < xmin) ||
            (ax > xmax && bx > xmax)) {
            x1 = y1 = x2 = y2 = -1;
            return false;
        }
        if (bx > xmax || bx < xmin) {
            const std::int64_t edge = bx > xmax ? xmax : xmin;
            if (bx == ax) return false;
            by = Along(ay, by - ay, bx - ax, edge - ax);
            bx = edge;
        } else if (by < ymin || by > ymax) {
            const std::int64_t edge = by < ymin ? ymin : ymax;
            if (by == ay) return false;
            bx = Along(ax, bx - ax, by - ay, edge - ay);
            by = edge;
        }
    }
    return false;
}

std::optional<ScreenPoint> BorderCrossingLabel(ScreenPoint previous, ScreenPoint current,
                                               int line_height, int char_width, int w, int h) {
    const auto inside = [&](ScreenPoint p) { return p.x >= 0 && p.x < w && p.y >= 0 && p.y < h; };
    if (inside(previous) == inside(current)) return std::nullopt;
    int x1 = previous.x, y1 = previous.y, x2 = current.x, y2 = current.y;
    // The clipper's bounds are inclusive, the map test above half open: hence w - 1 and h - 1.
    if (!ClipSegmentToRect(x1, y1, x2, y2, 0, w - 1, 0, h - 1)) return std::nullopt;
    const int big = line_height;
    const int small = char_width;
    // The side borders are tried before top and bottom, so a cut at a corner gets a side label.
    if (x1 == 0) return ScreenPoint{big, y1 + small};
    if (x1 == w - 1) return ScreenPoint{w - 1 - big, y1 + small};
    if (x2 == 0) return ScreenPoint{big, y2 + small};
    if (x2 == w - 1) return ScreenPoint{w - 1 - big, y2 + small};
    if (y1 == 0) return ScreenPoint{x1, 3 * small};
    if (y1 == h - 1) return ScreenPoint{x1, h - 1 + small / 4};
    if (y2 == 0) return ScreenPoint{x2, 3 * small};
    if (y2 == h - 1) return ScreenPoint{x2, h - 1 + small / 4};
    return std::nullopt;
}

} // namespace plotter
