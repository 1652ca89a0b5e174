// frm_ACFTED: EXPORT and IMPORT Aircraft, one aircraft and its folder in one export file
// Aircraft\<id>.XVX, written and read through the container layer.
#include <string>
#include <vector>

#include "aircraft_editor/frm_acfted.h"
#include "aircraft_editor/frm_new.h"
#include "aircraft_editor/program.h"
#include "platform/fs/files.h"
#include "platform/ui/host.h"
#include "platform/ui/types.h"
#include "shared/aircraft/aircraft_paths.h"
#include "shared/container/container_reader.h"
#include "shared/container/container_writer.h"

namespace aircraft_editor {

namespace {

// The names of Aircraft\*<ext> without the extension, the extension compared as written.
std::vector<std::string> Names_Ending(const platform::fs::Installation& inst,
                                      std::string_view ext) {
    std::vector<std::string> names;
    for (const std::string& name : inst.list("Aircraft", "*" + std::string(ext)))
        if (name.size() > ext.size() &&
            name.compare(name.size() - ext.size(), ext.size(), ext) == 0)
            names.push_back(name.substr(0, name.size() - ext.size()));
    return names;
}

// The export file of the aircraft; false when anything could not be read or written, and then
// the older export file stays as it was.
bool Write_Export(const platform::fs::Installation& inst, const std::string& id) {
    const std::string p = "\\" + aircraft::Aircraft_Folder(id);
    const platform::fs::Path folder = inst.resolve(aircraft::Aircraft_Folder(id));
    if (!platform::fs::folder_exists(folder)) return false;
    shared::container::ContainerWriter out;
    if (!out.open(inst.resolve(aircraft::Aircraft_Folder(id) + ".XVX"), false) ||
        !out.add_folder(p) || !out.add_file(p + ".AIR", inst.resolve(aircraft::Aircraft_File(id))))
        return false;
    for (const std::string& name : platform::fs::list(folder, "*"))
        if (!out.add_file(p + "\\" + name, folder / name)) return false;
    return out.commit();
}

} // namespace

void frm_ACFTED::mnu_AcftEXP_Click() {
    const platform::fs::Installation& inst = prg_.installation();
    Lbl_EXP.Caption("");
    Frm_New& dlg = prg_.frm_new();
    dlg.Load();
    dlg.Lst_ACFT.Clear();
    for (const std::string& id : Names_Ending(inst, ".AIR")) dlg.Lst_ACFT.AddItem(id);
    dlg.Run(kExportCaption);
    const std::string id = Lbl_EXP.Caption();
    if (id.empty()) return;
    const std::string p = "\\" + aircraft::Aircraft_Folder(id);
    // A cut export file would be imported elsewhere as a whole aircraft: it is never left.
    if (!aircraft::Is_Usable_ID(id) || !Write_Export(inst, id)) {
        host().MsgBox("Export Error! File " + p + ".XVX not written, older file kept ..!  ",
                      ui::vbCritical, "FILE ERROR...");
        return;
    }
    host().MsgBox("File " + p + ".XVX export completed!   ", ui::vbExclamation, "EXPORT FILE ..");
}

void frm_ACFTED::mnu_ACFTImp_Click() {
    const platform::fs::Installation& inst = prg_.installation();
    Lbl_EXP.Caption("");
    Frm_New& dlg = prg_.frm_new();
    dlg.Load();
    dlg.Lst_ACFT.Clear();
    for (const std::string& name : Names_Ending(inst, ".XVX")) dlg.Lst_ACFT.AddItem(name);
    dlg.Run(kImportCaption);
    const std::string name = Lbl_EXP.Caption();
    if (name.empty()) return;
    // The whole file is checked before anything is written, and then written all or nothing.
    const bool done = platform::fs::is_plain_name(name) &&
                      shared::container::import_container(
                          inst, inst.resolve("Aircraft\\" + name + ".XVX"), Import_Password_Check())
                              .outcome == shared::container::ImportOutcome::Completed;
    if (!done) {
        host().MsgBox("Import Error! Please remove incomplete Aircraft..!  ", ui::vbCritical,
                      "FILE ERROR...");
        return;
    }
    host().MsgBox("File import completed!   ", ui::vbExclamation, "IMPORT FILE ..");
}

} // namespace aircraft_editor
