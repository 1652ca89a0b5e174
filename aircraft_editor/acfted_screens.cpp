// frm_ACFTED: switching between the record screens and the performance lists. A record screen
// is built from the dictionary's definitions of its kind: one label and one box per item.
#include "aircraft_editor/frm_acfted.h"
#include "aircraft_editor/program.h"
#include "shared/aircraft/aircraft_file.h"
#include "shared/aircraft/aircraft_paths.h"
#include "shared/aircraft/performance_file.h"
#include "shared/aircraft/performance_format.h"
#include "shared/aircraft/record_dictionary.h"
#include "shared/aircraft/record_items.h"

namespace aircraft_editor {

const std::vector<aircraft::ItemDefinition>& frm_ACFTED::Screen_Items() const {
    static const std::vector<aircraft::ItemDefinition> none;
    if (!prg_.dictionary) return none;
    const std::string& c = Frame_ITEMS.Caption();
    if (c == kMainScreen) return prg_.dictionary->main_items;
    if (c == kStopsScreen) return prg_.dictionary->erops_items;
    if (c == kFleetScreen) return prg_.dictionary->fleet_items;
    return none;
}

void frm_ACFTED::Show_Record_Screen(std::string_view caption, std::string record) {
    reced = 0;
    status = 0;
    RC = std::move(record);
    Frame_ITEMS.Caption(std::string(caption));
    Forget_Cruise_Item();
    const std::vector<aircraft::ItemDefinition>& items = Screen_Items();
    for (int n = 0; n < kItemSlots; ++n) {
        ui::Label& l = Lbl_ITEMS(n);
        ui::TextBox& t = Txt_ITEMS(n);
        l.Caption("");
        t.Text("");
        const bool used = n < static_cast<int>(items.size());
        l.Visible(used);
        t.Visible(used);
        if (!used) continue;
        const aircraft::ItemDefinition& d = items[static_cast<std::size_t>(n)];
        l.Caption(d.label);
        t.Text(aircraft::Item_Text(RC, d));
    }
    Frame_ITEMS.ZOrder(0);
}

void frm_ACFTED::Cmd_MAIN_Click() {
    if (Lbl_ACID.Caption().empty() || !REC_SAVE()) return;
    Show_Record_Screen(kMainScreen, Lbl_MAIN.Caption());
    mnu_Fleet_New.Enabled(true);
    Lbl_REC.Caption(RC);
    Txt_ITEMS(0).SetFocus();
}

void frm_ACFTED::Cbo_FLEET_Click() {
    if (reselecting_) return;
    if (!REC_SAVE()) {
        // The screen that could not be written stays, and so does its entry of the list.
        reselecting_ = true;
        Cbo_FLEET.ListIndex(status == 0 && Frame_ITEMS.Caption() == kFleetScreen ? fleet_row_ : -1);
        reselecting_ = false;
        return;
    }
    const int i = Cbo_FLEET.ListIndex();
    Show_Record_Screen(kFleetScreen, i >= 0 ? Cbo_FLEET.List(i) : std::string());
    fleet_row_ = i;
    dchanged = 0;
    if (Frame_ITEMS.Enabled()) Txt_ITEMS(0).SetFocus();
}

std::string frm_ACFTED::Stops_Record() const {
    // Without a STOPS/EROPS record the screen shows a new blank one, which becomes the
    // aircraft's record only when an item of it is written back.
    std::string record = Lbl_EROP.Caption();
    if (record.empty() && prg_.dictionary)
        record = aircraft::New_Record(prg_.dictionary->erops_items);
    return record;
}

void frm_ACFTED::Cmd_EROPS_Click() {
    if (Lbl_ACID.Caption().empty() || !REC_SAVE()) return;
    Show_Record_Screen(kStopsScreen, Stops_Record());
    mnu_Fleet_New.Enabled(true);
    Lbl_REC.Caption(RC);
    Txt_ITEMS(0).SetFocus();
}

void frm_ACFTED::Refresh_Record_Screen() {
    if (status != 0 || open_id_.empty()) return;
    const std::string caption = Frame_ITEMS.Caption();
    if (caption == kMainScreen) {
        Show_Record_Screen(kMainScreen, Lbl_MAIN.Caption());
    } else if (caption == kStopsScreen) {
        Show_Record_Screen(kStopsScreen, Stops_Record());
    } else if (caption == kFleetScreen) {
        const int i = Cbo_FLEET.ListIndex();
        Show_Record_Screen(kFleetScreen, i >= 0 ? Cbo_FLEET.List(i) : std::string());
        fleet_row_ = i;
    }
    Lbl_REC.Caption(RC);
}

void frm_ACFTED::Restore_From_Files() {
    if (open_id_.empty()) return;
    const platform::fs::Installation& inst = prg_.installation();
    if (dchanged == 1) {
        const aircraft::AircraftRead read =
            aircraft::Read_Aircraft(inst, open_id_, aircraft::ReadOrder::Editor);
        if (read.file && read.file->main) {
            const aircraft::AircraftFile& a = *read.file;
            // The entry chosen stays chosen when the file holds it.
            const int chosen = Cbo_FLEET.ListIndex();
            const std::string fleet =
                chosen >= 0 ? aircraft::FleetRecord{Cbo_FLEET.List(chosen)}.fleet_id() : "";
            Lbl_MAIN.Caption(a.main->text);
            Lbl_EROP.Caption(a.stops ? a.stops->text : std::string());
            Cbo_FLEET.Clear();
            int again = a.fleets.empty() ? -1 : 0;
            for (const aircraft::FleetRecord& f : a.fleets) Cbo_FLEET.AddItem(f.text);
            for (int i = 0; i < Cbo_FLEET.ListCount() && chosen >= 0; ++i)
                if (aircraft::FleetRecord{Cbo_FLEET.List(i)}.fleet_id() == fleet) again = i;
            Cbo_FLEET.Enabled(Cbo_FLEET.ListCount() > 0);
            reselecting_ = true;
            Cbo_FLEET.ListIndex(again);
            reselecting_ = false;
            Refresh_Record_Screen();
        }
    }
    // The list stays open (no other one chosen): its lines come from the file again.
    if (dchanged == 2 && List_Shown() && list_row_ >= 0 && Lst_PERFED.ListIndex() == list_row_)
        Open_Selected_List();
    mnu_ENC.Checked(saved_encoded_);
    enc_by_password_ = false;
    UPASSW = saved_password_;
    Txt_PW.Text(UPASSW);
}

} // namespace aircraft_editor
