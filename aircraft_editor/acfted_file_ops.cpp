// frm_ACFTED: new aircraft, save as, delete, the encode mark and the password box.
#include "aircraft_editor/frm_acfted.h"
#include "aircraft_editor/frm_new.h"
#include "aircraft_editor/program.h"
#include "platform/text/compare.h"
#include "platform/ui/host.h"
#include "platform/ui/types.h"
#include "shared/aircraft/aircraft_data_set.h"
#include "shared/aircraft/aircraft_paths.h"
#include "shared/text/trim.h"

namespace aircraft_editor {

namespace {

// An ID that cannot name a plain file of the folder Aircraft.
void Refuse_ID(ui::Host& host, const std::string& id, const std::string& title) {
    host.MsgBox("ID : " + id + " can not name an Aircraft File !   ", ui::vbExclamation, title);
}

bool New_ID_Usable(const std::string& id) {
    return aircraft::Is_Usable_ID(id) &&
           id.find_first_of(aircraft::kIdRefusedInNewCharacters) == std::string::npos;
}

} // namespace

void frm_ACFTED::mnu_New_Click() {
    if (Lst_VAL.ListCount() > 0 && !REC_SAVE()) return;
    Frm_New& dlg = prg_.frm_new();
    if (!dlg.Run(kNewCaption)) return;
    const std::string name = dlg.Txt_ACNAME.Text();
    const std::string id(shared::Trim(dlg.Txt_ACID.Text()));
    if (name.empty() || id.size() < 4) return;
    if (!New_ID_Usable(id)) {
        Refuse_ID(host(), id, "NEW AIRCRAFT");
        return;
    }
    const platform::fs::Installation& inst = prg_.installation();
    if (inst.file_exists(aircraft::Aircraft_File(id))) {
        host().MsgBox(std::string(aircraft::kExistingIdText), ui::vbExclamation);
        return;
    }
    if (!prg_.dictionary) return;
    if (const std::optional<aircraft::FileProblem> p =
            aircraft::Create_Aircraft(inst, *prg_.dictionary, name, id)) {
        Tell(*p);
        return;
    }
    host().MsgBox("CREATED NEW AIRCTAFT FOLDER, MAIN- AND PERFORMANCE RECORDS FOR \r" + id +
                      "\r\rOpen this Aircraft in Menu to enter Data now!",
                  ui::vbExclamation);
}

void frm_ACFTED::mnu_save_as_Click() {
    if (open_id_.empty()) return;
    if (Lst_VAL.ListCount() > 0 && !REC_SAVE()) return;
    Frm_New& dlg = prg_.frm_new();
    if (!dlg.Run(kSaveAsCaption)) return;
    const std::string name = dlg.Txt_ACNAME.Text();
    const std::string id(shared::Trim(dlg.Txt_ACID.Text()));
    const std::string title = "SAVE AIRCRAFT AS ...";
    if (name.empty() || id.size() < 4) return;
    if (!New_ID_Usable(id)) {
        Refuse_ID(host(), id, title);
        return;
    }
    const platform::fs::Installation& inst = prg_.installation();
    // A folder of that name without its aircraft file is taken as an aircraft too: the copy
    // would mix its files with the ones found there.
    if (inst.file_exists(aircraft::Aircraft_File(id)) ||
        inst.exists(aircraft::Aircraft_Folder(id))) {
        host().MsgBox(std::string(aircraft::kExistingIdText), ui::vbExclamation, title);
        return;
    }
    // The copy holds the records as the window shows them, the value being typed among them.
    Take_Edited_Value();
    // The layer changes the records it is given: the window takes them over only when every
    // file of the copy is written.
    aircraft::AircraftFile copy = Records();
    const bool drop_fleet = dlg.Chk_FLEET.Value() == ui::vbChecked;
    // The copy keeps the aircraft's protection: a rename by save as and delete must not leave
    // the only copy open to anyone.
    const bool encode = mnu_ENC.Checked();
    if (const std::optional<aircraft::FileProblem> p =
            aircraft::Save_Aircraft_As(inst, copy, open_id_, name, id, drop_fleet,
                                       shared::Trim(Txt_AUTHOR.Text()), UPASSW, encode)) {
        // Nothing of that ID was there before: a half-made copy goes again.
        aircraft::Delete_Aircraft(inst, id);
        Tell(*p);
        return;
    }
    const bool main_shown = status == 0 && RC == Lbl_MAIN.Caption();
    Lbl_MAIN.Caption(copy.main->text);
    Lbl_ACID.Caption(copy.main->aircraft_id());
    open_id_ = id;
    Lbl_ACPATH.Caption(inst.suite_path(aircraft::Aircraft_Folder(open_id_)));
    if (drop_fleet) Cbo_FLEET.Clear();
    if (copy.stops) Lbl_EROP.Caption(copy.stops->text);
    if (main_shown) {
        RC = Lbl_MAIN.Caption();
        Lbl_REC.Caption(RC);
    }
    saved_encoded_ = encode;
    saved_password_ = encode ? UPASSW : std::string();
    Caption(std::string(kTitle) + " -- " + id + (encode ? "  [ENCODED]" : ""));
}

void frm_ACFTED::mnu_Acft_del_Click() {
    const std::string kept = Lbl_ACID.Caption();
    Frm_New& dlg = prg_.frm_new();
    dlg.Load();
    dlg.Lst_ACFT.Clear();
    for (const std::string& id : aircraft::Aircraft_List(prg_.installation()))
        dlg.Lst_ACFT.AddItem(id);
    dlg.Run(kDeleteCaption);
    const std::string id = Lbl_ACID.Caption();
    Lbl_ACID.Caption(kept);
    const std::string title = "DELETE FILE ...";
    if (id.empty()) return;
    if (id == kept || id == open_id_) {
        host().MsgBox("Cannot Delete open File " + id + " !    ", ui::vbCritical, title);
        return;
    }
    if (host().MsgBox("Delete File " + id + " ?    ", ui::vbQuestion | ui::vbOKCancel, title) !=
        ui::vbOK)
        return;
    // A protected aircraft goes only with its password.
    if (!Aircraft_Password_Given(id)) return;
    if (!aircraft::Delete_Aircraft(prg_.installation(), id))
        host().MsgBox("Could not delete File " + id + " !    ", ui::vbCritical, title);
}

void frm_ACFTED::mnu_ENC_Click() {
    mnu_ENC.Checked(!mnu_ENC.Checked());
    enc_by_password_ = false;
    // A change after SAVE ACTUAL LIST is asked about before it is written.
    reced = 0;
    // The aircraft file changes form whatever list is shown, also with none (a new aircraft,
    // the performance screen before a list is chosen).
    if (dchanged == 0 && !open_id_.empty()) dchanged = 1;
    if (!mnu_ENC.Checked()) {
        UPASSW.clear();
        return;
    }
    const std::optional<std::string> typed = host().masked_input_box(
        " Enter or confirm your password for this aircraft! (max.30 characters)  ",
        "AIRCRAFT PASSWORD", UPASSW);
    const std::optional<std::string> answer = Password_Answer(typed);
    if (answer && !answer->empty()) UPASSW = *answer;
}

void frm_ACFTED::Txt_PW_Change() {
    if (Txt_PW.Text().size() > kPasswordLength) return; // the box takes no more
    // The author record keeps the password without surrounding blanks, and the open compares
    // with that: a password is set by the same rule.
    const std::string typed = platform::text::to_upper(shared::Trim(Txt_PW.Text()));
    // The box shown anew with the aircraft's own password changes nothing.
    if (typed == UPASSW) return;
    UPASSW = typed;
    // A change after SAVE ACTUAL LIST is asked about before it is written.
    reced = 0;
    // Only an encoded file holds a password: one typed while the mark is off would never be
    // written, so the mark goes on with it, and off again when the password is cleared.
    if (!UPASSW.empty() && !open_id_.empty() && !mnu_ENC.Checked()) {
        mnu_ENC.Checked(true);
        enc_by_password_ = true;
    } else if (UPASSW.empty() && enc_by_password_) {
        mnu_ENC.Checked(false);
        enc_by_password_ = false;
    }
}

} // namespace aircraft_editor
