#include "routebuilder/ui/rapt_handlers.h"

#include "platform/ui/host.h"
#include "routebuilder/core/frm_rapt.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/procedure_lists.h"
#include "routebuilder/core/program.h"
#include "shared/text/columns.h"

#include <cctype>
#include <string>

namespace routebuilder {
namespace {

enum PickTarget : std::uint8_t {
    kTargetNone = 0,
    kTargetFirst = 1,
    kTargetSecond = 2,
    kTargetPoint = 8
};

// The airport record as the route's first or second airport: "G" in column 94.
std::string route_airport(std::string record) {
    shared::Put_Cols(record, 94, 94, "G");
    return record;
}

} // namespace

Rapt_Handlers::Rapt_Handlers(Program& program) : p_(program) {
    Frm_RAPT& f = p_.frm_rapt();
    f.on_load = [this] { Form_Load(); };
    f.on_activate = [this] { Form_Activate(); };
    f.txtICAO.on_change = [this] { txtICAO_Change(); };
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

void Rapt_Handlers::txtICAO_Change() {
    Frm_RAPT& f = p_.frm_rapt();
    if (clearing_) return;
    const std::string& typed = f.txtICAO.Text();
    if (typed.size() < 4) return;
    std::string key = typed.substr(0, 4);
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    int found = -1;
    for (int i = 0; i < f.cboAPT.ListCount(); ++i)
        if (shared::Cols(f.cboAPT.List(i), 1, 4) == key) found = i; // the last match wins
    f.cboAPT.ListIndex(found);
    clearing_ = true;
    f.txtICAO.Text("");
    clearing_ = false;
    if (found >= 0)
        f.Cmd_OK.SetFocus();
    else
        f.txtICAO.SetFocus();
}

void Rapt_Handlers::Cmd_OK_Click() {
    MDL_ROUT& s = p_.rout;
    Frm_RAPT& f = p_.frm_rapt();
    Frm_ROUT& w = p_.frm_rout();
    if (s.pick_target == kTargetNone || f.cboAPT.ListIndex() < 0) {
        f.Hide();
        s.work_line.clear();
        return;
    }
    const std::string record = f.cboAPT.List(f.cboAPT.ListIndex());
    if (record.empty()) return;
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
    case kTargetFirst:
        take(w.Txt_APT1, p_.frm_rdbg().LstSID, "  Overwrite actual Departure and clear SID ?    ",
             1, kSectionDeparture);
        break;
    case kTargetSecond:
        take(w.Txt_APT2, p_.frm_rdbg().LstARD,
             "  Overwrite actual Destination and clear STAR,ARRIVAL and GA ?    ", 2,
             kSectionArrival);
        break;
    case kTargetPoint:
        s.work_line = s.nav_pick == 1 ? record : std::string();
        f.Hide();
        break;
    default:
        f.Hide();
        break;
    }
}

} // namespace routebuilder
