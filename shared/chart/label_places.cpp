#include "shared/chart/label_places.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace shared::chart {

namespace {

constexpr int LabelCellPixels = 64;

int Label_Cell(int v) {
    return v >= 0 ? v / LabelCellPixels : -((-v + LabelCellPixels - 1) / LabelCellPixels);
}

std::int64_t Label_Cell_Key(int cx, int cy) {
    return (static_cast<std::int64_t>(cx) << 32) ^ static_cast<std::uint32_t>(cy);
}

} // namespace

void LabelPlaces::Index(std::size_t taken) {
    const LabelBox& b = taken_[taken].box;
    for (int cx = Label_Cell(b.left); cx <= Label_Cell(b.right - 1); ++cx)
        for (int cy = Label_Cell(b.top); cy <= Label_Cell(b.bottom - 1); ++cy)
            cells_[Label_Cell_Key(cx, cy)].push_back(taken);
}

template <class F> void LabelPlaces::Each_Taken_Near(const LabelBox& b, F&& f) const {
    for (int cx = Label_Cell(b.left); cx <= Label_Cell(b.right - 1); ++cx)
        for (int cy = Label_Cell(b.top); cy <= Label_Cell(b.bottom - 1); ++cy) {
            const auto it = cells_.find(Label_Cell_Key(cx, cy));
            if (it == cells_.end()) continue;
            for (const std::size_t t : it->second)
                if (!taken_[t].given_up && taken_[t].box.Overlaps(b) && !f(taken_[t])) return;
        }
}

void LabelPlaces::Keep_Clear(const LabelBox& b) {
    clear_.push_back(b);
    taken_.push_back({b, -1});
    Index(taken_.size() - 1);
}

std::size_t LabelPlaces::Keep(NameSpot spot) {
    names_.push_back({std::move(spot), std::nullopt});
    return names_.size() - 1;
}

std::vector<LabelBox> LabelPlaces::Places(const NameSpot& n) const {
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

bool LabelPlaces::Free(const LabelBox& b, int ignore) const {
    bool free = true;
    Each_Taken_Near(b, [&](const Taken& t) {
        if (t.owner != ignore) free = false;
        return free;
    });
    return free;
}

void LabelPlaces::Take(int owner, const LabelBox& b) {
    Name& n = names_[static_cast<std::size_t>(owner)];
    // A name that moves gives up its old place.
    if (n.at)
        for (Taken& t : taken_)
            if (t.owner == owner) t.given_up = true;
    n.at = b;
    taken_.push_back({b, owner});
    Index(taken_.size() - 1);
}

// Whether the one first-rank name that covers `wanted` can move to another free place of its
// own, clear of `wanted`; it is moved when it can.
bool LabelPlaces::Give_Way(int owner, const LabelBox& wanted) {
    int blocker = -1;
    bool alone = true;
    Each_Taken_Near(wanted, [&](const Taken& t) {
        if (t.owner == owner || t.owner == blocker) return true;
        alone = t.owner >= 0 && blocker < 0;
        blocker = t.owner;
        return alone;
    });
    if (!alone || blocker < 0) return false;
    const NameSpot& b = names_[static_cast<std::size_t>(blocker)].spot;
    if (b.rank != NameRank::Station) return false;
    for (const LabelBox& other : Places(b))
        if (!other.Overlaps(wanted) && Free(other, blocker)) {
            Take(blocker, other);
            return true;
        }
    return false;
}

bool LabelPlaces::Named_At(const NameSpot& n) const {
    return std::any_of(names_.begin(), names_.end(), [&](const Name& w) {
        return w.at && w.spot.text == n.text && std::abs(w.spot.x - n.x) <= 2 &&
               std::abs(w.spot.y - n.y) <= 2;
    });
}

void LabelPlaces::Place() {
    for (const NameRank rank : {NameRank::Station, NameRank::Lesser})
        for (std::size_t i = 0; i < names_.size(); ++i) {
            const NameSpot& n = names_[i].spot;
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
}

void LabelPlaces::Clear_Names() {
    names_.clear();
    taken_.clear();
    cells_.clear();
    for (std::size_t i = 0; i < clear_.size(); ++i) {
        taken_.push_back({clear_[i], -1});
        Index(i);
    }
}

} // namespace shared::chart
