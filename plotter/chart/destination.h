// A position reached from another along a course for a distance: the chart's construction
// helpers step along legs this way.
#pragma once

#include "plotter/geo/position.h"
#include "plotter/geo/sphere.h"

namespace plotter {

inline Position Destination(const Position& from, double course, double distance) {
    Position to;
    double back = 0;
    DestinationPoint(from.lat, from.lon, course, distance, to.lat, to.lon, back);
    return to;
}

} // namespace plotter
