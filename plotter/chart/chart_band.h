// Where the widened chart rectangle (IsOnScreen's: the map and its own width and height on
// every side) can show a point, as a band of latitudes and one of longitudes about the
// centre's, so that layers pass over records far from the chart without projecting them.
#pragma once

#include "plotter/geo/position.h"
#include "plotter/geo/projection.h"

namespace plotter {

class ChartBand {
public:
    // The bands of the projection's last set-up; open ones where they cannot be found.
    explicit ChartBand(const Projection& p);
    bool Holds(const Position& pos) const;

private:
    static double FromCentre(double lon, double centre);
    double low = -9000, high = 9000; // ddmm.mm
    double centre_lon = 0;           // degrees
    double west = -181, east = 181;  // degrees from the centre's longitude
};

} // namespace plotter
