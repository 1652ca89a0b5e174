// Where an hour label of a terminator ring goes: the ring's segment that leaves the map is cut
// at the map's border, and the label is set just inside the border there.
#pragma once

#include <optional>

namespace plotter {

struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// Cuts the segment to the rectangle in integer steps and gives the inside end first, the
// border end second; false, with -1 in every output, when both ends lie beyond one side.
// False without output on a zero divisor, and after 8 rounds: the rounding of a step can
// move an end back and forth between two borders near a corner for ever.
bool ClipSegmentToRect(int& x1, int& y1, int& x2, int& y2, int xmin, int xmax, int ymin, int ymax);

// The label point for a segment of which exactly one end lies inside the map of w x h
// pixels; `line_height` and `char_width` are the label font's. Nothing otherwise.
std::optional<ScreenPoint> BorderCrossingLabel(ScreenPoint previous, ScreenPoint current,
                                               int line_height, int char_width, int w, int h);

} // namespace plotter
