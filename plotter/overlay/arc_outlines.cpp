#include "plotter/overlay/arc_outlines.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "plotter/geo/angles.h"

namespace plotter {

namespace {

constexpr int StepLimit = 32767;
// Far beyond what the rounding of the full work and of the maps can add up to (some 1e-15 of
// the sizes involved): only the steps' own rounding counts against a pixel edge.
constexpr double RoundingShare = 1e-9;
// Longitudes this near the cone's cut are left to the full work, which may take them to the
// cut's other side.
constexpr double CutMargin = 1e-3;

} // namespace

void ArcOutlines::Reset(std::size_t arcs) {
    outlines_.assign(arcs, Outline{});
    views_.clear();
    maps_.clear();
    blocks_.clear();
    used_ = kBlockSteps;
    live_ = total_ = 0;
}

void ArcOutlines::Forget(std::size_t arc) {
    Outline& o = outlines_[arc];
    live_ -= 2 * std::size_t{o.count};
    o.count = 0;
}

const std::int16_t* ArcOutlines::Steps(std::uint32_t first) const {
    return blocks_[first / kBlockSteps].get() + first % kBlockSteps;
}

ArcOutlines::ViewMap ArcOutlines::MapBetween(const Projection::View& from,
                                             const Projection::View& to) {
    ViewMap m;
    if (from.type == Orthographic && to.type == Orthographic) {
        // The same globe larger or smaller: a point's whole-pixel offset from the origin is
        // taken from its offset scaled.
        if (from.centre_lat != to.centre_lat || from.centre_lon != to.centre_lon ||
            from.radius != to.radius || from.sin_phi0 != to.sin_phi0 ||
            from.cos_phi0 != to.cos_phi0 || from.k == 0)
            return m;
        const double g = static_cast<double>(to.k) / from.k;
        m.m11 = g;
        m.m22 = -g;
        m.tx = -g * from.cx;
        m.ty = g * from.cy;
        m.from_origin = true;
        m.origin_x = to.cx;
        m.origin_y = to.cy;
        m.gain = g;
        m.size = std::abs(to.cx) + std::abs(to.cy) + g * (std::abs(from.cx) + std::abs(from.cy)) +
                 2 * static_cast<double>(to.k) * std::abs(to.radius);
        m.usable = std::isfinite(m.tx) && std::isfinite(m.ty) && std::isfinite(m.size);
        return m;
    }
    // Centre meridians within a half turn keep every point's longitude from them within one:
    // the cone's cut then lies where the longitudes say.
    if (from.type != Lambert || to.type != Lambert || from.n != to.n || from.f != to.f ||
        from.radius != to.radius || from.k == 0 || !(std::abs(from.centre_lon) <= 18000) ||
        !(std::abs(to.centre_lon) <= 18000))
        return m;
    // A longitude's change within a half turn either way: across the date line too.
    const double shift =
        std::remainder(DdmmToRadians(from.centre_lon) - DdmmToRadians(to.centre_lon), 2 * Pi);
    const double c = std::cos(from.n * shift), s = std::sin(from.n * shift);
    const double k = from.k, k2 = to.k, g = k2 / k;
    m.m11 = g * c;
    m.m12 = g * s;
    m.m21 = -g * s;
    m.m22 = g * c;
    m.tx = to.cx - g * (from.cx * c + from.cy * s) + k2 * from.rho0 * s;
    m.ty = to.cy - k2 * to.rho0 + k2 * from.rho0 * c - g * (from.cy * c - from.cx * s);
    m.gain = g;
    m.shift = shift;
    m.size = std::abs(to.cx) + std::abs(to.cy) + k2 * (std::abs(to.rho0) + std::abs(from.rho0)) +
             g * (std::abs(from.cx) + std::abs(from.cy));
    m.usable =
        std::isfinite(m.tx) && std::isfinite(m.ty) && std::isfinite(m.size) && std::isfinite(g);
    return m;
}

std::uint8_t ArcOutlines::ViewIndex(const Projection::View& view) {
    for (std::size_t i = views_.size(); i-- > 0;)
        if (views_[i] == view) return static_cast<std::uint8_t>(i);
    if (views_.size() > std::numeric_limits<std::uint8_t>::max()) {
        // Kept in too many views: start again from the outlines of the views to come.
        Reset(outlines_.size());
    }
    views_.push_back(view);
    maps_.push_back(MapBetween(view, aimed_));
    return static_cast<std::uint8_t>(views_.size() - 1);
}

void ArcOutlines::Aim(const Projection::View& view) {
    aimed_ = view;
    maps_.resize(views_.size());
    for (std::size_t i = 0; i < views_.size(); ++i) maps_[i] = MapBetween(views_[i], view);
}

void ArcOutlines::Record(std::size_t arc, const Projection::View& view, std::span<const double> xs,
                         std::span<const double> ys, double dl_lo, double dl_hi) {
    if (arc >= outlines_.size()) return;
    const std::size_t n = xs.size();
    if (n < 2 || n != ys.size() || n > std::numeric_limits<std::uint16_t>::max() ||
        !std::isfinite(dl_lo) || !std::isfinite(dl_hi))
        return;
    // Outlines of views no longer seen pile up when arcs are worked out again and again: past
    // twice what is kept, start again.
    if (total_ > 2 * live_ + 4 * kBlockSteps) Reset(outlines_.size());
    // Anchored at the middle of the points' box, so that the steps are as fine as they can be.
    const auto [x_lo, x_hi] = std::minmax_element(xs.begin(), xs.end());
    const auto [y_lo, y_hi] = std::minmax_element(ys.begin(), ys.end());
    const double ax = *x_lo + (*x_hi - *x_lo) / 2, ay = *y_lo + (*y_hi - *y_lo) / 2;
    double reach = 0;
    for (std::size_t i = 0; i < n; ++i)
        reach = std::max({reach, std::abs(xs[i] - ax), std::abs(ys[i] - ay)});
    // The finest power of two whose steps reach every point.
    int exponent = -30;
    while (exponent < 30 && std::ldexp(StepLimit, exponent) < reach) ++exponent;
    if (!(std::ldexp(StepLimit, exponent) >= reach)) return;
    const std::uint8_t v = ViewIndex(view);
    Forget(arc);
    Outline& o = outlines_[arc];
    if (used_ + 2 * n > kBlockSteps) {
        blocks_.push_back(std::make_unique<std::int16_t[]>(kBlockSteps));
        used_ = 0;
    }
    std::int16_t* steps = blocks_.back().get() + used_;
    for (std::size_t i = 0; i < n; ++i) {
        steps[2 * i] = static_cast<std::int16_t>(std::lround(std::ldexp(xs[i] - ax, -exponent)));
        steps[2 * i + 1] =
            static_cast<std::int16_t>(std::lround(std::ldexp(ys[i] - ay, -exponent)));
    }
    o.anchor_x = ax;
    o.anchor_y = ay;
    o.dl_lo = static_cast<float>(dl_lo);
    o.dl_hi = static_cast<float>(dl_hi);
    o.first = static_cast<std::uint32_t>((blocks_.size() - 1) * kBlockSteps + used_);
    o.count = static_cast<std::uint16_t>(n);
    o.exponent = static_cast<std::int8_t>(exponent);
    o.view = v;
    used_ += 2 * n;
    live_ += 2 * n;
    total_ += 2 * n;
}

bool ArcOutlines::Place(std::size_t arc, int near, std::vector<ui::PolylinePixel>& pixels,
                        std::vector<std::uint16_t>& unsure) const {
    pixels.clear();
    unsure.clear();
    if (arc >= outlines_.size()) return false;
    const Outline& o = outlines_[arc];
    if (o.count == 0 || o.view >= maps_.size()) return false;
    const ViewMap& m = maps_[o.view];
    if (!m.usable) return false;
    // The float's rounding of the longitudes is far within the margin.
    if (!(o.dl_lo + m.shift > -Pi + CutMargin && o.dl_hi + m.shift < Pi - CutMargin)) return false;
    const double q = std::ldexp(1.0, o.exponent);
    const double ax = m.tx + m.m11 * o.anchor_x + m.m12 * o.anchor_y;
    const double ay = m.ty + m.m21 * o.anchor_x + m.m22 * o.anchor_y;
    const double a11 = m.m11 * q, a12 = m.m12 * q, a21 = m.m21 * q, a22 = m.m22 * q;
    // A step is within half a step of its point; the map takes that to at most this much
    // across and down.
    const double reach = StepLimit * q;
    const double error = q * (std::abs(m.m11) + std::abs(m.m12)) / 2 +
                         RoundingShare * (1 + m.size + std::abs(ax) + std::abs(ay) +
                                          m.gain * (std::abs(o.anchor_x) + std::abs(o.anchor_y)) +
                                          2 * (1 + m.gain) * reach);
    // IsNearScreen's rectangle.
    const Projection::View& v = aimed_;
    const long long w = static_cast<long long>(v.right) - v.left;
    const long long h = static_cast<long long>(v.bottom) - v.top;
    const long long left = v.left - near * w, right = v.right + near * w;
    const long long top = v.top - near * h, bottom = v.bottom + near * h;
    const std::int16_t* steps = Steps(o.first);
    pixels.resize(o.count);
    for (std::size_t i = 0; i < o.count; ++i) {
        const double sx = steps[2 * i], sy = steps[2 * i + 1];
        const double x = ax + a11 * sx + a12 * sy;
        const double y = ay + a21 * sx + a22 * sy;
        // Beyond the Lambert clamp (far beyond the screen in either projection), or a point
        // that is not a number: the full work cuts the chords.
        if (!(x - error > -32768 && x + error < 32767 && y - error > -32768 && y + error < 32767))
            return false;
        const int x0 = static_cast<int>(x - error), x1 = static_cast<int>(x + error);
        const int y0 = static_cast<int>(y - error), y1 = static_cast<int>(y + error);
        if (x0 != x1 || y0 != y1) {
            unsure.push_back(static_cast<std::uint16_t>(i));
            continue;
        }
        const int px = m.from_origin ? m.origin_x + x0 : x0;
        const int py = m.from_origin ? m.origin_y - y0 : y0;
        if (!(left <= px && px <= right && top <= py && py <= bottom)) return false;
        pixels[i] = {px, py};
    }
    ++placed_;
    unsure_ += unsure.size();
    return true;
}

} // namespace plotter
