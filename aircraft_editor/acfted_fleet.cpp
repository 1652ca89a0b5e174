// frm_ACFTED: the fleet list's commands: a new fleet record, removing one, and copying one into
// another aircraft.
#include "aircraft_editor/frm_acfted.h"
#include "aircraft_editor/frm_new.h"
#include "aircraft_editor/program.h"
#include "platform/ui/host.h"
#include "platform/ui/types.h"
#include "shared/aircraft/aircraft_records.h"
#include "shared/aircraft/record_dictionary.h"

namespace aircraft_editor {

namespace {

constexpr std::string_view kNewFuelBias = "1000"; // per mille: no correction
// A new record reaches the fuel bias whatever the dictionary holds: a shorter line would carry
// no aircraft ID and be refused as too short when the file is read again.
constexpr std::size_t kLeastFleetColumns = 39;

} // namespace

bool frm_ACFTED::Fleet_ID_Usable(const aircraft::FleetRecord& record) {
    if (record.reads_as_fleet()) return true;
    // Read back, such a line would be taken for the author or STOPS/EROPS record and be lost
    // with the next save.
    host().MsgBox("Fleet ID " + record.fleet_id() + " is not usable ..  ", ui::vbCritical,
                  "DATA ERROR!");
    return false;
}

void frm_ACFTED::Add_Fleet_Record(const std::string& record) {
    Cbo_FLEET.AddItem(record);
    Cbo_FLEET.Enabled(true);
    Cbo_FLEET.ListIndex(Cbo_FLEET.ListCount() - 1);
    Cbo_FLEET.SetFocus();
    status = 0;
    reced = 0;
    dchanged = 1;
}

void frm_ACFTED::mnu_Fleet_New_Click() {
    // Pending changes, the value being edited among them, are kept or declined before the new
    // record joins the list: declined ones go back to the file, and the new record must not
    // go with them.
    if (!REC_SAVE()) return;
    if (open_id_.empty() || Lbl_ACID.Caption().empty()) return;
    Frm_New& dlg = prg_.frm_new();
    if (!dlg.Run(kFleetCaption)) return;
    const std::string id = dlg.Txt_FLEETID.Text();
    if (id.empty()) return;
    aircraft::FleetRecord f;
    const int i = Cbo_FLEET.ListIndex();
    if (i >= 0)
        f.text = Cbo_FLEET.List(i);
    else
        f.text = aircraft::New_Record(prg_.dictionary ? prg_.dictionary->fleet_items
                                                      : std::vector<aircraft::ItemDefinition>{});
    if (f.text.size() <= kLeastFleetColumns) f.text = std::string(kLeastFleetColumns, ' ') + "<";
    f.set_fleet_id(id);
    f.set_fuel_bias(kNewFuelBias);
    if (!Fleet_ID_Usable(f)) return;
    Add_Fleet_Record(f.text);
}

void frm_ACFTED::mnu_fleet_to_Click() {
    if (Cbo_FLEET.ListIndex() < 0) return;
    // Pending changes of the source aircraft, the value being typed among them, are kept or
    // declined before the target opens; the copy is the record as that leaves it.
    if (!REC_SAVE()) return;
    const int i = Cbo_FLEET.ListIndex();
    if (i < 0) return;
    const std::string kept = Cbo_FLEET.List(i);
    std::int16_t ok = 0;
    LOAD_ACFT(ok);
    if (ok != -1 || Lbl_ACID.Caption().empty()) return;
    Cmd_MAIN_Click();
    Frm_New& dlg = prg_.frm_new();
    if (!dlg.Run(kFleetCaption)) return;
    const std::string id = dlg.Txt_FLEETID.Text();
    if (id.empty()) return;
    aircraft::FleetRecord f{kept};
    f.set_fleet_id(id);
    aircraft::Set_Record_ID(f.text, Lbl_ACID.Caption());
    if (!Fleet_ID_Usable(f)) return;
    Add_Fleet_Record(f.text);
}

void frm_ACFTED::mnu_Fleet_Del_Click() {
    if (status == 1 || Cbo_FLEET.ListCount() == 0) return;
    if (host().MsgBox("Remove Selected Record from Fleet-List ?",
                      ui::vbQuestion | ui::vbOKCancel) != ui::vbOK)
        return;
    const int i = Cbo_FLEET.ListIndex();
    if (i >= 0) Cbo_FLEET.RemoveItem(i);
    // The removal is asked about once, on its own: a screen switch on the way would write it
    // unasked (after SAVE ACTUAL LIST), and a declined one goes back into the list.
    dchanged = 1;
    reced = 0;
    status = 0;
    REC_SAVE();
    // No fleet record is left for the screen's items to go back to; the main record is shown
    // as saved.
    if (Cbo_FLEET.ListCount() == 0) {
        Cmd_MAIN_Click();
        return;
    }
    reselecting_ = true;
    Cbo_FLEET.ListIndex(0);
    reselecting_ = false;
    Show_Record_Screen(kFleetScreen, Cbo_FLEET.List(0));
    fleet_row_ = 0;
}

} // namespace aircraft_editor
