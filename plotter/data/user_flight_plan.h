// The user's simulator flight plan as the plotter shows it.
#pragma once

#include <istream>

#include "plotter/geo/position.h"

namespace plotter {

class UW_FP {
public:
    // The first and last waypoints; false when the plan is empty. Nothing is read yet: false.
    bool GetExtent(Position& first, Position& last) const;
    void Clear() {}
};

// Reads a flight plan file (opened in binary); true when it held the "[flightplan]" header.
// Not read yet: always false, without a message.
bool ReadFlightPlanFile(std::istream& in, UW_FP& plan);

} // namespace plotter
