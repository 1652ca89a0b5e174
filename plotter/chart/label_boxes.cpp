#include "plotter/chart/label_boxes.h"

#include "plotter/chart/device_context.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plotter {

std::optional<LabelBox> LabelBoxes::Place(int x, int y, int s, int width, int height) {
    const int gap = s * 5 / 4;
    const int right = x + gap, left = x - gap - width;
    const int level = y + s / 2;
    const int below = y + s + 1, above = y - s - 1 - height;
    // Right and left of the symbol, then a row and two rows below and above it.
    const int places[][2] = {
        {right, level},         {left, level},           {right, below},
        {left, below},          {right, above},          {left, above},
        {x - width / 2, below}, {x - width / 2, above},  {right, below + height},
        {left, below + height}, {right, above - height}, {left, above - height}};
    for (const auto& p : places) {
        // A pixel beyond the text's measures: names never touch.
        const LabelBox b{p[0], p[1], p[0] + width + 1, p[1] + height + 1};
        if (std::none_of(taken_.begin(), taken_.end(),
                         [&](const LabelBox& t) { return t.Overlaps(b); })) {
            taken_.push_back(b);
            return b;
        }
    }
    return std::nullopt;
}

std::optional<LabelBox> LabelBoxes::Place_Name(std::string_view name, int x, int y, int s,
                                               int width, int height) {
    for (const Written& w : written_)
        if (w.name == name && std::abs(w.x - x) <= 2 && std::abs(w.y - y) <= 2) return std::nullopt;
    const auto b = Place(x, y, s, width, height);
    if (b) written_.push_back({std::string(name), x, y});
    return b;
}

void Write_Name(DeviceContext& dc, LabelBoxes* labels, int x, int y, std::string_view name) {
    if (!labels) {
        dc.TextOut(x, y, name);
        return;
    }
    const int height = dc.GetTextMetrics().height;
    if (const auto at = labels->Place_Name(name, x, y, 0, dc.TextWidth(name), height))
        dc.TextOut(at->left, at->top, name);
}

std::vector<ScreenSegment> Outside_Box(const ScreenSegment& s, const LabelBox& b) {
    // The part inside, as fractions t0 .. t1 of the segment (Liang-Barsky).
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {static_cast<double>(s.x1 - b.left),
                         static_cast<double>(b.right - 1 - s.x1), static_cast<double>(s.y1 - b.top),
                         static_cast<double>(b.bottom - 1 - s.y1)};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return {s};
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return {s};
    }
    // The cut ends lie one pixel outside the box, so that no drawn pixel falls within it.
    const double length = std::hypot(dx, dy);
    const double pad = length > 0 ? 1.5 / length : 0;
    std::vector<ScreenSegment> out;
    const auto at = [&](double t, int& x, int& y) {
        x = static_cast<int>(std::lround(s.x1 + dx * t));
        y = static_cast<int>(std::lround(s.y1 + dy * t));
    };
    if (t0 - pad > 0) {
        ScreenSegment a{s.x1, s.y1, 0, 0};
        at(t0 - pad, a.x2, a.y2);
        out.push_back(a);
    }
    if (t1 + pad < 1) {
        ScreenSegment a{0, 0, s.x2, s.y2};
        at(t1 + pad, a.x1, a.y1);
        out.push_back(a);
    }
    return out;
}

} // namespace plotter
