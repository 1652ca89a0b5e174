/*
 * Fixes the order of the arrival sections in the script, first for the destination and then, if
 * there is an alternate record, for the alternate. The same routines serve both airports, and `m`
 * carries state from one section to the next.
 */
#include "simexport/adventure/arrival/arrival.h"

#include "simexport/adventure/arrival/alternate.h"
#include "simexport/adventure/arrival/landing.h"
#include "simexport/adventure/arrival/missed_approach.h"
#include "simexport/adventure/arrival/welcome.h"

namespace simexport {

void Write_Arrival(const Arrival_Airport& des, const Arrival_Airport& alt, const Arrival_Calls& c,
                   MDL_FS& m, Adv_Script& out) {
    Write_Landing(des, c, m, out);
    // Writes the "welcome:" label that the landing's gotos aim at, so it stays between the landing
    // and the welcome.
    Write_Landed_Com(des, c, m, out);
    Write_Welcome(des, m, out);
    Write_Missed_Approach(des, c, m, out);
    Write_Missed_Ending(c, alt.landing, m, out);
    if (c.alternate_record.empty()) return;
    Write_Alternate_Clearance(c, out);
    Write_Alternate_Route(c, des.missed_end, alt.faf, m);
    Write_Landing(alt, c, m, out);
    Write_Landed_Com(alt, c, m, out);
    Write_Welcome(alt, m, out);
    Write_Missed_Approach(alt, c, m, out);
    // Every further missed approach at the alternate flies its approach again.
    out.Line("goto finala");
    out.Line("");
}

} // namespace simexport
