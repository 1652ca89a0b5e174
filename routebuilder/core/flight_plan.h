// The flight plan of a route: its three sections merged into one plan where they meet, with
// leg codes, the route text, and every leg's course and distance. Made before a route is
// saved and before each route of a route set is written.
#pragma once

#include "routebuilder/core/route_lines.h"

#include <string>

namespace routebuilder {

class Program;

enum class PlanRefusal { None, NoDeparture, NoEnroute, NoArrival };

// Merges the sections into `plan` (emptied first). The arrival section receives the final
// section code "5" on its lines when it has no approach, as it is then saved. A refusal leaves
// the plan empty and the arrival section as it was.
PlanRefusal assemble_plan(const Rows& departure, const Rows& enroute, Rows& arrival, Rows& plan);

// The route text of a plan: every way with the last point reached on it, each direct point
// a group of its own, the last group in parentheses; it begins with a blank.
std::string route_text(const Rows& plan);

// Course and distance of every leg with a position, from `start` (a whole airport record) on;
// without a start the first plan line is the start.
void plan_courses(Rows& plan, const std::string& start);

// LstFPL and Txt_FLPRem from the section tables; a refusal is shown and leaves LstFPL empty.
void FPL_Create(Program& p);
// The courses and distances of LstFPL from the route's first airport (Txt_APT1).
void FPL_HDG(Program& p);

} // namespace routebuilder
