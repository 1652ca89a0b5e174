// frm_ACFTED: opening an aircraft, after the password question when it is protected.
#include <algorithm>

#include "aircraft_editor/frm_acfted.h"
#include "aircraft_editor/frm_new.h"
#include "aircraft_editor/program.h"
#include "platform/ui/host.h"
#include "platform/ui/types.h"
#include "shared/aircraft/aircraft_paths.h"
#include "shared/aircraft/aircraft_sets.h"
#include "shared/text/trim.h"

namespace aircraft_editor {

void frm_ACFTED::mnu_load_Click() {
    // Nothing pending of the aircraft open so far may reach the one about to be opened; what
    // could not be written keeps it open.
    if (!REC_SAVE()) return;
    std::int16_t ok = 0;
    LOAD_ACFT(ok);
    if (ok == -1)
        Cmd_MAIN_Click();
    else
        host().MsgBox("Could not open the Aircraft ...   ", ui::vbCritical, "DATA ERROR!");
}

void frm_ACFTED::LOAD_ACFT(std::int16_t& ok) {
    // What the open's REC_SAVE has kept is written; nothing of it may be written again while
    // the next aircraft fills the stores.
    reced = 0;
    dchanged = 0;
    Lbl_ACPATH.Caption("");
    Frm_New& dlg = prg_.frm_new();
    dlg.Load();
    dlg.Lst_ACFT.Clear();
    for (const std::string& id : aircraft::Aircraft_List(prg_.installation()))
        dlg.Lst_ACFT.AddItem(id);
    // Cancel leaves Lbl_ACID as it was: with an aircraft open, that one is read again.
    dlg.Run(kOpenCaption);
    const std::string id = Lbl_ACID.Caption();
    // Nothing of the aircraft shown so far may pass into the one read now: an item box of its
    // record screen that loses the focus while the stores fill would store its record there.
    Clear_Aircraft();
    if (id.empty() || !Read_Into_Stores(id)) {
        Clear_Aircraft();
        return;
    }
    mnu_save.Enabled(true);
    mnu_save_as.Enabled(true);
    RC = Lbl_MAIN.Caption();
    Frame_FLEET.Enabled(true);
    Frame_ITEMS.Enabled(true);
    Lbl_REC.Caption(RC);
    dchanged = 0;
    reced = 0;
    ok = -1;
}

bool frm_ACFTED::Read_Into_Stores(const std::string& id, const std::vector<std::string>& known) {
    const platform::fs::Installation& inst = prg_.installation();
    if (!aircraft::Is_Usable_ID(id)) return false;
    Lbl_ACPATH.Caption(inst.suite_path(aircraft::Aircraft_Folder(id)));
    UPASSW.clear();
    aircraft::AircraftRead read = aircraft::Read_Aircraft(inst, id, aircraft::ReadOrder::Editor);
    if (!read.problem && read.file)
        read.problem = aircraft::Check_Editable(id + ".AIR", *read.file);
    if (read.problem) {
        Tell(*read.problem);
        return false;
    }
    const aircraft::AircraftFile& a = *read.file;
    // Every author record's password is asked for; the reader refuses two different ones. A
    // password the user has just given for this aircraft is not asked again.
    std::vector<std::string> asked;
    for (const std::string& pw : a.passwords)
        if (std::find(known.begin(), known.end(), pw) == known.end()) asked.push_back(pw);
    if (!Passwords_Given(asked)) return false;
    const std::string password = a.passwords.empty() ? std::string() : a.passwords.front();
    // Every file of the aircraft folder is one performance list; without any the aircraft
    // cannot be edited.
    const std::vector<aircraft::PerformanceEntry> entries = aircraft::Performance_Entries(inst, id);
    if (entries.empty()) return false;

    open_id_ = id;
    // The protection is the aircraft's: the encode mark follows its aircraft file, whatever
    // form a list of its folder has.
    mnu_ENC.Checked(a.encoded);
    enc_by_password_ = false;
    saved_encoded_ = a.encoded;
    saved_password_ = password;
    UPASSW = password;
    if (a.author) Txt_AUTHOR.Text(a.author->author());
    Cbo_FLEET.Clear();
    Lbl_EROP.Caption(a.stops ? a.stops->text : std::string());
    Lbl_MAIN.Caption(a.main->text);
    Lbl_ACID.Caption(a.main->aircraft_id());
    for (const aircraft::FleetRecord& f : a.fleets) Cbo_FLEET.AddItem(f.text);
    Txt_PW.Text(UPASSW);
    Caption(std::string(kTitle) + " -- " + Lbl_ACID.Caption() + (a.encoded ? "  [ENCODED]" : ""));
    Cbo_FLEET.Enabled(false);
    if (Cbo_FLEET.ListCount() > 0) {
        Cbo_FLEET.Enabled(true);
        Cbo_FLEET.ListIndex(0);
    }
    Frame_REC.Enabled(true);
    Lst_PERFED.Clear();
    list_files_.clear();
    for (const aircraft::PerformanceEntry& e : entries) {
        Lst_PERFED.AddItem(e.header);
        list_files_.push_back(e.file);
    }
    Lst_PERFED.ListIndex(-1);
    Lst_PERFED.ListIndex(0);
    return true;
}

void frm_ACFTED::Tell(const aircraft::FileProblem& p) {
    host().MsgBox(p.text, ui::vbCritical, p.title);
}

} // namespace aircraft_editor
