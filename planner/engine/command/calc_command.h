// The calculation command and one calculation run: the actual route (with the PBR stages or
// the in-flight start when set up), or a comparison of the selected routes followed on request
// by the fastest one; afterwards the aircraft check and, when the scenario asked for extra
// fuel, one EROPS re-calculation with its equal-time-point check.
//
// Every run-time failure inside a run ends it through Calc_Guard ("CALCULATION ERROR..");
// the report window and the outputs are reached through CalcNeighbours.
#pragma once

namespace planner {

struct Calc_Context;
class CalcNeighbours;

void CALC_Start(Calc_Context& cx, CalcNeighbours& nb);

// One run; false when it ended with a calculation error (already reported).
bool CALC_Run(Calc_Context& cx, CalcNeighbours& nb);

} // namespace planner
