// The chords of the ARC commands of one USER.TXT as last drawn, kept while the file and the view
// stay as they were: a repaint then hands the same runs of points to the display list instead
// of working out every point of every arc again; a new view of the same cone places the arcs
// from their outlines. The points of all arcs lie in a few large blocks, shared with the
// display list: a file of many arcs costs no allocation per arc. The chords' ends are whole
// pixels, kept as steps from a run's first pixel in a quarter of the room of real ones.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/ui/canvas.h"
#include "plotter/geo/projection.h"
#include "plotter/overlay/arc_outlines.h"

namespace plotter {

// One arc on the device: runs of joined chords (a run ends where the clipping cut a chord), the
// `count` runs of its geometry from `first`.
struct ArcRuns {
    bool known = false;           // worked out for the kept view
    bool centre_projects = false; // the arc is drawn at all (its pen is then chosen)
    std::uint32_t first = 0, count = 0;
};

class ArcGeometry {
public:
    // Starts a run of the commands of one reading of the file in one view: the arcs kept stay
    // when both are those of the last run, else they are forgotten.
    void Begin(std::size_t reading, std::size_t commands, const Projection::View& view) {
        if (valid_ && reading == reading_ && view == view_ && arcs_.size() == commands) return;
        if (!valid_ || reading != reading_ || arcs_.size() != commands) outlines_.Reset(commands);
        outlines_.Aim(view);
        arcs_.assign(commands, ArcRuns{});
        runs_.clear();
        steps_.reset();
        pixels_.reset();
        reading_ = reading;
        view_ = view;
        valid_ = true;
    }
    ArcRuns& At(std::size_t command) { return arcs_[command]; }

    // Starts working out an arc: the runs added next are its own.
    void Start(ArcRuns& arc) {
        arc.first = static_cast<std::uint32_t>(runs_.size());
        arc.count = 0;
    }
    // Adds a run of points to the arc being worked out: as steps from its first point when
    // they reach every point, else as the pixels themselves.
    void Add(ArcRuns& arc, const std::vector<ui::PolylinePixel>& points) {
        if (points.empty()) return;
        const ui::PolylinePixel base = points.front();
        const auto near = [&base](const ui::PolylinePixel& p) {
            const std::int64_t dx = std::int64_t{p.x} - base.x, dy = std::int64_t{p.y} - base.y;
            return dx >= -32767 && dx <= 32767 && dy >= -32767 && dy <= 32767;
        };
        if (std::all_of(points.begin(), points.end(), near)) {
            ui::PolylineStep* at = Room(steps_, points.size());
            for (std::size_t i = 0; i < points.size(); ++i)
                at[i] = {static_cast<std::int16_t>(points[i].x - base.x),
                         static_cast<std::int16_t>(points[i].y - base.y)};
            runs_.emplace_back(steps_, base, at, points.size());
        } else {
            ui::PolylinePixel* at = Room(pixels_, points.size());
            std::copy(points.begin(), points.end(), at);
            runs_.emplace_back(pixels_, at, points.size());
        }
        ++arc.count;
    }
    std::span<const ui::PolylinePoints> Runs(const ArcRuns& arc) const {
        return {runs_.data() + arc.first, arc.count};
    }

    // Room for the points of a run being worked out, kept from one arc to the next.
    std::vector<ui::PolylinePixel>& Scratch() { return scratch_; }
    std::vector<std::uint16_t>& Unsure() { return unsure_; }
    std::vector<double>& RealX() { return real_x_; }
    std::vector<double>& RealY() { return real_y_; }

    ArcOutlines& Outlines() { return outlines_; }
    const ArcOutlines& Outlines() const { return outlines_; }

private:
    // Under 64 KiB a block: the allocator frees it without handing memory back to the system
    // (which a larger one makes it do, to be faulted in again at the next change).
    static constexpr std::size_t kBlockBytes = 32000;

    // Room for `n` more points in the block, or in a new one: a block never grows beyond the
    // room it was made with, so the runs in it stay in place.
    template <class Point>
    static Point* Room(std::shared_ptr<std::vector<Point>>& block, std::size_t n) {
        if (!block || block->capacity() - block->size() < n) {
            block = std::make_shared<std::vector<Point>>();
            block->reserve(std::max(kBlockBytes / sizeof(Point), n));
        }
        const std::size_t at = block->size();
        block->resize(at + n);
        return block->data() + at;
    }

    bool valid_ = false;
    std::size_t reading_ = 0;
    Projection::View view_{};
    std::vector<ArcRuns> arcs_;
    std::vector<ui::PolylinePoints> runs_;
    std::shared_ptr<std::vector<ui::PolylineStep>> steps_;
    std::shared_ptr<std::vector<ui::PolylinePixel>> pixels_;
    std::vector<ui::PolylinePixel> scratch_;
    std::vector<std::uint16_t> unsure_;
    std::vector<double> real_x_, real_y_;
    ArcOutlines outlines_;
};

} // namespace plotter
