// The aircraft's STOPS/EROPS cruise tables (named in its STOPS/EROPS record, lying in its
// folder, plain or encoded): the diversion speed of the scan's legs and the speed and fuel flow
// of a diversion.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace planner {

class Program;

// The tables a scan has read, by name: its legs ask the same one or two again and again. A
// table that could not be read is not kept (it is looked for again, and says so again).
using Erops_Tables_Read = std::map<std::string, std::vector<std::string>>;

// The true airspeed (kt) of the STOPS ("S") or EROPS (any other letter) table at the table's
// own level and the gross weight of row `ewpt_row` of Lst_EWPT; `level_text` := the table's
// level (3 characters). Sets ff_fac. A missing table says so and gives 0; with no line at or
// above both keys the last line's speed stands.
double EROPS_Cruise(Program& prg, const std::string& table_letter, int ewpt_row,
                    std::string& level_text, Erops_Tables_Read* kept = nullptr);

// The same table for a weight in kg: `table_name`, `level_label` ("150/OEI"), and from the
// first line at or above both keys `tas` (kt) and `fuel_flow` (kg an hour). `tas` stays 0 (and
// `fuel_flow` as it was) when the table is missing or no line meets the keys.
void EROPS_Divert(Program& prg, const std::string& table_letter, std::string& table_name,
                  std::string& level_label, double weight_kg, double& tas, double& fuel_flow);

} // namespace planner
