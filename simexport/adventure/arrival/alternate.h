// The diversion to the alternate: the clearance with its read-back, then the alternate route up
// to its approach start.
#pragma once

#include "simexport/adventure/arrival/arrival_airport.h"
#include "simexport/adventure/frame/adv_script.h"
#include "simexport/app/mdl_fs.h"

namespace simexport {

// "alternate:" and the clearance loop, spoken in the voice sayit selects, read back with the
// "w0_" sounds.
void Write_Alternate_Clearance(const Arrival_Calls& c, Adv_Script& out);

// The legs after the main route's last leg `main_end` up to the alternate's final fix `faf`,
// ending early at the approach start; the first region named counts as a controller change.
void Write_Alternate_Route(const Arrival_Calls& c, int main_end, int faf, MDL_FS& m);

} // namespace simexport
