// The route builder window's keys: it sees every key before the control with the focus, so
// they act wherever the focus is (Delete typed in a text box deletes route points as well).
#include "platform/ui/host.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/program.h"
#include "routebuilder/ui/rout_handlers.h"

namespace routebuilder {
namespace {

// The numeric keypad's plus and minus; the keys of the main block do not zoom.
constexpr int kKeypadPlus = 107;
constexpr int kKeypadMinus = 109;

void Toggle(ui::CheckBox& box) {
    box.Value(box.Value() == ui::vbChecked ? ui::vbUnchecked : ui::vbChecked);
}

} // namespace

void Rout_Handlers::reselect(ui::OptionButton& option) {
    // Set off and on again, so the section is rebuilt even when it is the active one.
    option.Value(false);
    option.Value(true);
}

void Rout_Handlers::Form_KeyDown(int& key_code, int shift) {
    MDL_ROUT& s = p_.rout;
    Frm_ROUT& w = p_.frm_rout();
    Frm_RDBG& t = p_.frm_rdbg();
    const int key = key_code;
    if (key == ui::vbKeyF1) {
        reselect(w.Opt_SID);
        // F1 is also the help key: the quick help opens as well.
        ui::HelpRequest help;
        help.help_file = p_.installation().suite_path("xvk_help.chm");
        p_.host().help(help);
    }
    if (key == ui::vbKeyF2) reselect(w.Opt_ARD);
    if (key == ui::vbKeyF3) reselect(w.Opt_RTD);
    if (key == ui::vbKeyF4) Toggle(w.Chk_DCT);
    if (key == ui::vbKeyF5) w.TxtNAV.SetFocus();
    if (key == ui::vbKeyF6) {
        if (s.route_section == kSectionEnroute) {
            if (w.cboAWY.ListCount() > 0) w.cboAWY.SetFocus();
        } else if (w.cbo_DEF1.ListCount() > 0) {
            w.cbo_DEF1.SetFocus();
        }
    }
    if (key == ui::vbKeyF12) t.Show();
    if (key == ui::vbKeyF11) s.mtt_stop = -1;
    const bool airways = s.route_section == kSectionEnroute && s.nav_pick == 0;
    if (key == ui::vbKeyF9 && airways) Toggle(w.Chk_HIGH);
    if (key == ui::vbKeyF10 && airways) Toggle(w.Chk_LOW);
    if (key == kKeypadPlus) p_.Map_ZoomIn(shift);
    if (key == kKeypadMinus) p_.Map_ZoomOut(shift);
    if (key == ui::vbKeyDelete && w.LstMAP.ListCount() > 0) {
        if (shift & ui::vbCtrlMask) {
            // The section cut back to its first point, stored through ADD.
            t.LstNEW.Clear();
            const std::string first = w.LstMAP.List(0);
            w.LstMAP.Clear();
            w.LstMAP.AddItem(first);
            s.proc_pick = 0;
            cmdADD_Click();
        } else if (w.cmdDEL.on_click) {
            w.cmdDEL.on_click();
        }
    }
}

} // namespace routebuilder
