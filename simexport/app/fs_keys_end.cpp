// The window's own keys, the tab strip, the help, the F12 route-file dump and the end.
#include "platform/ui/host.h"
#include "platform/ui/types.h"
#include "simexport/app/frm_atc.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"

namespace simexport {

void frm_XVK_FS::Form_KeyDown(int& key_code, int /*shift*/) {
    Lbl_Stat.Caption("");
    if (key_code == ui::vbKeyF1) Help();
    if (key_code == ui::vbKeyF12) PS_Dump_Open();
}

void frm_XVK_FS::Form_KeyPress(int& key_ascii) {
    // No control of the window ever receives Enter.
    if (key_ascii == 13) key_ascii = 0;
}

void frm_XVK_FS::TabStrip1_Click() {
    switch (TabStrip1.SelectedItem()) {
    case 1:
        Picture3.ZOrder(0);
        Lbl_Stat.Caption("Select initial position, title and description for FS 2002 Files..");
        break;
    case 2:
        Picture2.ZOrder(0);
        Lbl_Stat.Caption("Check Items for common Output Files..");
        break;
    case 3:
        Picture1.ZOrder(0);
        Lbl_Stat.Caption("Enter customized values for the FS Adventures ..");
        break;
    default:
        break;
    }
}

void frm_XVK_FS::Help() {
    ui::HelpRequest r;
    r.help_file = prg_.installation().suite_path("xvk_fs_help.chm");
    host().help(r);
}

void frm_XVK_FS::PS_Dump_Open() {
    CMDialog1.CancelError(true);
    CMDialog1.DialogTitle("Open PS13 File ..");
    CMDialog1.InitDir(s().PS_PATH + "\\ROUTES");
    CMDialog1.Filter("Route-Files (*.ROU)|*.ROU");
    CMDialog1.FileName("");
    CMDialog1.FilterIndex(1);
    CMDialog1.Flags(0);
    if (!CMDialog1.ShowOpen()) return;
    if (!CMDialog1.FileName().empty()) PS_RouDump(CMDialog1.FileName());
}

void frm_XVK_FS::Form_Unload(int& /*cancel*/) {
    const platform::fs::Installation& inst = prg_.installation();
    prg_.atc().Unload();
    for (const char* f : {"C:\\tmp.ADV", "C:\\tmp.apl"})
        if (inst.file_exists(f)) inst.delete_file(f);
    const std::string& aplc32 = s().APLC32_PATH;
    if (!aplc32.empty())
        for (const char* f : {"\\tmp.txt", "\\tmp.adv"})
            if (inst.file_exists(aplc32 + f)) inst.delete_file(aplc32 + f);
    host().end_program();
}

} // namespace simexport
