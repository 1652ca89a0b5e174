// frm_ACFTED: saving the open aircraft whole, and REC_SAVE, which keeps pending changes. What
// a save writes is written whole or not at all, and always with the value still being edited.
#include "aircraft_editor/frm_acfted.h"
#include "aircraft_editor/program.h"
#include "platform/text/compare.h"
#include "platform/ui/host.h"
#include "platform/ui/types.h"
#include "shared/aircraft/aircraft_paths.h"
#include "shared/aircraft/aircraft_save.h"
#include "shared/aircraft/aircraft_sets.h"
#include "shared/aircraft/performance_file.h"
#include "shared/aircraft/performance_format.h"
#include "shared/aircraft/record_items.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace aircraft_editor {

namespace {

aircraft::FileProblem not_written(std::string_view name) {
    return {"FILE ERROR ..", "File : " + std::string(name) + " could not be written ..  "};
}

} // namespace

aircraft::AircraftFile frm_ACFTED::Records() const {
    aircraft::AircraftFile a;
    a.main = aircraft::MainRecord{Lbl_MAIN.Caption()};
    for (int i = 0; i < Cbo_FLEET.ListCount(); ++i)
        a.fleets.push_back(aircraft::FleetRecord{Cbo_FLEET.List(i)});
    if (!Lbl_EROP.Caption().empty()) a.stops = aircraft::StopsRecord{Lbl_EROP.Caption()};
    return a;
}

bool frm_ACFTED::Add_Aircraft_File(std::vector<aircraft::FileWrite>& files, std::string& main) {
    aircraft::AircraftFile a = Records();
    aircraft::FileWrite f;
    const std::optional<aircraft::FileProblem> p = aircraft::Aircraft_File_Write(
        prg_.installation(), open_id_, a, shared::Trim(Txt_AUTHOR.Text()), UPASSW,
        mnu_ENC.Checked(), f);
    if (p) {
        Tell(*p);
        return false;
    }
    main = a.main->text; // now with its completeness mark
    files.push_back(std::move(f));
    return true;
}

bool frm_ACFTED::Write_Files(const std::vector<aircraft::FileWrite>& files,
                             const std::string& main) {
    if (const std::optional<aircraft::FileProblem> p = aircraft::Write_All(files)) {
        Tell(*p);
        return false;
    }
    if (main.empty()) return true;
    Lbl_MAIN.Caption(main);
    // The protection on disk is now the one of the window.
    saved_encoded_ = mnu_ENC.Checked();
    saved_password_ = saved_encoded_ ? UPASSW : std::string();
    return true;
}

std::optional<std::string> frm_ACFTED::Listed_File(std::string_view header, bool tell) {
    const std::string name = aircraft::Header_File_Name(header);
    if (platform::fs::is_plain_name(name)) return name;
    // A header names its own file; a name that would reach outside the aircraft folder is
    // never written.
    if (!tell) return std::nullopt;
    host().MsgBox("File : " + name + " is no file of the aircraft folder ..  ", ui::vbCritical,
                  "FILE ERROR ..");
    return std::nullopt;
}

std::optional<std::string> frm_ACFTED::Row_File(int row, std::string_view header, bool tell) {
    if (row < 0 || row >= static_cast<int>(list_files_.size())) return std::nullopt;
    const std::string& file = list_files_[static_cast<std::size_t>(row)];
    const std::string named(shared::Trim(aircraft::Header_File_Name(header)));
    if (platform::fs::is_plain_name(named) && platform::text::equal_nocase(named, file))
        return file;
    // Not a performance list: it is passed over, never rewritten, and never named by what its
    // first line happens to hold at columns 24-30.
    if (tell)
        host().MsgBox("File : " + file + " holds no Performance Header ..  ", ui::vbCritical,
                      "FILE ERROR ..");
    return std::nullopt;
}

