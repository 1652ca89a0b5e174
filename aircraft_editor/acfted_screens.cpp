// frm_ACFTED: switching between the record screens and the performance lists. A record screen
// is built from the dictionary's definitions of its kind: one label and one box per item.
#include "aircraft_editor/frm_acfted.h"
#include "aircraft_editor/program.h"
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
    REC_SAVE();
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
    if (Lbl_ACID.Caption().empty()) return;
    Show_Record_Screen(kMainScreen, Lbl_MAIN.Caption());
    mnu_Fleet_New.Enabled(true);
    Lbl_REC.Caption(RC);
    Txt_ITEMS(0).SetFocus();
}

void frm_ACFTED::Cbo_FLEET_Click() {
    const int i = Cbo_FLEET.ListIndex();
    Show_Record_Screen(kFleetScreen, i >= 0 ? Cbo_FLEET.List(i) : std::string());
    dchanged = 0;
    if (Frame_ITEMS.Enabled()) Txt_ITEMS(0).SetFocus();
}

void frm_ACFTED::Cmd_EROPS_Click() {
    if (Lbl_ACID.Caption().empty()) return;
    // Without a STOPS/EROPS record the screen shows a new blank one, which becomes the
    // aircraft's record only when an item of it is written back.
    std::string record = Lbl_EROP.Caption();
    if (record.empty() && prg_.dictionary)
        record = aircraft::New_Record(prg_.dictionary->erops_items);
    Show_Record_Screen(kStopsScreen, std::move(record));
    mnu_Fleet_New.Enabled(true);
    Lbl_REC.Caption(RC);
    Txt_ITEMS(0).SetFocus();
}

} // namespace aircraft_editor
