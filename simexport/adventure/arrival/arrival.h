// The adventure script from the destination's approach on: landing, welcome and missed
// approach at the destination, and with an alternate in use the diversion and the same three
// sections at the alternate.
#pragma once

#include "simexport/adventure/arrival/arrival_airport.h"
#include "simexport/adventure/frame/adv_script.h"
#include "simexport/app/mdl_fs.h"

namespace simexport {

// `alt` is read only when c.alternate_record is not empty.
void Write_Arrival(const Arrival_Airport& des, const Arrival_Airport& alt, const Arrival_Calls& c,
                   MDL_FS& m, Adv_Script& out);

} // namespace simexport
