// "&PROCEED" on the general panel: the ACS GPS programmes (one per simulator folder that holds
// the program, newest simulator first), the EFIS98 plans, the SquawkBox plan and the PS1.3
// route, each when its box is enabled and ticked. A greyed box selects nothing.
#include <string>

#include "platform/ui/host.h"
#include "platform/ui/types.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"
#include "simexport/app/shown_file.h"

namespace simexport {

namespace {

bool Selected(const ui::CheckBox& box) {
    return box.Enabled() && box.Value() == ui::vbChecked;
}

} // namespace

void frm_XVK_FS::Cmd_EXEC_Click() {
    MDL_FS& m = s();
    if (m.Seg_Name.empty() || LstFPL.ListCount() == 0) return;
    Lbl_Stat.Caption("Proceeding EFIS/GPS Flightplans..");
    bool all_written = true;
    // Read once: a run that finds no programme folder disables the box for the next start only.
    if (Selected(Chk_ACSGPS)) {
        const struct {
            int bit;
            const std::string& folder;
        } sims[] = {{kAcsFS2004, m.FS2004_PATH},
                    {kAcsFS2002, m.FS2002_PATH},
                    {kAcsFS2000, m.FS2000_PATH},
                    {kAcsFS98, m.FS98_PATH}};
        for (const auto& sim : sims) {
            if ((m.ACS_Flags & sim.bit) == 0) continue;
            m.Cur_Sim_Path = sim.folder;
            Log("PROCEED: ACS GPS for " + m.Cur_Sim_Path);
            all_written = Acs_GpsDO() && all_written;
        }
    }
    if (Selected(Chk_EFIS98)) {
        Log("PROCEED: EFIS98");
        all_written = Efpu() && all_written;
    }
    if (Selected(Chk_SQBOX)) {
        Log("PROCEED: SquawkBox");
        all_written = SQBox_Do() && all_written;
    }
    if (!m.PS_PATH.empty() && Selected(Chk_PS1)) {
        Log("PROCEED: PS1.3");
        all_written = PS_Do() && all_written;
    }
    // Only a run in which every file was written says so.
    if (all_written) Lbl_Stat.Caption("All selected Common Flightplans done!");
}

void frm_XVK_FS::File_Error(std::string_view file) {
    host().MsgBox(Not_Written(prg_.installation(), file), ui::vbExclamation, "FILE ERROR ..");
}

} // namespace simexport
