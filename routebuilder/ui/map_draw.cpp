#include "routebuilder/ui/map_draw.h"

#include <algorithm>
#include <cmath>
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
    const std::pair<double, double> edges[4] = {
        {-dx, x1 - lo_x}, {dx, hi_x - x1}, {-dy, y1 - lo_y}, {dy, hi_y - y1}};
    for (const auto& [p, q] : edges) {
        if (p == 0) {
            if (q < 0) return false;
            continue;
        }
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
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

} // namespace

ui::Color Map_Colour(int index) {
    return ui::QBColor(index);
}

Map_Draw::Map_Draw(ui::Canvas& canvas)
    : c_(canvas), w_(canvas.ScaleWidth()), h_(canvas.ScaleHeight()), tx_(canvas.CurrentX()),
      ty_(canvas.CurrentY()) {}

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

void Map_Draw::Triangle(double x, double y, int colour) {
    Line(x - 4, y + 3, x, y - 5, colour, 1);
    Line(x, y - 5, x + 4, y + 3, colour, 1);
    Line(x - 4, y + 3, x + 4, y + 3, colour, 1);
}

bool Map_Draw::Place_Label(std::string_view text, double tw, double th, double& y) const {
    // A point that is an airport, a navaid, a city and a route point at once gets a label from
    // each layer within a symbol's reach of it: each next one goes on the free line below the
    // others. Labels of points further apart stay where they are printed.
    constexpr double kReach = 12;
    const auto bare = [](std::string_view s) {
        while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
        return s;
    };
    const double anchor = y;
    for (int pass = 0; pass < 8; ++pass) {
        bool moved = false;
        for (const ui::DisplayItem& item : c_.items()) {
            const auto* t = std::get_if<ui::TextItem>(&item.shape);
            if (!t || std::abs(t->x - tx_) > kReach || t->y < anchor - kReach) continue;
            const double other_h = c_.TextHeight(t->text);
            if (t->y + other_h <= y || t->y >= y + th) continue;
            if (t->x >= tx_ + tw || t->x + c_.TextWidth(t->text) <= tx_) continue;
            if (bare(t->text) == bare(text)) {
                // Drawn again in the very place (a layer drawn once more) it covers itself;
                // anywhere else beside it, it would read twice.
                if (t->x == tx_ && t->y == y) continue;
                return false;
            }
            y = t->y + other_h;
            moved = true;
        }
        if (!moved) break;
    }
    return true;
}

void Map_Draw::Label(std::string_view text) {
    // A text runs right and down from its position: one that starts beyond the right or the
    // lower edge cannot show, whatever its extent.
    if (text.empty() || !finite(tx_, ty_) || tx_ > w_ + 1 || ty_ > h_ + 1) return;
    const double tw = c_.TextWidth(text), th = c_.TextHeight(text);
    double y = ty_;
    if (!Place_Label(text, tw, th, y)) return;
    if (!Shows(tx_, y, tx_ + tw, y + th, 1)) return;
    c_.CurrentX(tx_);
    c_.CurrentY(y);
    c_.Print(text, false);
    tx_ = c_.CurrentX();
}

} // namespace routebuilder
