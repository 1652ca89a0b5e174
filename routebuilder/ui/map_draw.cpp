#include "routebuilder/ui/map_draw.h"

#include "platform/ui/segment_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>

namespace routebuilder {
namespace {

bool finite(double a, double b) {
    return std::isfinite(a) && std::isfinite(b);
}

// Liang-Barsky: the part of the segment inside [lo_x, hi_x] x [lo_y, hi_y], false when none.
bool clip(double& x1, double& y1, double& x2, double& y2, double lo_x, double lo_y, double hi_x,
          double hi_y) {
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0, t1 = 1;
    if (!ui::clip_fractions(x1, y1, dx, dy, lo_x, lo_y, hi_x, hi_y, t0, t1)) return false;
    const double ox = x1, oy = y1;
    if (t1 < 1) {
        x2 = ox + t1 * dx;
        y2 = oy + t1 * dy;
    }
    if (t0 > 0) {
        x1 = ox + t0 * dx;
        y1 = oy + t0 * dy;
    }
    return true;
}

struct Rect {
    double x1, y1, x2, y2;
};

bool meets(const Rect& a, const Rect& b) {
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

double overlap(const Rect& a, const Rect& b) {
    const double w = std::min(a.x2, b.x2) - std::max(a.x1, b.x1);
    const double h = std::min(a.y2, b.y2) - std::max(a.y1, b.y1);
    return w > 0 && h > 0 ? w * h : 0;
}

std::string_view bare(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The extent of a map symbol: a circle, a box, or one of the short lines a triangle or a cross
// is made of.
std::optional<Rect> symbol_rect(const ui::DisplayItem& item) {
    constexpr double kShort = 10;
    if (const auto* c = std::get_if<ui::CircleItem>(&item.shape))
        return Rect{c->x - c->radius, c->y - c->radius, c->x + c->radius, c->y + c->radius};
    if (const auto* b = std::get_if<ui::BoxItem>(&item.shape))
        return Rect{std::min(b->x1, b->x2), std::min(b->y1, b->y2), std::max(b->x1, b->x2),
                    std::max(b->y1, b->y2)};
    if (const auto* l = std::get_if<ui::LineItem>(&item.shape))
        if (std::abs(l->x2 - l->x1) <= kShort && std::abs(l->y2 - l->y1) <= kShort)
            return Rect{std::min(l->x1, l->x2), std::min(l->y1, l->y2), std::max(l->x1, l->x2),
                        std::max(l->y1, l->y2)};
    return std::nullopt;
}

// The items of a canvas by place, for the labels of a pass: a label looks only at the items
// of the cells about its point instead of at the whole display list. Texts are filed by their
// position, symbols by their centre; what lies at no finite place is filed nowhere, as no
// label can take it into account. Items are handed back in display-list order.
class Item_Index {
public:
    explicit Item_Index(const ui::Canvas& c) : c_(c) {}

    // Files the items drawn since the last call.
    void update() {
        const auto& items = c_.items();
        for (; filed_ < items.size(); ++filed_) {
            const ui::DisplayItem& item = items[filed_];
            if (const auto* t = std::get_if<ui::TextItem>(&item.shape)) {
                if (!finite(t->x, t->y)) continue;
                texts_[key(t->x, t->y)].push_back(filed_);
                // Measured once: the map's texts keep their font while its labels are placed.
                extents_.resize(filed_ + 1);
                extents_[filed_] = {c_.TextWidth(t->text), c_.TextHeight(t->text)};
                continue;
            }
            const auto r = symbol_rect(item);
            if (!r) continue;
            const double cx = (r->x1 + r->x2) / 2, cy = (r->y1 + r->y2) / 2;
            if (finite(cx, cy)) symbols_[key(cx, cy)].push_back(filed_);
        }
    }

    // The texts placed, and the symbols centred, within [x1, x2] x [y1, y2], in list order.
    void texts(const Rect& r, std::vector<std::size_t>& out) const { find(texts_, r, out); }
    void symbols(const Rect& r, std::vector<std::size_t>& out) const { find(symbols_, r, out); }
    // The width and height of text item i, as measured when it was filed.
    std::pair<double, double> extent(std::size_t i) const { return extents_[i]; }

private:
    using Cells = std::unordered_map<std::uint64_t, std::vector<std::size_t>>;
    static constexpr double kCell = 128;
    static constexpr double kMostCell = 1 << 30; // cells beyond stand at the edge

    static std::int64_t cell(double v) {
        return static_cast<std::int64_t>(std::clamp(std::floor(v / kCell), -kMostCell, kMostCell));
    }
    static std::uint64_t key(std::int64_t cx, std::int64_t cy) {
        return (static_cast<std::uint64_t>(cx) << 32) ^ static_cast<std::uint32_t>(cy);
    }
    static std::uint64_t key(double x, double y) { return key(cell(x), cell(y)); }

    static void find(const Cells& cells, const Rect& r, std::vector<std::size_t>& out) {
        out.clear();
        for (std::int64_t cx = cell(r.x1); cx <= cell(r.x2); ++cx)
            for (std::int64_t cy = cell(r.y1); cy <= cell(r.y2); ++cy)
                if (const auto it = cells.find(key(cx, cy)); it != cells.end())
                    out.insert(out.end(), it->second.begin(), it->second.end());
        std::sort(out.begin(), out.end());
    }

    const ui::Canvas& c_;
    std::size_t filed_ = 0;
    Cells texts_, symbols_;
    std::vector<std::pair<double, double>> extents_;
};

void place_label(ui::Canvas& c, double x, double y, std::string_view text, const Item_Index* index);

// A label moves at most kMostShift to the right and kMostLines lines or kMostShift down.
constexpr double kMostShift = 48, kMostLines = 4;

// Whether a label for the text position (x, y) may show on a picture w wide and h high at
// all. One that starts beyond the right or the lower edge cannot, whatever its extent; nor
// can one whose every place lies beyond the left or the upper edge (a pixel more spared for
// rounding). The extent is asked for only when the position alone does not tell, `height`
// before `width`.
template <class Height, class Width>
bool label_may_show(double x, double y, double w, double h, const Height& height,
                    const Width& width) {
    if (x > w + 1 || y > h + 1) return false;
    const double th = height();
    if (y + std::max(kMostShift, kMostLines * th) + 1 + th < -1) return false;
    // No width takes a label that starts this far right beyond the left edge (the widths
    // have the sign of the picture's).
    if (w >= 0 && x + kMostShift + 1 >= -1) return true;
    return !(x + kMostShift + 1 + width() < -1);
}

bool has_line_break(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

ui::Color Map_Colour(int index) {
    return ui::QBColor(index);
}

Map_Draw::Map_Draw(ui::Canvas& canvas, Map_Labels* labels)
    : c_(canvas), labels_(labels), w_(canvas.ScaleWidth()), h_(canvas.ScaleHeight()),
      tx_(canvas.CurrentX()), ty_(canvas.CurrentY()) {}

bool Map_Draw::Shows(double x1, double y1, double x2, double y2, double margin) const {
    if (!finite(x1, y1) || !finite(x2, y2)) return false;
    return std::max(x1, x2) >= -margin && std::min(x1, x2) <= w_ + margin &&
           std::max(y1, y2) >= -margin && std::min(y1, y2) <= h_ + margin;
}

void Map_Draw::Text_At(double x, double y) {
    tx_ = x;
    ty_ = y;
}

void Map_Draw::Line(double x1, double y1, double x2, double y2, int colour, int width) {
    Text_At(x2, y2);
    if (!finite(x1, y1) || !finite(x2, y2)) return;
    // The pen's own width beyond the edge, so that a cut leg ends outside the picture.
    const double m = width + 1;
    if (!clip(x1, y1, x2, y2, -m, -m, w_ + m, h_ + m)) return;
    c_.DrawWidth(width);
    c_.Line(x1, y1, x2, y2, Map_Colour(colour));
}

void Map_Draw::Circle(double x, double y, double radius, int colour) {
    Text_At(x, y);
    if (!Shows(x - radius, y - radius, x + radius, y + radius, 2)) return;
    c_.DrawWidth(1);
    c_.Circle(x, y, radius, Map_Colour(colour));
}

void Map_Draw::Box(double x1, double y1, double x2, double y2, int colour) {
    Text_At(x2, y2);
    if (!Shows(x1, y1, x2, y2, 2)) return;
    c_.DrawWidth(1);
    c_.Box(x1, y1, x2, y2, Map_Colour(colour));
}

bool Map_Draw::May_Show(double x, double y, double reach, double tx, double ty,
                        std::string_view text) const {
    if (!finite(x, y) || !finite(tx, ty)) return true;
    // The symbols' own margins are at most 2 beyond the picture's edge.
    const double m = reach + 2;
    if (x >= -m && x <= w_ + m && y >= -m && y <= h_ + m) return true;
    if (text.empty()) return false;
    return label_may_show(
        tx, ty, w_, h_,
        [&] {
            if (has_line_break(text)) return c_.TextHeight(text);
            if (line_height_ < 0) line_height_ = c_.TextHeight("");
            return line_height_;
        },
        [&] { return c_.TextWidth(text); });
}

void Map_Draw::Triangle(double x, double y, int colour) {
    Line(x - 4, y + 3, x, y - 5, colour, 1);
    Line(x, y - 5, x + 4, y + 3, colour, 1);
    Line(x - 4, y + 3, x + 4, y + 3, colour, 1);
}

void Map_Draw::Label(std::string_view text) {
    if (text.empty()) return;
    if (labels_ && labels_->open()) {
        labels_->Keep(tx_, ty_, text, c_.ForeColor());
        return;
    }
    Print_Map_Label(c_, tx_, ty_, text);
}

void Map_Labels::Keep(double x, double y, std::string_view text, ui::Color colour) {
    kept_.push_back({x, y, std::string(text), colour});
}

Map_Labels::Pass::Pass(Map_Labels& labels, ui::Canvas& canvas) : l_(labels), c_(canvas) {
    ++l_.depth_;
}

Map_Labels::Pass::~Pass() {
    if (--l_.depth_ > 0) return;
    const std::vector<Kept> kept = std::move(l_.kept_);
    l_.kept_.clear();
    const ui::Color fore = c_.ForeColor();
    Item_Index index(c_);
    for (const Kept& k : kept) {
        c_.ForeColor(k.colour);
        index.update();
        place_label(c_, k.x, k.y, k.text, &index);
    }
    c_.ForeColor(fore);
}

void Print_Map_Label(ui::Canvas& c, double x, double y, std::string_view text) {
    place_label(c, x, y, text, nullptr);
}

namespace {

// Print_Map_Label, looking at the items `index` files about the point, or at every item.
void place_label(ui::Canvas& c, double x, double y, std::string_view text,
                 const Item_Index* index) {
    // A text runs right and down from its position.
    const double w = c.ScaleWidth(), h = c.ScaleHeight();
    if (text.empty() || !finite(x, y)) return;
    const double tw = c.TextWidth(text), th = c.TextHeight(text);
    if (!label_may_show(
            x, y, w, h, [th] { return th; }, [tw] { return tw; }))
        return;
    // What stands about the point: the labels near it, and the symbols of its place (circles,
    // boxes, the short lines of triangles and crosses centred within a symbol's reach of it).
    // Legs, grid and boundaries are lines a label may cross; the circle a label is printed in
    // the centre of is its own.
    constexpr double kNear = 64, kPlace = 20, kWidest = 640;
    const Rect zone{x - kNear, y - kNear, x + tw + kNear, y + th + kNear};
    std::vector<Rect> symbols;
    std::vector<std::pair<Rect, std::string_view>> labels;
    const auto& items = c.items();
    const auto look_at = [&](std::size_t i) {
        const ui::DisplayItem& item = items[i];
        if (const auto* t = std::get_if<ui::TextItem>(&item.shape)) {
            // Measured only when it may reach the zone (the map's texts are of one font).
            if (t->x >= zone.x2 || t->y >= zone.y2 || t->y + th <= zone.y1 ||
                t->x + kWidest <= zone.x1)
                return;
            const auto [width, height] =
                index != nullptr ? index->extent(i)
                                 : std::pair{c.TextWidth(t->text), c.TextHeight(t->text)};
            const Rect r{t->x, t->y, t->x + width, t->y + height};
            if (meets(r, zone)) labels.emplace_back(r, t->text);
            return;
        }
        if (const auto* e = std::get_if<ui::CircleItem>(&item.shape); e && e->x == x && e->y == y)
            return;
        const auto r = symbol_rect(item);
        if (r && std::hypot((r->x1 + r->x2) / 2 - x, (r->y1 + r->y2) / 2 - y) <= kPlace)
            symbols.push_back(*r);
    };
    if (index == nullptr) {
        for (std::size_t i = 0; i < items.size(); ++i) look_at(i);
    } else {
        // The texts that may reach the zone and the symbols centred within reach of the point,
        // in list order as the walk over every item would meet them.
        std::vector<std::size_t> found, more;
        index->texts({zone.x1 - kWidest, zone.y1 - th, zone.x2, zone.y2}, found);
        index->symbols({x - kPlace, y - kPlace, x + kPlace, y + kPlace}, more);
        const std::size_t texts = found.size();
        found.insert(found.end(), more.begin(), more.end());
        std::inplace_merge(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(texts),
                           found.end());
        for (const std::size_t i : found) look_at(i);
    }
    // The same text about the point (another layer's label of it, or a layer drawn once more)
    // is printed over itself.
    constexpr double kSame = kMostShift, kBehind = 12;
    const std::string_view bare_text = bare(text);
    double px = x, py = y;
    bool again = false;
    for (const auto& [r, other] : labels)
        if (bare(other) == bare_text && r.x1 >= x - kBehind && r.x1 <= x + kSame &&
            r.y1 >= y - kBehind && r.y1 <= y + kSame) {
            px = r.x1;
            py = r.y1;
            again = true;
            break;
        }
    // Otherwise the first clear place of a few: on the text position's line or on the free
    // line below one of the labels near it, each to the right of the symbols it would cover.
    // In a crowd where none is clear, the one it covers least of; labels carried further would
    // name another point.
    if (!again) {
        constexpr double kMostRight = kMostShift;
        std::vector<double> lines{y};
        for (const auto& [r, other] : labels)
            if (r.y2 > y && r.y2 <= y + kMostLines * th) lines.push_back(r.y2);
        std::sort(lines.begin(), lines.end());
        double best = -1;
        for (const double ly : lines) {
            double lx = x;
            for (int pass = 0; pass < 8; ++pass) {
                bool moved = false;
                for (const Rect& s : symbols)
                    if (meets({lx, ly, lx + tw, ly + th}, s)) {
                        lx = s.x2 + 1;
                        moved = true;
                    }
                if (!moved) break;
            }
            if (lx - x > kMostRight) continue;
            const Rect at{lx, ly, lx + tw, ly + th};
            double covered = 0;
            for (const Rect& s : symbols) covered += overlap(at, s);
            for (const auto& [r, other] : labels) covered += overlap(at, r);
            if (best < 0 || covered < best) {
                best = covered;
                px = lx;
                py = ly;
            }
            if (covered == 0) break;
        }
    }
    if (px + tw < -1 || px > w + 1 || py + th < -1 || py > h + 1) return;
    c.CurrentX(px);
    c.CurrentY(py);
    c.Print(text, false);
}

} // namespace
} // namespace routebuilder
