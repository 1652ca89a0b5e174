// Keeping the main window in step with the flight being entered.
#pragma once

namespace planner {

class Program;

// Decides whether the flight entry is complete (flt_complete 1 or 0): flight number not 0,
// company, aircraft, departure, destination and STD given. Empty taxi minutes become "10";
// the SAVE button of the alternates follows completeness.
void FLT_Check(Program& prg);

// Enables the alternate buttons and the alternate-fuel options from the five alternate rows.
void ALT_Buttons(Program& prg);

// The main window's caption: the title, the aircraft (and fleet) and the city pair.
void Set_Caption(Program& prg);

} // namespace planner
