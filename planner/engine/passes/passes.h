// The two passes over the calculation rows of Lst_Calc.
#pragma once

namespace planner {

struct Calc_Context;

// Backward pass: from the initial/final fix back towards pass_first, descending leg by leg
// until the cruise level cru_fl is met. Leaves tod_idx, des_time, the TOD marker row, the rows
// of the descent and pass_wt raised by their fuel. The marker rows are cleared first.
void DES_Calc(Calc_Context& cx);

// Forward pass from pass_first to pass_last starting at gross weight `weight` (kg), then the
// descent rows the backward pass prepared. On return `weight` is the weight after the last leg;
// leaves trip_time, trip_fuel, fl_profile, eta_min, fuel_note and the TOC marker row (cleared
// first).
void RTE_Calc(Calc_Context& cx, double& weight);

} // namespace planner
