#include "plotter/chart/label_boxes.h"

#include "platform/ui/segment_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plotter {

namespace {

constexpr int CellPixels = 64;

int Cell(int v) {
    return v >= 0 ? v / CellPixels : -((-v + CellPixels - 1) / CellPixels);
}

std::int64_t CellKey(int cx, int cy) {
    return (static_cast<std::int64_t>(cx) << 32) ^ static_cast<std::uint32_t>(cy);
}

} // namespace

void LabelBoxes::Index(std::size_t taken) {
    const LabelBox& b = taken_[taken].box;
    for (int cx = Cell(b.left); cx <= Cell(b.right - 1); ++cx)
        for (int cy = Cell(b.top); cy <= Cell(b.bottom - 1); ++cy)
            cells_[CellKey(cx, cy)].push_back(taken);
}

template <class F> void LabelBoxes::Each_Taken_Near(const LabelBox& b, F&& f) const {
    for (int cx = Cell(b.left); cx <= Cell(b.right - 1); ++cx)
        for (int cy = Cell(b.top); cy <= Cell(b.bottom - 1); ++cy) {
            const auto it = cells_.find(CellKey(cx, cy));
            if (it == cells_.end()) continue;
            for (const std::size_t t : it->second)
                if (!taken_[t].given_up && taken_[t].box.Overlaps(b) && !f(taken_[t])) return;
        }
}

void LabelBoxes::Keep_Clear(const LabelBox& b) {
    clear_.push_back(b);
    taken_.push_back({b, -1});
    Index(taken_.size() - 1);
}

std::vector<LabelBox> LabelBoxes::Places(const Name& n) const {
    const int x = n.x, y = n.y, s = n.s, width = n.width, height = n.height;
    const int gap = s * 5 / 4;
    // A name left of a point without a symbol ends a pixel short of it, clear of the one right
    // of the point (boxes keep a pixel beyond their text).
    const int right = x + gap, left = x - std::max(gap, 1) - width;
    const int level = y + s / 2;
    const int below = y + s + 1, above = y - s - 1 - height;
    const int half = (height + 1) / 2;
    // Right and left of the symbol, then a row and two rows below and above it, then half a
    // row, a row and a half and two and a half off the symbol's level on either side, where
    // crowded names fit.
    const int places[][2] = {{right, level},
                             {left, level},
                             {right, below},
                             {left, below},
                             {right, above},
                             {left, above},
                             {x - width / 2, below},
                             {x - width / 2, above},
                             {right, below + height},
                             {left, below + height},
                             {right, above - height},
                             {left, above - height},
                             {right, level - half},
                             {left, level - half},
                             {right, level + half},
                             {left, level + half},
                             {right, level - 3 * half},
                             {left, level - 3 * half},
                             {right, level + 3 * half},
                             {left, level + 3 * half},
                             {right, level - 5 * half},
                             {left, level - 5 * half},
                             {right, level + 5 * half},
                             {left, level + 5 * half}};
    std::vector<LabelBox> out;
    // A pixel beyond the text's measures: names never touch.
    for (const auto& p : places) out.push_back({p[0], p[1], p[0] + width + 1, p[1] + height + 1});
    return out;
}

bool LabelBoxes::Free(const LabelBox& b, int ignore) const {
    bool free = true;
    Each_Taken_Near(b, [&](const Taken& t) {
        if (t.owner != ignore) free = false;
        return free;
    });
    return free;
}

void LabelBoxes::Take(int owner, const LabelBox& b) {
    Name& n = names_[static_cast<std::size_t>(owner)];
    // A name that moves gives up its old place.
    if (n.at)
        for (Taken& t : taken_)
            if (t.owner == owner) t.given_up = true;
    n.at = b;
    taken_.push_back({b, owner});
    Index(taken_.size() - 1);
}

// Whether the one station's name that covers `wanted` can move to another free place of its
// own, clear of `wanted`; it is moved when it can.
bool LabelBoxes::Give_Way(int owner, const LabelBox& wanted) {
    int blocker = -1;
    bool alone = true;
    Each_Taken_Near(wanted, [&](const Taken& t) {
        if (t.owner == owner || t.owner == blocker) return true;
        alone = t.owner >= 0 && blocker < 0;
        blocker = t.owner;
        return alone;
    });
    if (!alone || blocker < 0) return false;
    const Name& b = names_[static_cast<std::size_t>(blocker)];
    if (b.rank != NameRank::Station) return false;
    for (const LabelBox& other : Places(b))
        if (!other.Overlaps(wanted) && Free(other, blocker)) {
            Take(blocker, other);
            return true;
        }
    return false;
}

bool LabelBoxes::Named_At(const Name& n) const {
    return std::any_of(names_.begin(), names_.end(), [&](const Name& w) {
        return w.at && w.text == n.text && std::abs(w.x - n.x) <= 2 && std::abs(w.y - n.y) <= 2;
    });
}

void LabelBoxes::Keep_Name(DeviceContext& dc, NameRank rank, std::string_view name, int x, int y,
                           int s) {
    names_.push_back({std::string(name), rank, x, y, s, dc.TextWidth(name),
                      dc.GetTextMetrics().height, dc.CurrentFont(), dc.TextColor(),
                      dc.BkTransparent(), std::nullopt});
}

void LabelBoxes::Write_Names(DeviceContext& dc) {
    for (const NameRank rank : {NameRank::Station, NameRank::Lesser})
        for (std::size_t i = 0; i < names_.size(); ++i) {
            Name& n = names_[i];
            if (n.rank != rank || Named_At(n)) continue;
            const int owner = static_cast<int>(i);
            const std::vector<LabelBox> places = Places(n);
            const auto free = std::find_if(places.begin(), places.end(),
                                           [&](const LabelBox& b) { return Free(b, owner); });
            if (free != places.end()) {
                Take(owner, *free);
                continue;
            }
            if (rank != NameRank::Station) continue;
            const auto freed = std::find_if(places.begin(), places.end(),
                                            [&](const LabelBox& b) { return Give_Way(owner, b); });
            Take(owner, freed != places.end() ? *freed : places.front());
        }
    const ChartFont font = dc.CurrentFont();
    const ui::Color colour = dc.TextColor();
    const bool transparent = dc.BkTransparent();
    const int align = dc.TextAlign();
    dc.SetTextAlign(AlignLeft | AlignTop);
    for (const Name& n : names_) {
        if (!n.at) continue;
        dc.SelectFont(n.font);
        dc.SetTextColor(n.colour);
        dc.SetBkTransparent(n.transparent);
        dc.TextOut(n.at->left, n.at->top, n.text);
    }
    names_.clear();
    taken_.clear();
    cells_.clear();
    for (std::size_t i = 0; i < clear_.size(); ++i) {
        taken_.push_back({clear_[i], -1});
        Index(i);
    }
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
    if (!ui::clip_fractions(s.x1, s.y1, dx, dy, b.left, b.top, b.right - 1, b.bottom - 1, t0, t1))
        return {s};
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