void frm_ACFTED::Take_Edited_Value() {
    // A menu command or a shortcut takes no focus: the box being edited has not stored its
    // value yet.
    const ui::Control* c = ActiveControl();
    if (c == nullptr || open_id_.empty()) return;
    if (c == &Txt_ENG) {
        if (List_Shown()) Store_Multiplier();
        return;
    }
    if (status != 0) return;
    const std::vector<aircraft::ItemDefinition>& items = Screen_Items();
    for (int i = 0; i < kItemSlots && i < static_cast<int>(items.size()); ++i) {
        if (c != &Txt_ITEMS(i) || !Txt_ITEMS(i).Visible()) continue;
        // A box left as shown stores nothing: viewing a screen adds no record. A value written
        // back is an entry, as leaving the box is: after SAVE ACTUAL LIST it is asked about.
        if (Txt_ITEMS(i).Text() != aircraft::Item_Text(RC, items[static_cast<std::size_t>(i)])) {
            Store_Item(i);
            reced = 0;
        }
    }
}

bool frm_ACFTED::Protection_Changed() const {
    if (open_id_.empty()) return false;
    return mnu_ENC.Checked() != saved_encoded_ || (mnu_ENC.Checked() && UPASSW != saved_password_);
}

void frm_ACFTED::ACFT_SAVE() {
    if (open_id_.empty()) return;
    Take_Edited_Value();
    const bool encode = mnu_ENC.Checked();
    const platform::fs::Installation& inst = prg_.installation();
    std::vector<aircraft::FileWrite> files;
    for (int i = 0; i < Lst_PERFED.ListCount(); ++i) {
        const std::optional<std::string> name = Row_File(i, Lst_PERFED.List(i), true);
        if (!name) continue;
        std::optional<aircraft::FileWrite> f = aircraft::Resorted_Write(
            inst.place(aircraft::Performance_File(open_id_, *name)), *name, encode);
        if (!f) {
            Tell(not_written(*name));
            return;
        }
        files.push_back(std::move(*f));
    }
    std::string main;
    if (!Add_Aircraft_File(files, main)) return;
    // What is on disk now is asked about no more; value lines not yet kept stay pending.
    if (Write_Files(files, main) && dchanged == 1) dchanged = 0;
}

bool frm_ACFTED::REC_SAVE() {
    if (Keep_Changes()) return true;
    // What could not be written is asked about again, so that the user can decline it and
    // move on.
    reced = 0;
    return false;
}

bool frm_ACFTED::Keep_Changes() {
    Take_Edited_Value();
    const bool protection = Protection_Changed();
    if (reced == 0 && dchanged == 0 && !protection) return true;
    if (reced == 0 && host().MsgBox("  Keep actual changes ?   ",
                                    ui::vbQuestion | ui::vbOKCancel) == ui::vbCancel) {
        // Declined is as on disk: nothing of it may reach a later save.
        Restore_From_Files();
        dchanged = 0;
        return true;
    }
    if (open_id_.empty()) {
        dchanged = 0;
        return true;
    }
    std::vector<aircraft::FileWrite> files;
    std::string main;
    if (dchanged == 2) {
        if (PERFILE.empty()) return true;
        const std::optional<std::string> name = Row_File(list_row_, PERFILE, true);
        if (!name) return false;
        Lst_SORT.Clear();
        for (int i = 0; i < Lst_VAL.ListCount(); ++i) Lst_SORT.AddItem(Lst_VAL.List(i));
        std::vector<std::string> values;
        for (int i = 0; i < Lst_SORT.ListCount(); ++i) values.push_back(Lst_SORT.List(i));
        files.push_back(aircraft::List_Write(
            prg_.installation().place(aircraft::Performance_File(open_id_, *name)), *name, PERFILE,
            std::move(values), mnu_ENC.Checked()));
        // A protection set meanwhile belongs to the aircraft file: it goes with the list.
        if (protection && !Add_Aircraft_File(files, main)) return false;
        if (!Write_Files(files, main)) return false;
        host().MsgBox(std::string(shared::RTrim(shared::Cols(PERFILE, 1, 31))) +
                          " : Records saved ! ",
                      ui::vbExclamation);
    } else {
        if (!Add_Aircraft_File(files, main) || !Write_Files(files, main)) return false;
        host().MsgBox("   Main/Fleet/(EROPS) Records saved !   ", ui::vbExclamation);
    }
    dchanged = 0;
    return true;
}

void frm_ACFTED::Cmd_Save_Click() {
    // The value being typed is part of what the command writes unasked.
    Take_Edited_Value();
    reced = 1;
    REC_SAVE();
}

} // namespace aircraft_editor
