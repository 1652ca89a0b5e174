// The two boxes of the FS200X panel that the custom-flight copier reads: the plan's title and
// the name of the plan last written.
#include "simexport/frm_xvk_fs.h"

namespace simexport {

void frm_XVK_FS::Layout_Plan_Boxes() {
    add(Txt_PLN_Title, "Txt_PLN_Title");
    Txt_PLN_Title.Container(&Picture3);
    Txt_PLN_Title.Move(240, 1200, 5535, 315);
    Txt_PLN_Title.Locked(true);
    add(Txt_Sel_Flightplan, "Txt_Sel_Flightplan");
    Txt_Sel_Flightplan.Container(&Picture3);
    Txt_Sel_Flightplan.Move(240, 4860, 5535, 315);
    Txt_Sel_Flightplan.Locked(true);
}

} // namespace simexport
