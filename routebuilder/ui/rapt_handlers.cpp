/*
 * Finds an airport in the picker's combo list and hands its record to the code that opened the
 * picker. The code boxes and the name box search cboAPT's rows, and several name matches go
 * through Lst_APT first; a search ends in cboAPT's ListIndex, with -1 for no airport. Cmd_OK_Click
 * reads that index and the shared pick_target, and writes the record to the first or second
 * airport box or to work_line. The opener therefore sets pick_target, and nav_pick for a point,
 * before it shows the form.
 */
#include "routebuilder/ui/rapt_handlers.h"

#include "platform/text/compare.h"
#include "platform/ui/host.h"
#include "routebuilder/core/frm_rapt.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/procedure_lists.h"
#include "routebuilder/core/program.h"
#include "shared/text/columns.h"

#include <string>

namespace routebuilder {
namespace {

// The name search looks from this column to the end of the record.
constexpr std::size_t kNameColumn = 12;

// The airport record as the route's first or second airport: "G" in column 94.
std::string route_airport(std::string record) {
    shared::Put_Cols(record, 94, 94, "G");
    return record;
}

} // namespace

// The callbacks capture this, so the object must outlive the form's use of them and must not move.
Rapt_Handlers::Rapt_Handlers(Program& program) : p_(program) {
    Frm_RAPT& f = p_.frm_rapt();
    f.on_load = [this] { Form_Load(); };
    f.on_activate = [this] { Form_Activate(); };
    f.txtICAO.on_change = [this] { txtICAO_Change(); };
    f.TxtIATA.on_change = [this] { TxtIATA_Change(); };
    f.txtAPTName.on_key_press = [this](int& key_ascii) { txtAPTName_KeyPress(key_ascii); };
    f.Lst_APT.on_click = [this] { Lst_APT_Click(); };
    f.Lst_APT.on_lost_focus = [this] { Lst_APT_LostFocus(); };
    f.Cmd_OK.on_click = [this] { Cmd_OK_Click(); };
}

void Rapt_Handlers::Form_Load() {
    Frm_RAPT& f = p_.frm_rapt();
    f.center_on_screen();
    f.Height(kRaptCompact);
    Get_APT(p_);
}

void Rapt_Handlers::Form_Activate() {
    Frm_RAPT& f = p_.frm_rapt();
    if (f.cboAPT.ListCount() == 0) Get_APT(p_);
    f.txtICAO.SetFocus();
}

// Runs at each change of the box but waits until `width` characters are in; extra ones are cut
// off. With width 4, "egl" waits and "egll" searches for "EGLL". Without a match the list choice
// is cleared and the focus goes back to the emptied box for another try.
void Rapt_Handlers::code_search(ui::TextBox& box, int column, int width) {
    Frm_RAPT& f = p_.frm_rapt();
    // Emptying the box below changes its text too; the flag makes a change event raised by that
    // return here instead of searching again.
    if (clearing_) return;
    const std::string& typed = box.Text();
    if (typed.size() < static_cast<std::size_t>(width)) return;
    const std::string key = platform::text::to_upper(typed.substr(0, width));
    int found = -1;
    const auto& rows = f.cboAPT.rows();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (shared::Cols(rows[i].text, column, column + width - 1) == key)
            found = i; // the last wins
    f.cboAPT.ListIndex(found);
    clearing_ = true;
    box.Text("");
    clearing_ = false;
    if (found >= 0)
        f.Cmd_OK.SetFocus();
    else
        box.SetFocus();
}

void Rapt_Handlers::txtICAO_Change() {
    code_search(p_.frm_rapt().txtICAO, 1, 4);
}

void Rapt_Handlers::TxtIATA_Change() {
    code_search(p_.frm_rapt().TxtIATA, 8, 3);
}

void Rapt_Handlers::txtAPTName_KeyPress(int& key_ascii) {
    Frm_RAPT& f = p_.frm_rapt();
    if (key_ascii != ui::vbKeyReturn || f.txtAPTName.Text().empty()) return;
    key_ascii = 0;
    const std::string key = platform::text::to_upper(f.txtAPTName.Text());
    f.Lst_APT.Clear();
    int last = -1;
    const auto& rows = f.cboAPT.rows();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        // Column 12 is offset 11, so a record of 11 characters or fewer holds no name and is
        // passed over.
        const std::string& record = rows[i].text;
        if (record.size() > kNameColumn - 1 &&
            record.find(key, kNameColumn - 1) != std::string::npos) {
            f.Lst_APT.AddItem(record);
            // A row of cboAPT, not of Lst_APT; with a single match it is that match and can be
            // selected directly.
            last = i;
        }
    }
    const int matches = f.Lst_APT.ListCount();
    if (matches == 0) {
        f.cboAPT.ListIndex(-1);
        f.txtAPTName.Text("");
        f.txtAPTName.SetFocus();
    } else if (matches == 1) {
        f.cboAPT.ListIndex(last);
        f.txtAPTName.Text("");
        f.Cmd_OK.SetFocus();
    } else {
        f.Height(kRaptExtended);
        // No airport is chosen until a match is clicked, so OK cannot take one left from an
        // earlier search.
        f.cboAPT.ListIndex(-1);
        f.Lst_APT.SetFocus();
    }
}

