/*
 * Connects the route builder window's controls to the methods of one handler object and carries
 * out the section options, the High and Low boxes and the airport buttons. The constructor stores
 * the callbacks, and the wire_ methods called at its end add further ones. A section option writes
 * its section to route_section before it calls Set_Section, then adjusts focus, selection and
 * tools to the rebuilt lists. An airport button shows a modal picker and leaves the section
 * options off, so the next option click counts as a change. The methods share their state through
 * the program's route data and forms.
 */
#include "routebuilder/ui/rout_handlers.h"

#include "platform/ui/host.h"
#include "routebuilder/core/airway_lists.h"
#include "routebuilder/core/frm_rapt.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/init_rout.h"
#include "routebuilder/core/program.h"
#include "routebuilder/core/sections.h"
#include "routebuilder/ui/check_ots.h"

#include <initializer_list>

namespace routebuilder {

// The callbacks hold this object's address, so it must stay in place for as long as the window can
// raise events.
Rout_Handlers::Rout_Handlers(Program& program, Frm_OTS& ots) : p_(program), ots_(ots) {
    Frm_ROUT& w = p_.frm_rout();
    w.on_load = [this] { Form_Load(); };
    w.on_unload = [this](int&) { Form_Unload(); };
    w.on_key_down = [this](int& key_code, int shift) { Form_KeyDown(key_code, shift); };
    w.Opt_SID.on_click = [this] { Opt_SID_Click(); };
    w.Opt_ARD.on_click = [this] { Opt_ARD_Click(); };
    w.Opt_RTD.on_click = [this] { Opt_RTD_Click(); };
    w.Chk_HIGH.on_click = [this] { Chk_HIGH_Click(); };
    w.Chk_LOW.on_click = [this] { Chk_LOW_Click(); };
    w.CmdSID.on_click = [this] { CmdSID_Click(); };
    w.CmdARD.on_click = [this] { CmdARD_Click(); };
    w.cbo_DEF1.on_click = [this] { cbo_DEF1_Click(); };
    w.cbo_DEF2.on_click = [this] { cbo_DEF2_Click(); };
    w.Cmd_DEF_All.on_click = [this] { Cmd_DEF_All_Click(); };
    w.cmdADD.on_click = [this] { cmdADD_Click(); };
    w.CmdSelapt.on_click = [this] { CmdSelapt_Click(); };
    w.LstMAP.on_click = [this] { LstMAP_Click(); };
    w.Cmd_RSave.on_click = [this] { Cmd_RSave_Click(); };
    w.Cmd_TRC_IOGET.on_click = [this] { Cmd_TRC_IOGET_Click(); };
    w.mnu_Rsave.on_click = [this] { mnu_Rsave_Click(); };
    w.mnu_RALTSave.on_click = [this] { mnu_RALTSave_Click(); };
    w.mnu_RTRSave.on_click = [this] { mnu_RTRSave_Click(); };
    w.mnu_Rload.on_click = [this] { mnu_Rload_Click(); };
    w.mnu_RALTLoad.on_click = [this] { mnu_RALTLoad_Click(); };
    w.mnu_RTROpen.on_click = [this] { mnu_RTROpen_Click(); };
    w.mnu_Rnew.on_click = [this] { mnu_Rnew_Click(); };
    w.mnu_RALTNew.on_click = [this] { mnu_RALTNew_Click(); };
    w.mnu_RTRNew.on_click = [this] { mnu_RTRNew_Click(); };
    w.mnu_RTROut.on_click = [this] { mnu_RTROut_Click(); };
    w.mnu_RTRIn.on_click = [this] { mnu_RTRIn_Click(); };
    w.mnu_Rexit.on_click = [this] { mnu_Rexit_Click(); };
    w.Cmd_END.on_click = [this] { mnu_Rexit_Click(); };
    w.Toolbar1.on_button_click = [this](int position) { Toolbar1_ButtonClick(position); };
    wire_commands();
    wire_editing();
    wire_trunc_selector();
}

void Rout_Handlers::after_terminal_section() {
    MDL_ROUT& s = p_.rout;
    Frm_ROUT& w = p_.frm_rout();
    // Zero lets the next procedure pick set the map scale once; the pick then sets this to 1, so
    // further picks in the section keep the scale the user has zoomed to.
    s.proc_scale_set = 0;
    if (s.nav_pick == 0 && w.cbo_DEF1.Enabled()) {
        // No entry is chosen after this; cbo_DEF1_Click returns at once for a negative index, so
        // clearing the choice previews no procedure.
        w.cbo_DEF1.ListIndex(-1);
        if (w.cbo_DEF1.ListCount() > 0) w.cbo_DEF1.SetFocus();
    }
    // ADD inserts after the first selected point, so selecting the last one makes additions go to
    // the end.
    if (w.LstMAP.ListCount() > 0) w.LstMAP.Selected(w.LstMAP.ListCount() - 1, true);
    // The autorouter works only from the enroute section.
    w.mnu_TRACK.Enabled(false);
    w.Toolbar1.ButtonVisible(kButtonDoGc, false);
    w.Toolbar1.ButtonVisible(kButtonDoMtt, false);
    w.Cmd_MTT.Enabled(false);
}

void Rout_Handlers::Opt_SID_Click() {
    Frm_ROUT& w = p_.frm_rout();
    w.Pic_DEF.ZOrder(0);
    w.Txt_Stat.Text("Select SID/Transition");
    p_.rout.route_section = kSectionDeparture;
    Set_Section(p_);
    after_terminal_section();
}

void Rout_Handlers::Opt_ARD_Click() {
    Frm_ROUT& w = p_.frm_rout();
    p_.rout.route_section = kSectionArrival;
    w.Pic_DEF.ZOrder(0);
    Set_Section(p_);
    after_terminal_section();
}

void Rout_Handlers::Opt_RTD_Click() {
    MDL_ROUT& s = p_.rout;
    Frm_ROUT& w = p_.frm_rout();
    if (s.edit_mode >= kEditMain && s.edit_mode <= kEditTrunc) w.Pic_RTG.ZOrder(0);
    s.route_section = kSectionEnroute;
    Set_Section(p_);
    // A new inbound trunc route without points starts at a point typed in.
    if (s.edit_mode == kEditTrunc && w.CmdARD.Enabled() && !w.CmdSID.Enabled() &&
        w.LstMAP.ListCount() == 0)
        Cmd_DIR_Click();
    if (s.nav_pick == 0 && w.cboAWY.Enabled()) w.cboAWY.ListIndex(-1);
    w.Txt_Stat.Text("Select Enroute Waypoints");
    s.track_flags = 0;
}

// One of "High" and "Low" always stays ticked.
void Rout_Handlers::Chk_HIGH_Click() {
    Frm_ROUT& w = p_.frm_rout();
    // The other box is ticked before Get_AWY, so the airways are fetched with the corrected pair.
    if (w.Chk_HIGH.Value() == ui::vbUnchecked) w.Chk_LOW.Value(ui::vbChecked);
    Get_AWY(p_);
}

void Rout_Handlers::Chk_LOW_Click() {
    Frm_ROUT& w = p_.frm_rout();
    if (w.Chk_LOW.Value() == ui::vbUnchecked) w.Chk_HIGH.Value(ui::vbChecked);
    Get_AWY(p_);
}

void Rout_Handlers::pick_airport(int target, const char* caption) {
    Frm_ROUT& w = p_.frm_rout();
    Frm_RAPT& picker = p_.frm_rapt();
    picker.Caption(caption);
    // The target must be stored before ShowModal, which returns only when the picker has closed;
    // the checks below therefore see the airports as the user left them.
    p_.rout.pick_target = static_cast<std::uint8_t>(target);
    picker.ShowModal();
    // Focus moves to the other airport only while that one is still empty and its button is
    // enabled. In an outbound trunc route CmdARD is disabled, so focus is not sent there.
    if (target == 1 && w.Txt_APT2.Text().empty() && w.CmdARD.Enabled()) w.CmdARD.SetFocus();
    if (target == 2 && w.Txt_APT1.Text().empty() && w.CmdSID.Enabled()) w.CmdSID.SetFocus();
    Check_OTS(p_);
    // The user then picks a section; setting the options off runs no handler.
    for (ui::OptionButton* o : {&w.Opt_SID, &w.Opt_ARD, &w.Opt_RTD}) o->Value(false);
}

void Rout_Handlers::CmdSID_Click() {
    pick_airport(1, p_.rout.edit_mode == kEditAlternate ? "SELECT DESTINATION AIRPORT"
                                                        : "SELECT DEPARTURE AIRPORT");
}

void Rout_Handlers::CmdARD_Click() {
    pick_airport(2, p_.rout.edit_mode == kEditAlternate ? "SELECT ALTERNATE AIRPORT"
                                                        : "SELECT DESTINATION AIRPORT");
}

} // namespace routebuilder
