// The cycle frame of Frm_DataSet: the list of the cycle folders NAVDB\xvk<id> with the active
// cycle selected, the activation of another and the remove command.
#include "datasetup/cycle_copy.h"
#include "datasetup/frm_dataset.h"
#include "datasetup/program.h"
#include "platform/process/launcher.h"
#include "platform/text/compare.h"
#include "platform/ui/host.h"
#include "shared/settings/ini_items.h"

namespace datasetup {

std::string Frm_DataSet::active_cycle() const {
    return shared::settings::GET_INI_ITEM(inst(), folder() + std::string(kNavCycleIni), "NAVDATA",
                                          "Active_Cycle");
}

void Frm_DataSet::Refresh_Cycles() {
    Dir1.Refresh();
    Lst_Cycles.Clear();
    const std::string active = active_cycle();
    int found = -1;
    for (int i = 0; i < Dir1.ListCount(); ++i) {
        const std::string path = Dir1.List(i);
        const std::size_t at = platform::text::to_upper(path).find("NAVDB\\XVK");
        if (at == std::string::npos) continue;
        // Nine characters from the "xvk" of the folder name, in their own letter case.
        const std::string name = path.substr(at + 6, 9);
        Lst_Cycles.AddItem(name);
        if (name == active) found = Lst_Cycles.ListCount() - 1;
    }
    if (found >= 0) Lst_Cycles.ListIndex(found); // raises the click of the list
}

void Frm_DataSet::Lst_Cycles_Click() {
    Cmd_Activate.Enabled(Lst_Cycles.Text() != active_cycle());
    // Neither the active cycle nor the only one can be removed.
    Cmd_Delete.Enabled(Lst_Cycles.ListCount() >= 2 && Cmd_Activate.Enabled());
}

CycleCopy Frm_DataSet::install_cycle(const std::string& name, bool append_direct,
                                     bool delete_indexes) {
    const std::string cycle_folder = folder() + "\\navdb\\" + name;
    File1.Path(cycle_folder);
    File1.Refresh();
    std::vector<std::string> names;
    for (int i = 0; i < File1.ListCount(); ++i) names.push_back(File1.List(i));
    return copy_cycle(inst(), cycle_folder, names, append_direct, delete_indexes);
}

void Frm_DataSet::Cmd_Activate_Click() {
    if (Lst_Cycles.ListIndex() < 0) return;
    const std::string name = Lst_Cycles.Text();
    host().mouse_pointer(ui::vbHourglass);
    status("Removing old files and copying new..");
    // Every cycle but 200303 gets the direct segments; the test respects letter case.
    const bool direct = (folder() + "\\navdb\\" + name).find("xvk200303") == std::string::npos;
    const CycleCopy copy = install_cycle(name, direct, true);
    if (!copy.ok) {
        status("Cycle " + name + " not activated: " + copy.failed + " failed !");
        host().mouse_pointer(ui::vbDefault);
        host().MsgBox("Cycle " + name + " not activated !\r\r" + copy.failed +
                          " could not be copied; the active cycle stays as it was.   ",
                      ui::vbOKOnly | ui::vbExclamation, "ACTIVATE CYCLE ..");
        return;
    }
    const std::string ini = folder() + std::string(kNavCycleIni);
    const bool noted = shared::settings::PUT_INI_ITEM(inst(), ini, "NAVDATA", "Active_Cycle", name);
    // The files are in place and their indexes gone: the index builder is due either way.
    platform::process::start_program(host().launcher(), inst(), "XVK_NAVIND.exe");
    if (noted) {
        status("Cycle " + name + " activated !");
    } else {
        status("Cycle " + name + " copied: " + ini + " failed !");
        host().mouse_pointer(ui::vbDefault);
        host().MsgBox("The files of cycle " + name + " are in place, but " + ini +
                          " could not be written: the list does not show it as active.   ",
                      ui::vbOKOnly | ui::vbExclamation, "ACTIVATE CYCLE ..");
    }
    Lst_Cycles_Click();
    host().mouse_pointer(ui::vbDefault);
}

void Frm_DataSet::Cmd_Delete_Click() {
    const int answer = host().MsgBox("Remove this Cycle and loose all data! Are you shure?   ",
                                     ui::vbOKCancel | ui::vbQuestion, "DELETE CYCLE");
    if (answer != ui::vbOK) return;
    // The command deletes no file and no folder: the list is only rebuilt.
    Refresh_Cycles();
}

} // namespace datasetup
