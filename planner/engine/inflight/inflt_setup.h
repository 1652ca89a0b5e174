// The two set-up commands of in-flight planning (re-planning from a waypoint with the fuel and
// level found there) and PBR planning (a decision waypoint and a PBR airport): each loads the
// current route, relabels the main window's route frame and opens the in-flight/PBR dialog
// with the route's waypoints to choose from.
#pragma once

namespace planner {

struct Calc_Context;
class CalcNeighbours;

void INFLT_Setup(Calc_Context& cx, CalcNeighbours& nb);
void PBR_Setup(Calc_Context& cx, CalcNeighbours& nb);

} // namespace planner
