// The final approach and landing of an arrival: the final-fix values, the approach loop with
// the tower hand-off, the jump to the missed approach, AFTER LANDING and the touchdown, the
// optional runway crossing, then the label after landing with the apron or ground frequency.
#pragma once

#include "simexport/adventure/arrival/arrival_airport.h"
#include "simexport/adventure/frame/adv_script.h"
#include "simexport/app/mdl_fs.h"

namespace simexport {

// [LANDING] (or [LANDING - ALT]) and the crossing section; reads m.Appr_Kind, sets
// m.Obs_H1 and m.Clr_Alt from the final fix.
void Write_Landing(const Arrival_Airport& a, const Arrival_Calls& c, MDL_FS& m, Adv_Script& out);

// "welcome:" (or "welcomea:") and the COM change to apron or ground; sets m.Com_Next and
// m.Com_F when it writes one.
void Write_Landed_Com(const Arrival_Airport& a, const Arrival_Calls& c, MDL_FS& m, Adv_Script& out);

} // namespace simexport
