// The plan loader's door and what start-up calls of the departure position. Each does the
// least start-up needs until its own work lands.
#include "platform/ui/types.h"
#include "simexport/frm_xvk_fs.h"
#include "simexport/program.h"

namespace simexport {

void frm_XVK_FS::CmdLoad_Click() {
    Lbl_Stat.Caption("");
    CMDialog1.CancelError(true);
    CMDialog1.DialogTitle("Open Segment File ..");
    CMDialog1.InitDir(prg_.installation().suite_path("Flplan\\Segment"));
    CMDialog1.Filter("Segment-Files (*.RLS;*.PBR;*.IFT)|*.RLS;*.PBR;*.IFT");
    CMDialog1.FileName("");
    if (!CMDialog1.ShowOpen()) return;
    std::string path = CMDialog1.FileName();
    Load_FLP(path);
    // Whatever the load did: the caption names the chosen file.
    Caption(s().main_title + " - " + CMDialog1.FileTitle());
    TabStrip1.TabIndex(1);
    Lbl_Stat.Caption("Select initial position, title and description for FS 2002 Files..");
}

bool frm_XVK_FS::Load_FLP(std::string& /*path*/) {
    // No segment file is read yet: the window stays as it is.
    return false;
}

void frm_XVK_FS::Make_PLN_Pos() {}

} // namespace simexport
