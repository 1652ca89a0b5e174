// The plotter's drawing commands of a STOPS/EROPS flight, written after the waypoint lines of
// its simulator flight plan: each scenario airport as a labelled box with its STOPS and EROPS
// range circles, and each critical point of the last scenario calculation joined to its
// diversion airports by dotted lines and labelled with its kind.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace planner {

// The drawing position "N5130.00/E00819.80" of a scenario line (its position block at columns
// 50-71; minutes never above 59.99).
std::string Scenario_Position(std::string_view scenario_line);
// The drawing position of an EROPS result line's point ("51.50N/008.33E" at columns 49-62).
std::string Point_Position(std::string_view result_line);

// The command lines, in order: the scenario airports (lines of the scenario editor's list),
// then for each result line each scenario airport it names. `stops_rec` gives the STOPS range
// (columns 40-43) and the EROPS range (70-73) as the circles' radii.
std::vector<std::string> EROPS_Drawing(const std::vector<std::string>& scenario,
                                       const std::vector<std::string>& results,
                                       std::string_view stops_rec);

} // namespace planner
