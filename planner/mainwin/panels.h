// The flight-entry panels of the main window: the flight header, the calculation and
// scenario buttons, the alternates panel and the entry fields.
#pragma once

#include <string>

namespace planner {

class MainProgram;

// Builds the 101-character flight header from the entry panels into flt_header.
void flt_header_build(MainProgram& prg);
// STOPS / EROPS: the scenario window, then the scenario checked against the selected route.
void Scenario_Choice(MainProgram& prg);
// The fixed-wind text of a wind component: " 020", "-035".
std::string Fixed_Wind_Text(double v);
// The arrival estimate of a hand-entered flight: STD text, distance, climb speed -> "HH.MM".
std::string STA_Estimate(double std_value, double distance, double clb_spd);

} // namespace planner
