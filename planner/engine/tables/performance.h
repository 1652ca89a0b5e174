// Interpolation in the performance tables of the chosen cruise mode (Lst_CLI with its
// temperature keys Lst_CLI_TMP, Lst_CRU, Lst_DEC). Results pass through the planning state:
// gc_dist (NM), leg_time (minutes), leg_fuel (kg, or kg per hour for the cruise) and ff_fac.
// The procedures read the tables only; they scan them from the start on every call, in file
// order, which is ascending by level, then weight, then the third field.
//
// Levels are in hundreds of feet, weights in the tables' weight unit (kilograms / perf_fac).
// A table without value lines ends the calculation (CalcError).
#pragma once

#include <string>
#include <string_view>

namespace planner {

struct Calc_Context;

// Ends the calculation when a file of the aircraft's set was refused when the aircraft or its
// cruise mode was chosen: an aircraft whose file set did not read whole is not planned, whichever
// table the refused file holds.
void Aircraft_Files_Whole(const Calc_Context& cx);

// Distance, time and fuel of a descent from `level` to the bottom of the descent table into
// gc_dist, leg_time and leg_fuel; ff_fac from the descent table's header.
void Get_DEC(Calc_Context& cx, double level);

// Cumulative climb from the ground to `level` at `weight` for the temperature key `key`: fuel
// (41-46), time (33-38) and distance (25-30) of Lst_CLI, in table units and without factors.
void CLI_Table(Calc_Context& cx, double level, double weight, double key, double& fuel,
               double& time, double& dist);

// The climb from `from_level` (0 = the ground) up to `to_level` at `weight`, with the
// temperature of `row` (a calculation row, read only): gc_dist, leg_time, leg_fuel (kg) and
// ff_fac. The arguments are not changed.
void Get_CLI(Calc_Context& cx, double to_level, double from_level, double weight,
             std::string_view row);

// True air speed and fuel flow at `level` and `weight`, corrected for the temperature of the
// row: `tas` in knots; leg_fuel = cruise factor x fuel_fac x flow / 1000 (per hour, before the
// engine-count factor and the bias); ff_fac unchanged. `weight` is raised in place to the first
// value line's weight when below it. A row longer than 100 characters gets its TAS (86-89) and
// Mach in hundredths (91-93); pass an empty text for no row.
void Get_CRU(Calc_Context& cx, double level, double& weight, double& tas, std::string& row);

// The ISA deviation of the row's temperature (columns 82-85) at `level`.
double ISA_Deviation(std::string_view row, double level);

} // namespace planner
