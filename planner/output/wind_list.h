// The waypoint and wind list of the flight plan ("!ICAO" row template): the airports of the
// flight and every route point with position, variation, forecast wind, temperature, wind
// component and name; then a list for each alternate whose fuel counts, or the PBR route's list
// in the second PBR stage. Every row goes to the flight-plan list.
#pragma once

#include <string>

namespace planner {

struct Report_Context;

// Lays out an airport line (offset 0) or a calculation row (offset rte_ofs) as a 79-column list
// row. False when a token of the template begins beyond column 79.
bool ICAO_Line(Report_Context& cx, std::string& line, const std::string& tmpl, int offset);

// The section of an "!ICAO" line. False when it failed at its first row: the heading rows stay.
bool Dir_ICAO(Report_Context& cx, const std::string& tmpl);

} // namespace planner