void Rapt_Handlers::Lst_APT_Click() {
    Frm_RAPT& f = p_.frm_rapt();
    if (f.Lst_APT.ListIndex() < 0) return;
    const std::string icao(shared::Cols(f.Lst_APT.List(f.Lst_APT.ListIndex()), 1, 4));
    int found = -1;
    const auto& rows = f.cboAPT.rows();
    for (int i = 0; i < static_cast<int>(rows.size()) && found < 0; ++i)
        if (shared::Cols(rows[i].text, 1, 4) == icao) found = i; // the first wins
    f.cboAPT.ListIndex(found);
    f.txtAPTName.Text("");
    if (found >= 0) {
        f.Height(kRaptCompact);
        f.Cmd_OK.SetFocus();
    } else {
        f.txtAPTName.SetFocus();
    }
}

void Rapt_Handlers::Lst_APT_LostFocus() {
    p_.frm_rapt().Height(kRaptCompact);
}

void Rapt_Handlers::Cmd_OK_Click() {
    MDL_ROUT& s = p_.rout;
    Frm_RAPT& f = p_.frm_rapt();
    Frm_ROUT& w = p_.frm_rout();
    if (s.pick_target == kPickNone || f.cboAPT.ListIndex() < 0) {
        f.Hide();
        // CmdSelapt_Click reads work_line after the form closes; empty tells it that no airport
        // was taken.
        s.work_line.clear();
        return;
    }
    const std::string record = f.cboAPT.List(f.cboAPT.ListIndex());
    if (record.empty()) return;
    // A filled box is overwritten after the user agrees; Cancel leaves the box, its section list
    // and the route state as they were. The bits of airports_set add up: 1 and 2 give 3 once both
    // airports are chosen.
    auto take = [&](ui::TextBox& box, ui::ListBox& section, const char* question, std::uint8_t bit,
                    std::uint8_t route_section) {
        if (!box.Text().empty() && p_.host().MsgBox(question, ui::vbOKCancel | ui::vbQuestion,
                                                    "OVERWRITE ..") == ui::vbCancel) {
            f.Hide();
            return;
        }
        box.Text(route_airport(record));
        section.Clear();
        s.airports_set |= bit;
        s.nav_pick = 0;
        s.route_section = route_section;
        f.txtICAO.SetFocus();
        f.Hide();
    };
    switch (s.pick_target) {
    case kPickFirst:
        take(w.Txt_APT1, p_.frm_rdbg().LstSID, "  Overwrite actual Departure and clear SID ?    ",
             1, kSectionDeparture);
        break;
    case kPickSecond:
        take(w.Txt_APT2, p_.frm_rdbg().LstARD,
             "  Overwrite actual Destination and clear STAR,ARRIVAL and GA ?    ", 2,
             kSectionArrival);
        break;
    case kPickPoint:
        s.work_line = s.nav_pick == 1 ? record : std::string();
        f.Hide();
        break;
    default:
        f.Hide();
        break;
    }
}

} // namespace routebuilder
