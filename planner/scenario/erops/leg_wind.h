// The mean wind component along a diversion: the great circle between two positions walked in
// steps of the grid spacing x 100 NM through the upper-wind grid of the flight's time (or the
// manual database), at the grid level nearest to the diversion level.
#pragma once

#include <string_view>

namespace planner {

struct Calc_Context;

// The distance-weighted mean component in knots (positive for a tailwind) from `from` to `to`
// (position blocks; their first 17 characters are read) at `level` (hundreds of feet); 0 with a
// fixed wind component, or when the walk covers no whole nautical mile. `tas` is not used. A
// grid file that cannot be read, or a sample outside it, ends the calculation (CalcError).
double Leg_Wind(Calc_Context& cx, std::string_view from, std::string_view to, double tas,
                double level);

} // namespace planner
