// frm_ACFTED: start-up, ending, help, and the state without an open aircraft.
#include "aircraft_editor/frm_acfted.h"
#include "aircraft_editor/frm_new.h"
#include "aircraft_editor/program.h"
#include "platform/ui/host.h"
#include "platform/ui/types.h"
#include "shared/aircraft/performance_format.h"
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
    if (!prg_.dictionary) {
        // Without the dictionary no record screen and no new aircraft can be built.
        Stop_Without_Dictionary("Incomplete Installation : File ACFTED.CFG not found !   ");
        return;
    }
    // A dictionary that breaks the rules the readers of the records rely on would build
    // screens and new aircraft files that no program can use.
    const std::vector<std::string> broken = aircraft::Check_Dictionary(*prg_.dictionary);
    if (!broken.empty()) {
        // The first rules name the damage; a box of every rule a junk file breaks would not
        // fit the screen.
        constexpr std::size_t shown = 10;
        std::string text = "Incomplete Installation : File ACFTED.CFG is damaged !   \r";
        for (std::size_t i = 0; i < broken.size() && i < shown; ++i) text += "\r" + broken[i];
        if (broken.size() > shown)
            text += "\r... and " + std::to_string(broken.size() - shown) + " more";
        Stop_Without_Dictionary(text);
        return;
    }
    Clear_Aircraft();
}

void frm_ACFTED::Stop_Without_Dictionary(const std::string& text) {
    prg_.dictionary.reset();
    host().MsgBox(text, ui::vbOKOnly | ui::vbCritical, "FILE OPEN ERROR ...");
    prg_.frm_new().Unload();
    // A start-up that cannot go on has failed, as every program's does.
    host().end_program_failed();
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
    list_files_.clear();
    Lst_VAL.Clear();
    Lst_SORT.Clear();
    RC.clear();
    PERFILE.clear();
    Txt_ENG.Text("");
    Close_List();
    Forget_Cruise_Item();
    for (int i = 0; i < kItemSlots; ++i) {
        Lbl_ITEMS(i).Visible(false);
        Txt_ITEMS(i).Visible(false);
    }
    // The performance screen of an aircraft that was open goes: no labels, boxes or remark of
    // its list stay, and the record screen is in front as after start-up.
    FT.clear();
    Lbl_REM.Caption("");
    for (int i = 0; i < aircraft::kCodeCount; ++i) {
        Lbl_FORMAT(i).Caption("");
        Txt_PER(i).Text("");
        Txt_PER(i).Visible(false);
    }
    Cmd_ADD.Enabled(false);
    Cmd_APPLY.Enabled(false);
    Cmd_RECDel.Enabled(false);
    status = 0;
    Frame_ITEMS.Caption(std::string(kMainScreen));
    Frame_ITEMS.ZOrder(0);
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

void frm_ACFTED::Form_Unload(int& cancel) {
    // Changes that could not be written keep the window open (told); declined ones do not.
    if (!REC_SAVE()) {
        cancel = 1;
        return;
    }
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
