// frm_ACFTED: EXPORT and IMPORT Aircraft, one aircraft and its folder in one export file
// Aircraft\<id>.XVX, written and read through the container layer.
#include <string>
#include <vector>

#include "aircraft_editor/aircraft_export_entries.h"
#include "aircraft_editor/frm_acfted.h"
#include "aircraft_editor/frm_new.h"
#include "aircraft_editor/program.h"
#include "platform/fs/files.h"
#include "platform/text/compare.h"
#include "platform/ui/host.h"
#include "platform/ui/types.h"
#include "shared/aircraft/aircraft_paths.h"
#include "shared/aircraft/carried_file.h"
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

// The export file of the aircraft: empty when written, else why not, and then the older export
// file stays as it was. A link that leads out of the installation is not the aircraft's to pack,
// and a file the programs would not read back whole is not exported. Its first entry lists
// every file with its line count and check, so that an import tells a cut or changed export
// from a whole one.
std::string Write_Export(const platform::fs::Installation& inst, const std::string& id) {
    const std::string p = "\\" + aircraft::Aircraft_Folder(id);
    const platform::fs::Path folder = inst.resolve(aircraft::Aircraft_Folder(id));
    if (!platform::fs::folder_exists(folder)) return "folder " + p + " missing";
    std::vector<shared::container::ListedEntry> entries;
    entries.push_back({p + ".AIR", 0, inst.place(aircraft::Aircraft_File(id))});
    // By the name on disk: a name beyond ASCII is opened as it lies there.
    for (const std::string& name : platform::fs::list(folder, "*"))
        if (name != shared::container::kContentsName)
            entries.push_back(
                {p + "\\" + name, 0, inst.place(aircraft::Aircraft_Folder(id) + "\\" + name)});
    for (const shared::container::ListedEntry& e : entries) {
        if (e.source.leads_out())
            return e.relative + " is a link that leads out of the installation";
        if (std::string why = aircraft::Carried_File_Problem(e.relative, e.source.native());
            !why.empty())
            return why;
    }
    using shared::container::ListedResult;
    const shared::container::ListedReport r = shared::container::write_listed(
        inst.place(aircraft::Aircraft_Folder(id) + ".XVX"), p,
        p + "\\" + std::string(shared::container::kContentsName), entries);
    switch (r.result) {
    case ListedResult::Written:
        return {};
    case ListedResult::Unreadable:
        return r.relative + " cannot be read";
    // The format has no escape for a line that would read as an entry of its own.
    case ListedResult::HeaderLine:
        return r.relative + " holds a line beginning with XVX= or XVP=";
    case ListedResult::Changed:
        return r.relative + " changed during the export";
    case ListedResult::NotWritten:
        break;
    }
    return p + ".XVX cannot be written";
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
    const std::string why =
        aircraft::Is_Usable_ID(id) ? Write_Export(inst, id) : "the ID cannot name a file";
    if (!why.empty()) {
        host().MsgBox("Export Error! File " + p + ".XVX not written, older file kept ..!  \r\r" +
                          why,
                      ui::vbCritical, "FILE ERROR...");
        return;
    }
    host().MsgBox("File " + p + ".XVX export completed!   ", ui::vbExclamation, "EXPORT FILE ..");
}

void frm_ACFTED::mnu_ACFTImp_Click() {
    const platform::fs::Installation& inst = prg_.installation();
    // The import may replace the aircraft that is open: what is pending of it is kept or
    // declined first, as before an open.
    if (!REC_SAVE()) return;
    Lbl_EXP.Caption("");
    Frm_New& dlg = prg_.frm_new();
    dlg.Load();
    dlg.Lst_ACFT.Clear();
    for (const std::string& name : Names_Ending(inst, ".XVX")) dlg.Lst_ACFT.AddItem(name);
    dlg.Run(kImportCaption);
    const std::string name = Lbl_EXP.Caption();
    if (name.empty()) return;
    // The whole file is checked before anything is written, and then written all or nothing;
    // it may carry its one aircraft and nothing else, and a protected aircraft it would replace
    // asks its password first.
    Aircraft_Export_Entries entries;
    const auto given = std::make_shared<std::vector<std::string>>();
    std::string why;
    if (!platform::fs::is_plain_name(name)) {
        why = "it cannot be read";
    } else {
        const shared::container::ImportReport report = shared::container::import_container(
            inst, inst.resolve("Aircraft\\" + name + ".XVX"), Import_Password_Check(given),
            [&entries](std::string_view path, bool folder) { return entries.Check(path, folder); },
            aircraft::Carried_File_Problem);
        if (report.outcome != shared::container::ImportOutcome::Completed)
            why = report.outcome == shared::container::ImportOutcome::Stopped
                      ? "the password of the aircraft was not given"
                      : report.reason;
    }
    if (!why.empty()) {
        // The box names the export file and, where one inside it is at fault, that one.
        host().MsgBox("Import Error! Please remove incomplete Aircraft..!  \r\r\\Aircraft\\" +
                          name + ".XVX : " + why + " - nothing was imported.",
                      ui::vbCritical, "FILE ERROR...");
        return;
    }
    // The import has landed whatever the reading of it below brings: it is said first.
    host().MsgBox("File import completed!   ", ui::vbExclamation, "IMPORT FILE ..");
    // The window shows what was imported: records kept from before would be written over it
    // with the next save.
    if (!open_id_.empty() &&
        platform::text::to_upper(entries.ID()) == platform::text::to_upper(open_id_))
        Reload_After_Import(*given);
}

void frm_ACFTED::Reload_After_Import(const std::vector<std::string>& given) {
    const std::string id = open_id_;
    // The password of the aircraft open, and those just given for the import, are not asked
    // again when the imported file holds them.
    std::vector<std::string> known = given;
    if (!UPASSW.empty()) known.push_back(UPASSW);
    if (!saved_password_.empty()) known.push_back(saved_password_);
    Clear_Aircraft();
    if (Read_Into_Stores(id, known)) {
        mnu_save.Enabled(true);
        mnu_save_as.Enabled(true);
        Frame_FLEET.Enabled(true);
        Frame_ITEMS.Enabled(true);
        dchanged = 0;
        reced = 0;
        Cmd_MAIN_Click();
        return;
    }
    Clear_Aircraft();
    host().MsgBox("Could not open the Aircraft ...   ", ui::vbCritical, "DATA ERROR!");
}

} // namespace aircraft_editor
