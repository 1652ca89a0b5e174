// frm_ACFTED: the item editors of the record screens. A box writes its item back into RC when
// it loses the focus, formed by the item's type letter, and RC goes back into its store.
#include "aircraft_editor/first_character.h"
#include "aircraft_editor/frm_acfted.h"
#include "aircraft_editor/frm_new.h"
#include "aircraft_editor/item_values.h"
#include "aircraft_editor/program.h"
#include "platform/fs/name_rule.h"
#include "platform/fs/paths.h"
#include "platform/ui/host.h"
#include "platform/ui/types.h"
#include "shared/aircraft/aircraft_file.h"
#include "shared/aircraft/aircraft_paths.h"
#include "shared/aircraft/aircraft_records.h"
#include "shared/aircraft/record_items.h"
#include "shared/numbers/val.h"

namespace aircraft_editor {

void frm_ACFTED::Txt_ITEMS_GotFocus(int index) {
    const std::vector<aircraft::ItemDefinition>& items = Screen_Items();
    const bool cruise = index >= 0 && index < static_cast<int>(items.size()) &&
                        items[static_cast<std::size_t>(index)].is_cruise_file();
    Cmd_GETFILE.Enabled(cruise);
    cruise_item_ = cruise ? index : -1;
}

void frm_ACFTED::Forget_Cruise_Item() {
    Cmd_GETFILE.Enabled(false);
    cruise_item_ = -1;
}

void frm_ACFTED::Cmd_GETFILE_LostFocus() {
    // Back in the cruise-file item, its GotFocus enables the button again.
    Forget_Cruise_Item();
}

void frm_ACFTED::Txt_ITEMS_KeyPress(int /*index*/, int& /*key_ascii*/) {
    dchanged = 1;
}

std::optional<std::string> frm_ACFTED::Item_Value(const aircraft::ItemDefinition& item,
                                                  const std::string& typed) {
    if (item.type == 'V' || item.type == 'W') {
        std::optional<std::string> v = Number_Value(typed, item.type, item.length);
        if (!v) {
            host().MsgBox("VALUE to long :  Max. Length = " + std::to_string(item.length) + " !   ",
                          ui::vbCritical, "STRING TO LONG!");
        } else if (item.kind == 'M' && aircraft::Positive_Main_Item(item.start) &&
                   !(shared::Val(*v) > 0)) {
            // The main program plans with the figure as it stands: a speed it divides by, the
            // weight and the fuel it adds.
            host().MsgBox("VALUE to small :  Min. Value = 1 !   ", ui::vbCritical,
                          "VALUE TO SMALL!");
            v.reset();
        }
        return v;
    }
    std::string v = Text_Value(typed, item.length);
    if (item.type != 'F' || v.empty()) return v;
    // The one rule for a name that becomes a file's: one no file could rightly bear is not
    // kept for later either.
    if (!platform::fs::is_fit_file_name(v)) {
        host().MsgBox("   Illegal File-Name: " + v + " can name no file !   ", ui::vbCritical,
                      "DATA ERROR!");
        return std::nullopt;
    }
    // The name is a pattern of the aircraft folder; a name that reaches elsewhere matches none.
    const bool found = platform::fs::is_plain_name(v) && !open_id_.empty() &&
                       !prg_.installation().list(aircraft::Aircraft_Folder(open_id_), v).empty();
    if (found) return v;
    // Cancel takes the typed name back: the item keeps what the record holds.
    if (host().MsgBox("File " + v + " not found!    \r\rCreate later ? ",
                      ui::vbCritical | ui::vbOKCancel, "FILE ERROR!") != ui::vbOK)
        return std::nullopt;
    return v;
}

aircraft::RecordKind frm_ACFTED::Screen_Kind() const {
    if (Frame_ITEMS.Caption() == kMainScreen) return aircraft::RecordKind::Main;
    if (Frame_ITEMS.Caption() == kStopsScreen) return aircraft::RecordKind::StopsErops;
    return aircraft::RecordKind::Fleet;
}

void frm_ACFTED::Store_RC() {
    // The screen names the store: a fleet record is never taken for the main record.
    if (Frame_ITEMS.Caption() == kMainScreen) {
        Lbl_MAIN.Caption(RC);
    } else if (Frame_ITEMS.Caption() == kStopsScreen) {
        Lbl_EROP.Caption(RC);
    } else if (Frame_ITEMS.Caption() == kFleetScreen) {
        const int i = Cbo_FLEET.ListIndex();
        if (i >= 0) Cbo_FLEET.List(i, RC);
    }
}

void frm_ACFTED::Store_Item(int index) {
    const std::vector<aircraft::ItemDefinition>& items = Screen_Items();
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    const aircraft::ItemDefinition& item = items[static_cast<std::size_t>(index)];
    ui::TextBox& box = Txt_ITEMS(index);
    // An item beyond the end of a short record is shown empty and never stored.
    if (!aircraft::Item_Storable(RC, item)) {
        box.Text("");
        return;
    }
    std::optional<std::string> value = Item_Value(item, box.Text());
    // The first character of the aircraft file decides whether it reads as encoded.
    if (value && item.start == 1 && Frame_ITEMS.Caption() == kMainScreen &&
        !First_Character_Usable(host(), *value, "Name", "Aircraft File"))
        value.reset();
    if (value) {
        // No typed value may make the record read back as another kind: a fleet ID "AUTHOR"
        // would be taken for the author record and its columns 90-119 for a password.
        std::string record = RC;
        aircraft::Put_Item(record, item, *value);
        if (const std::optional<aircraft::FileProblem> p =
                aircraft::Record_Kind_Problem(record, Screen_Kind(), item.label)) {
            Tell(*p);
            value.reset();
        }
    }
    if (value) {
        box.Text(*value);
        aircraft::Put_Item(RC, item, *value);
        Lbl_REC.Caption(RC);
        Store_RC();
    } else {
        box.Text(aircraft::Item_Text(RC, item));
    }
}

void frm_ACFTED::Txt_ITEMS_LostFocus(int index) {
    // GET FILE serves the cruise-file item only while the focus stays with it or goes to the
    // button itself; the focus already stands where it goes.
    if (ActiveControl() != &Cmd_GETFILE) Forget_Cruise_Item();
    const std::vector<aircraft::ItemDefinition>& items = Screen_Items();
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    Store_Item(index);
    if (index >= static_cast<int>(items.size()) - 1 && index < kItemSlots) Txt_ITEMS(0).SetFocus();
    reced = 0;
}

void frm_ACFTED::Cmd_GETFILE_Click() {
    // Only into the item of the record screen in front.
    if (open_id_.empty() || status != 0 || cruise_item_ < 0) return;
    const std::vector<std::string> files =
        prg_.installation().list(aircraft::Aircraft_Folder(open_id_), "*.CRS");
    if (files.empty()) return;
    Frm_New& dlg = prg_.frm_new();
    dlg.Load();
    dlg.Lst_ACFT.Clear();
    for (const std::string& f : files) dlg.Lst_ACFT.AddItem(f);
    const int item = cruise_item_;
    if (!dlg.Run(kGetCruiseCaption) || dlg.Lst_ACFT.ListIndex() < 0) return;
    const std::vector<aircraft::ItemDefinition>& items = Screen_Items();
    if (item < 0 || item >= static_cast<int>(items.size())) return;
    // The chosen name goes in through the item's own editor, as if typed and left.
    Txt_ITEMS(item).Text(dlg.Lst_ACFT.List(dlg.Lst_ACFT.ListIndex()));
    dchanged = 1;
    Txt_ITEMS_LostFocus(item);
}

} // namespace aircraft_editor
