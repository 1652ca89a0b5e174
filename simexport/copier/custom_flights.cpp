// "&CUSTOM FLIGHTS": the sibling custom-flights program when it is installed, else the
// utility's own custom-flight copier.
#include "platform/process/launcher.h"
#include "platform/ui/host.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"
#include "simexport/copier/frm_fsgps_pref.h"

namespace simexport {

void frm_XVK_FS::Cmd_FS_FLT_Click() {
    const platform::fs::Installation& inst = prg_.installation();
    if (inst.file_exists("Quintaro.exe")) {
        platform::process::start_program(host().launcher(), inst, "Quintaro.exe",
                                         platform::process::Window::Normal);
        return;
    }
    prg_.fsgps_pref().Show();
}

} // namespace simexport
