// Cruise-level choice: the level for the weight (ordinary route or organised track), the level
// the cruising-level rules allow for a magnetic track, and metric levels.
#pragma once

#include <string_view>

namespace planner {

struct Calc_Context;
struct MDL_FMAN;

// cru_fl for `weight` (table units) at row `row` of Lst_Calc: the alternate's level, the level
// profile or the entered level (with the profile ticked), else the level-by-weight table;
// unchanged when that table has no value line.
void Get_FL(Calc_Context& cx, double weight, int row);

// cru_fl on the points of an organised track: the level-by-weight table's level raised to one
// of the track's usable levels (Lst_OTS_FL).
void Get_FLTLVL(Calc_Context& cx, double weight);

// Replaces `level` by the level the loaded cruising-level rules allow for magnetic track
// `track` (degrees, 360 read as 0): mode 0 the highest rule level not above the limit, mode 1
// the next rule level up. Unchanged while on track points, when no rule line qualifies, and
// when every rule line of the track lies below the limit (the file gives no level that high).
// False when the level could not be checked off track points; in the last case `rules_end`
// (when given) gets the highest rule level of the track in hundreds of feet, else 0.
bool Get_CRT_FL(Calc_Context& cx, double& level, double track, int mode,
                double* rules_end = nullptr);

// Hundreds of feet to tens of metres and back, not rounded.
double FL_ToMetric(double x);
double FL_FromMetric(double x);

// Whether the levels of a calculation row's point are metric (its route record's column 151
// "2"): such a row flies the metric rules' levels as they are, in hundreds of feet with a
// fraction, where a flight level is taken to whole tens.
bool Metric_Row(const MDL_FMAN& f, std::string_view row);

// A level shown as a metric level, in tens of metres rounded to whole tens (halves to even):
// 350 gives 1070, shown as "S1070".
double Metric_Tens(double level);

} // namespace planner
