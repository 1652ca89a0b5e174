// The time lines of a STOPS/EROPS scenario in Lst_EROTIMES: one 48-character line per scenario
// airport with its earliest arrival, the window in which it must be usable and the regime in
// which it is reached and left; after them the planned alternates with their windows.
//
//   1-10 the scenario line's ICAO and name start, 13-17 arrival, 21-25 window opens,
//   29-33 window closes, 36-40 "DEP" or the regime reached in, 44-48 "DEST" or the regime left in
#pragma once

#include <string>
#include <string_view>

namespace planner {

class Program;

// A fresh time line of a scenario line: its columns 1-10 and the empty fields.
std::string New_Time_Line(std::string_view scenario_line);

// Writes `text` over columns first..last of time line `index` (nothing when there is no such
// line).
void Put_Time_Field(Program& prg, int index, int first, int last, std::string_view text);

// One time line per scenario line; the departure's carries the take-off time (departure time +
// taxi minutes) as arrival and window start and "DEP", the destination's "DEST".
void Scenario_Time_Lines(Program& prg);

// Unless "No Alt Fuel" is chosen: an empty line, "ALTERNATES", and per planned alternate its
// ICAO and the window from 60 minutes before its arrival (without the taxi minutes) to 60 minutes
// after it (with them).
void Alternates_Section(Program& prg);

// Fills what no point wrote: "N.C. " for an arrival or regime not calculated, a window end two
// hours after its start or a start two hours before its end. Stops at the first scenario line
// shorter than 44 characters.
void Complete_Time_Lines(Program& prg);

} // namespace planner
