#include "simexport/adventure/legs/main_legs.h"

#include "shared/segment/calc_row_fields.h"
#include "simexport/adventure/legs/leg_fields.h"
#include "simexport/adventure/legs/leg_writer.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"

namespace simexport {

void Write_Main_Legs(Program& prg, Leg_Writer& legs) {
    MDL_FS& m = prg.fs;
    m.Fin_State = 0;
    m.Alt_Choice = 2;
    ui::ListBox& fpl = prg.main().LstFPL;
    for (int i = m.FPL_Marks[kMarkDepApt] + 1; i <= m.FPL_Marks[kMarkFaf]; ++i) {
        // A route without a departure procedure begins with its airport's own line: the
        // aircraft stands there, it is no waypoint to fly to.
        if (i < m.Enroute_Start && Leg_Text(fpl.List(i), shared::calc::AirportMark) == "APT")
            continue;
        legs.Adv_Gen(i);
        if (m.Fin_State != 0) break;
    }
}

} // namespace simexport
