// One leg of a route pass: restrictions, level cap, climb, level flight or descent, the top of
// climb and top of descent marker rows, and the altitude warnings.
#pragma once

#include <cstdint>
#include <string>

namespace planner {

struct Calc_Context;

// Phase of a pass, as Leg_Calc takes and changes it.
inline constexpr std::uint8_t kPhaseBackward = 0; // backward pass before the top of descent
inline constexpr std::uint8_t kPhaseCruise = 1;   // after the top of climb / descent found
inline constexpr std::uint8_t kPhaseClimbing = 2; // forward pass before the top of climb

// The leg that ends at calculation row `row` (index `row_idx` of Lst_Calc). `from_fl` is the
// level entering the leg, `to_fl` on entry the level wanted and on return the level reached;
// `wt_idx` the weight index (whole part of the gross weight / perf_fac). Leaves leg_time and
// leg_fuel, writes ESAD (63-67) and TAS (86-89) into `row`, and the marker rows and tod_idx
// when the top of climb or descent lies in the leg. The caller stores `row` back.
void Leg_Calc(Calc_Context& cx, double from_fl, double& to_fl, std::string& row, double wt_idx,
              int row_idx, std::uint8_t& phase);

// The minimum and maximum altitude restriction of a row in hundreds of feet: "FL" and three
// digits, or five digits of feet; 0 when none.
double Restriction_Level(const std::string& row, int first_col);

} // namespace planner
