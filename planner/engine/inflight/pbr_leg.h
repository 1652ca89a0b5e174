// The estimate of the PBR leg that the in-flight/PBR dialog shows when a decision point and a
// PBR airport are chosen: from the decision point the planned distance (great circle plus
// 25 NM) flown at the cruise level for the weight, cruised in steps of 30 NM and descended; the
// fuel needed there with the reserve and a decision-point contingency. The calculation command
// works the PBR stages out anew; only the dialog's label shows these figures.
#pragma once

#include <optional>
#include <string>

namespace planner {

struct Calc_Context;
struct MDL_FMAN;

struct Pbr_Leg {
    double distance = 0; // planned distance, NM
    double fuel = 0;     // fuel needed at the decision point, kg
    double time = 0;     // minutes
    double level = 0;    // hundreds of feet
    double burn = 0;     // the fuel the leg itself burns, kg
};

// The PBR airport record with the leg written over its columns 6-48: distance "000.0" at 6-10,
// fuel "000000" at 12-17, time "HH.MM" at 19-23, level "000" at 25-27, blanks between.
std::string Pbr_Leg_Text(const std::string& airport, const Pbr_Leg& leg);

// The estimate from the calculation row `decision_row` (position at 100-121) to the airport
// record `airport` (position at 50-71). Runs FUEL_Extras and leaves alt_fuel 0, req_res the
// fixed and final reserve, ifl_fuel 0, lw, pass_wt, cru_fl, gc_dist, leg_time, leg_fuel, ff_fac
// and pbr_fuel as its steps leave them. Nothing when the descent from the level is longer than
// the planned distance ("Descent Distance to short!" is shown) or a table cannot serve (a
// calculation error is shown).
// The fuel the leg itself burns, out of the fuel needed at the decision point that its label
// carries: that figure holds the fixed and final reserve and the contingency as well, which land
// at the PBR airport unburnt.
double Pbr_Leg_Burn(const MDL_FMAN& s, double needed);

std::optional<Pbr_Leg> PBR_Leg(Calc_Context& cx, const std::string& decision_row,
                               const std::string& airport);

// The label `text` written for `leg`: its burn is kept for the calculation (pbr_label,
// pbr_burn of the context).
void Keep_Pbr_Leg(Calc_Context& cx, const std::string& text, const Pbr_Leg& leg);

// The burn of the PBR leg that Lbl_PBR shows, kept in the context. A label that no estimate of
// this program wrote (one read from a segment file) is estimated again from the decision row
// pbr_row, the planning state given back as it was. False when it cannot be (the estimate has
// said why).
bool Pbr_Burn_Known(Calc_Context& cx);

} // namespace planner
