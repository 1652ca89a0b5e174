// The alternates: each filled slot of the main window's alternate list (ALT 2, ALT 1, DV 1,
// DV 2; not T/O) gets its trip fuel, time and cruise level from the destination, over its
// stored alternate route when one is loaded, otherwise as a direct leg from the descent,
// cruise and climb tables.
#pragma once

#include <string>

namespace planner {

struct Calc_Context;
class CalcNeighbours;

// Calculates the slots and rewrites their rows; alt_fuel is 0 on return.
void ALT_Calc(Calc_Context& cx, CalcNeighbours& nb);

// The stored alternate route now in Lst_Calc (indexed), for the alternate row `row`: leaves
// trip_fuel, trip_time and cru_fl.
void ALT_RteCalc(Calc_Context& cx, CalcNeighbours& nb, const std::string& row);

// A direct leg of `distance` NM from the alternate's elevation level `start_level`, integrated
// backwards from the landing weight lw; leaves trip_fuel (with the minimum contingency),
// trip_time and cru_fl. The cruise part is flown in pieces of 50 NM.
void ALT_DirCalc(Calc_Context& cx, double start_level, double distance);

} // namespace planner
