// The missed approach of an arrival: climb-out on the runway heading with the autopilot lines,
// the "Confirmed missed Approach" exchange, the CLIMB checklist, the hand-back to approach
// control and the go-around legs; then, at the destination, the approach again or the
// diversion to the alternate.
#pragma once

#include "simexport/adventure/arrival/arrival_airport.h"
#include "simexport/adventure/frame/adv_script.h"
#include "simexport/app/mdl_fs.h"

namespace simexport {

// "misap:" (or "misapa:") up to the last go-around leg. Sets m.Obs_H1, m.Nav_Q1, m.Adf_Q,
// m.Clr_Alt, m.Com_Next ("5") and m.Com_F.
void Write_Missed_Approach(const Arrival_Airport& a, const Arrival_Calls& c, MDL_FS& m,
                           Adv_Script& out);

// The destination's ending: "goto final" without an alternate; with one the second missed
// approach runs on into the alternate banner, and m.Alt_Choice and m.Appr_Kind become the
// alternate's (runway leg `alt_landing`).
void Write_Missed_Ending(const Arrival_Calls& c, int alt_landing, MDL_FS& m, Adv_Script& out);

} // namespace simexport
