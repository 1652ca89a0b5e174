/*
 * Collects a drawing's names, then places and writes them together, and cuts line segments around
 * boxes. Keep_Name stores the box data in places_ and the look in looks_, and Write_Names joins
 * them again by index, so both lists must grow and be cleared together.
 */
#include "plotter/chart/label_boxes.h"

#include "platform/ui/segment_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plotter {

void LabelBoxes::Keep_Name(DeviceContext& dc, NameRank rank, std::string_view name, int x, int y,
                           int s) {
    // The size is measured in the font selected now, so the caller selects the name's font first.
    places_.Keep(
        {std::string(name), rank, x, y, s, dc.TextWidth(name), dc.GetTextMetrics().height});
    looks_.push_back({dc.CurrentFont(), dc.TextColor(), dc.BkTransparent()});
}

void LabelBoxes::Write_Names(DeviceContext& dc) {
    places_.Place();
    const ChartFont font = dc.CurrentFont();
    const ui::Color colour = dc.TextColor();
    const bool transparent = dc.BkTransparent();
    const int align = dc.TextAlign();
    // The places are given as left and top edges, so the text must be anchored there.
    dc.SetTextAlign(AlignLeft | AlignTop);
    for (std::size_t i = 0; i < looks_.size(); ++i) {
        const std::optional<LabelBox>& at = places_.At(i);
        if (!at) continue;
        const Look& look = looks_[i];
        dc.SelectFont(look.font);
        dc.SetTextColor(look.colour);
        dc.SetBkTransparent(look.transparent);
        dc.TextOut(at->left, at->top, places_.Text(i));
    }
    places_.Clear_Names();
    looks_.clear();
    dc.SelectFont(font);
    dc.SetTextColor(colour);
    dc.SetBkTransparent(transparent);
    dc.SetTextAlign(align);
}

void Write_Name(DeviceContext& dc, LabelBoxes* labels, int x, int y, std::string_view name,
                NameRank rank) {
    if (labels)
        labels->Keep_Name(dc, rank, name, x, y, 0);
    else
        dc.TextOut(x, y, name);
}

std::vector<ScreenSegment> Outside_Box(const ScreenSegment& s, const LabelBox& b) {
    // The part inside, as fractions t0 .. t1 of the segment.
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    double t0 = 0, t1 = 1;
    // The box's right and bottom edges are exclusive, hence the - 1.
    if (!ui::clip_fractions(s.x1, s.y1, dx, dy, b.left, b.top, b.right - 1, b.bottom - 1, t0, t1))
        return {s};
    // The cut ends lie one pixel outside the box, so that no drawn pixel falls within it.
    const double length = std::hypot(dx, dy);
    // The margin as a fraction of the length: at 100 pixels it is 0.015, so a box covering 0.4 to
    // 0.6 leaves pieces ending at 0.385 and starting at 0.615. A segment of no length gets 0
    // instead of a division by zero.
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
