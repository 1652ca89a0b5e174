// The chords of the ARC commands of one USER.TXT as last drawn, kept while the file and the view
// stay as they were: a repaint then hands the same runs of points to the display list instead
// of working out every point of every arc again. The points of all arcs lie in a few large
// blocks, shared with the display list: a file of many arcs costs no allocation per arc. The
// chords' ends are whole pixels, kept as such in half the room of real ones.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/ui/canvas.h"
#include "plotter/geo/projection.h"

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
        arcs_.assign(commands, ArcRuns{});
        runs_.clear();
        block_.reset();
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
    // Adds a run of points to the arc being worked out.
    void Add(ArcRuns& arc, const std::vector<ui::PolylinePixel>& points) {
        // A block never grows beyond the room it was made with: the runs in it stay in place.
        if (!block_ || block_->capacity() - block_->size() < points.size()) {
            block_ = std::make_shared<std::vector<ui::PolylinePixel>>();
            block_->reserve(std::max(kBlockPoints, points.size()));
        }
        const std::size_t at = block_->size();
        block_->insert(block_->end(), points.begin(), points.end());
        runs_.emplace_back(block_, block_->data() + at, points.size());
        ++arc.count;
    }
    std::span<const ui::PolylinePoints> Runs(const ArcRuns& arc) const {
        return {runs_.data() + arc.first, arc.count};
    }

    // Room for the points of a run being worked out, kept from one arc to the next.
    std::vector<ui::PolylinePixel>& Scratch() { return scratch_; }

private:
    // Under 64 KiB a block: the allocator frees it without handing memory back to the system
    // (which a larger one makes it do, to be faulted in again at the next change).
    static constexpr std::size_t kBlockPoints = 4000;

    bool valid_ = false;
    std::size_t reading_ = 0;
    Projection::View view_{};
    std::vector<ArcRuns> arcs_;
    std::vector<ui::PolylinePoints> runs_;
    std::shared_ptr<std::vector<ui::PolylinePixel>> block_;
    std::vector<ui::PolylinePixel> scratch_;
};

} // namespace plotter
