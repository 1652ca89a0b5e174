// The outlines of the ARC commands as last worked out in full, kept from one view to the next
// of the same Lambert cone or the same globe. Between two views of a cone a point's device
// position moves by one similarity: the cone turns about its apex (a move east or west), shifts
// (north or south) and scales (a zoom); the globe only scales (a zoom: a move turns the globe,
// and its arcs are worked out in full). An outline keeps its points' real device positions as
// 16-bit steps of a power of two from an anchor, and places them in another view through that map.
// A pixel is taken from the outline only when the outline's error bound cannot reach across a pixel
// edge: a point that could fall either side is worked out in full by the caller, so every pixel is
// the one the full work gives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/ui/canvas.h"
#include "plotter/geo/projection.h"

namespace plotter {

class ArcOutlines {
public:
    // Forgets every outline (another reading of the file), with room for `arcs`.
    void Reset(std::size_t arcs);

    // Keeps arc `arc`'s points as worked out in `view`, in place of the
    // outline it had: their real device positions, all within the clamp and near the screen,
    // and the least and greatest of their longitudes from the view's centre meridian as the
    // cone takes them (radians; 0 on the globe).
    void Record(std::size_t arc, const Projection::View& view, std::span<const double> xs,
                std::span<const double> ys, double dl_lo, double dl_hi);

    // Makes the maps from the views outlines were kept in to `view`, before placing in it.
    void Aim(const Projection::View& view);

    // Arc `arc`'s pixels in the aimed view, one per point: true when it has an outline there
    // whose pixels are all within the clamp and near the view's screen (IsNearScreen with
    // `near`). `unsure` gets the points whose pixel could lie on either side of an edge: their
    // pixels are left for the caller to work out in full.
    bool Place(std::size_t arc, int near, std::vector<ui::PolylinePixel>& pixels,
               std::vector<std::uint16_t>& unsure) const;

    // How many arcs were placed from their outlines, and how many points of them worked out in
    // full, in all (for tests and benchmarks).
    std::size_t placed() const { return placed_; }
    std::size_t unsure() const { return unsure_; }

private:
    struct Outline {
        double anchor_x = 0, anchor_y = 0;
        float dl_lo = 0, dl_hi = 0;
        std::uint32_t first = 0; // the first point's steps in the store
        std::uint16_t count = 0; // 0: no outline
        std::int8_t exponent = 0;
        std::uint8_t view = 0; // the view it was kept in
    };
    // A view's device positions in another's: x' = tx + m11 x + m12 y, y' = ty + m21 x + m22 y;
    // `from_origin` (the globe): those are the whole-pixel offsets across and up from the
    // origin, as the globe's pixels are taken.
    struct ViewMap {
        bool usable = false;
        bool from_origin = false;
        int origin_x = 0, origin_y = 0;
        double m11 = 0, m12 = 0, m21 = 0, m22 = 0, tx = 0, ty = 0;
        double gain = 1;  // the new scale over the old
        double shift = 0; // added to a longitude from the old centre meridian
        double size = 0;  // the sizes the positions are worked out from, for the error bound
    };
    static ViewMap MapBetween(const Projection::View& from, const Projection::View& to);
    std::uint8_t ViewIndex(const Projection::View& view);
    void Forget(std::size_t arc);

    // Steps in blocks that never move: a store of many arcs grows without copying.
    static constexpr std::size_t kBlockSteps = 1 << 14;
    const std::int16_t* Steps(std::uint32_t first) const;

    std::vector<Outline> outlines_;
    std::vector<Projection::View> views_;
    Projection::View aimed_{};
    std::vector<ViewMap> maps_;
    std::vector<std::unique_ptr<std::int16_t[]>> blocks_;
    std::size_t used_ = 0;  // steps used in the last block
    std::size_t live_ = 0;  // steps of outlines still kept
    std::size_t total_ = 0; // steps stored
    mutable std::size_t placed_ = 0, unsure_ = 0;
};

} // namespace plotter
