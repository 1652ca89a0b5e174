// The waypoint log of the flight plan ("!AWY" row template): the route's log with its opening
// and closing rows, one log for each alternate whose fuel counts, or the PBR route's log in the
// second PBR stage. Every row goes to the flight-plan list.
#pragma once

#include <string>

namespace planner {

struct Report_Context;

// One log row from a calculation row (or a prepared blank row) laid out by the template; for a
// metric level the row's columns 20-23 are first rewritten as tens of metres. False when a
// token of the template begins beyond column 255.
bool AWY_Line(Report_Context& cx, std::string& row, const std::string& tmpl);

// The section of a "!AWY" line. False when it failed at its first row: the heading rows stay.
bool Dir_AWY(Report_Context& cx, const std::string& tmpl);

} // namespace planner
