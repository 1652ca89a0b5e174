// What start-up and the plan loader call of the frequency table and the adventure panel. Each
// does the least start-up needs until its own work lands.
#include "platform/ui/types.h"
#include "simexport/frm_xvk_fs.h"
#include "simexport/program.h"

namespace simexport {

void frm_XVK_FS::Load_AptFreq() {
    Lst_AptFreq.Clear();
}

void frm_XVK_FS::Custom_Init() {
    const bool alternate = s().Alt_Choice != 0;
    Chk_Alternate.Enabled(alternate);
    Chk_Alternate.Value(alternate ? ui::vbChecked : ui::vbUnchecked);
}

} // namespace simexport
