// frm_ACFTED: start-up, ending, help, and the state without an open aircraft.
#include "aircraft_editor/frm_acfted.h"
#include "aircraft_editor/frm_new.h"
#include "aircraft_editor/program.h"
#include "platform/ui/host.h"
#include "platform/ui/types.h"
#include "shared/aircraft/record_dictionary.h"
#include "shared/text/trim.h"

namespace aircraft_editor {

void frm_ACFTED::Form_Load() {
    platform::request::Library& lib = prg_.library();
    lib.set_program_version(version_text());
    std::string computer, user, system;
    lib.get_system_info(computer, user, system);
    Txt_AUTHOR.Text(std::string(shared::Trim(user.substr(0, user.find('\0')))));
    Move(Left(), Top(), 11160, 7920);
    center_on_screen();
    prg_.frm_new().Load();
    Pic_DBG.Move(120, 7920, Pic_DBG.Width(), Pic_DBG.Height());
    Frame_REC.Move(120, 1080, Frame_REC.Width(), Frame_REC.Height());
    Frame_ITEMS.ZOrder(0);
    Frame_ITEMS.Enabled(false);
    Frame_FLEET.Enabled(false);
    Caption(std::string(kTitle));
    prg_.dictionary = aircraft::LoadIni(prg_.installation());
    const auto& d = prg_.dictionary;
    if (!d || (d->main_items.empty() && d->fleet_items.empty() && d->erops_items.empty() &&
               d->perf_templates.empty())) {
        // Without the dictionary no record screen and no new aircraft can be built. A file that
        // is there but defines nothing is damaged, not missing.
        const char* what = d ? "damaged" : "not found";
        prg_.dictionary.reset();
        host().MsgBox(std::string("Incomplete Installation : File ACFTED.CFG ") + what + " !   ",
                      ui::vbOKOnly | ui::vbCritical, "FILE OPEN ERROR ...");
        prg_.frm_new().Unload();
        host().end_program();
        return;
    }
    Clear_Aircraft();
}

void frm_ACFTED::Clear_Aircraft() {
    open_id_.clear();
    Lbl_ACID.Caption("");
    Lbl_ACPATH.Caption("");
    Lbl_MAIN.Caption("");
    Lbl_EROP.Caption("");
    Lbl_REC.Caption("");
    Cbo_FLEET.Clear();
    Cbo_FLEET.Enabled(false);
    Lst_PERFED.Clear();
    Lst_VAL.Clear();
    Lst_SORT.Clear();
    RC.clear();
    PERFILE.clear();
    Close_List();
    Forget_Cruise_Item();
    for (int i = 0; i < kItemSlots; ++i) {
        Lbl_ITEMS(i).Visible(false);
        Txt_ITEMS(i).Visible(false);
    }
    Txt_PW.Text("");
    UPASSW.clear();
    mnu_save.Enabled(false);
    mnu_save_as.Enabled(false);
    mnu_Fleet_New.Enabled(false);
    Frame_ITEMS.Enabled(false);
    Frame_FLEET.Enabled(false);
    Frame_REC.Enabled(false);
    Caption(std::string(kTitle));
    dchanged = 0;
    reced = 0;
}

void frm_ACFTED::Form_Unload(int& /*cancel*/) {
    REC_SAVE();
    prg_.frm_new().Unload();
    host().end_program();
}

void frm_ACFTED::Form_KeyDown(int& key_code, int /*shift*/) {
    if (key_code == ui::vbKeyF1) Help();
}

void frm_ACFTED::Help() {
    ui::HelpRequest r;
    r.help_file = prg_.installation().suite_path("aced.chm");
    host().help(r);
}

} // namespace aircraft_editor
