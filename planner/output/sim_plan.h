// The simulator flight plan that every single-route calculation leaves in Flplan\FS2K for the
// desktop flight simulator's planner and the plotter: "[flightplan]", the flight's keys and one
// waypoint line per route point; for an aircraft approved for STOPS/EROPS under the name with
// "_E", followed by the drawing commands of the scenario.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class ListBox;
}

namespace planner {

class Program;

inline constexpr const char* kSimPlanFolder = "Flplan\\FS2K";

// What one waypoint line is made from, kept between the rows of one plan.
struct Pln_Writer {
    std::int16_t pln_wpt_no = 0;
    std::string pln_last_ident;
    std::vector<std::string> lines;

    // One waypoint line from a calculation row, or none: a repeated ident, a section "5" row
    // and an airport row write nothing.
    void PLN_Waypoint(std::string_view row);
};

// The file name in its folder: airline code, flight number, "_E" for an approved aircraft and
// ".PLN", with characters that cannot stand in a file name made "_".
std::string Sim_Plan_Name(const Program& prg);

// The lines of the plan. `scenario` is the scenario editor's list of airports, drawn for an
// approved aircraft with the results of the last scenario calculation.
std::vector<std::string> Sim_Plan_Lines(const Program& prg, const ui::ListBox& scenario);

// Writes the plan whole into Flplan\FS2K (the folder made when missing): a failed write leaves
// the old file. False when it could not be written.
bool Sim_PLN(Program& prg, const ui::ListBox& scenario);

} // namespace planner
