// The chords of the ARC commands of one USER.TXT as last drawn, kept while the file and the view
// stay as they were: a repaint then hands the same runs of points to the display list instead
// of working out every point of every arc again.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/ui/canvas.h"
#include "plotter/geo/projection.h"

namespace plotter {

// One arc on the device: runs of joined chords (a run ends where the clipping cut a chord).
struct ArcRuns {
    bool known = false;           // worked out for the kept view
    bool centre_projects = false; // the arc is drawn at all (its pen is then chosen)
    std::vector<ui::PolylinePoints> runs;
};

class ArcGeometry {
public:
    // Starts a run of the commands of one reading of the file in one view: the arcs kept stay
    // when both are those of the last run, else they are forgotten.
    void Begin(std::size_t reading, std::size_t commands, const Projection::View& view) {
        if (valid_ && reading == reading_ && view == view_ && arcs_.size() == commands) return;
        arcs_.assign(commands, ArcRuns{});
        reading_ = reading;
        view_ = view;
        valid_ = true;
    }
    ArcRuns& At(std::size_t command) { return arcs_[command]; }

private:
    bool valid_ = false;
    std::size_t reading_ = 0;
    Projection::View view_{};
    std::vector<ArcRuns> arcs_;
};

} // namespace plotter
