// The runway of a PS1 airport: its threshold position, magnetic heading and the airport's
// elevation.
#pragma once

#include <string_view>

#include "plotter/geo/position.h"

namespace plotter {

class ControlStore;

struct RunwayInfo {
    Position pos;
    double heading = 0;
    double elevation = 0;
};

// Runway `number` (side 0 none, 1 L, 2 C, 3 R) of the airport. The airport files are not read
// yet: always false, with the position left invalid.
bool GetRunwayCoords(ControlStore& control, std::string_view airport, int number, int side,
                     RunwayInfo& runway);

} // namespace plotter
