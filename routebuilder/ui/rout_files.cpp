// The route builder window's file commands: saving by edit mode, opening main, alternate and
// trunc routes, the new-route commands and the exit command.
#include "platform/ui/host.h"
#include "routebuilder/core/flight_plan.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/program.h"
#include "routebuilder/core/route_io.h"
#include "routebuilder/core/sections.h"
#include "routebuilder/core/sim_plans.h"
#include "routebuilder/core/trunc_io.h"
#include "routebuilder/ui/rout_handlers.h"

namespace routebuilder {

void Rout_Handlers::save_route() {
    Frm_RDBG& t = p_.frm_rdbg();
    FPL_Create(p_);
    FPL_HDG(p_);
    // Saving rebuilds the editor, which empties the plan; the simulator plans take it as saved.
    const Rows plan = rows_of(t.LstFPL);
    p_.frm_rout().picMAP.canvas().Cls();
    // A simulator plan that is not written is said by PLN_Save itself.
    if (Route_Save(p_)) PLN_Save(p_, plan);
}

// The button picks the saver by edit mode. The three menu commands below do not look at the mode:
// the new-route commands and the trunc open enable the one that fits and disable the others.
void Rout_Handlers::Cmd_RSave_Click() {
    if (p_.rout.edit_mode == kEditTrunc)
        RTR_Save(p_);
    else
        save_route();
}

void Rout_Handlers::mnu_Rsave_Click() {
    save_route();
}

void Rout_Handlers::mnu_RALTSave_Click() {
    save_route();
}

void Rout_Handlers::mnu_RTRSave_Click() {
    RTR_Save(p_);
}

void Rout_Handlers::mnu_Rload_Click() {
    MDL_ROUT& s = p_.rout;
    Frm_ROUT& w = p_.frm_rout();
    // Route_Open is given only the program, so the new mode must be in place before the call. The
    // old mode is put back when the open returns false, so a later save still goes by the mode the
    // editor had.
    const std::uint8_t mode = s.edit_mode;
    s.edit_mode = kEditMain;
    if (!Route_Open(p_)) {
        s.edit_mode = mode;
        return;
    }
    w.mnu_ROTS_Gen.Enabled(true);
    w.Opt_SID.Caption("SID");
    w.Opt_ARD.Caption("STAR");
    // Switching the option from off to on runs Opt_RTD_Click, which makes the enroute section
    // current and calls Set_Section.
    w.Opt_RTD.Value(true);
}

void Rout_Handlers::mnu_RALTLoad_Click() {
    MDL_ROUT& s = p_.rout;
    Frm_ROUT& w = p_.frm_rout();
    const std::uint8_t mode = s.edit_mode;
    s.edit_mode = kEditAlternate;
    if (!Route_Open(p_)) {
        s.edit_mode = mode;
        return;
    }
    w.mnu_ROTS_Gen.Enabled(false);
    s.nat_trunc_name.clear();
    w.Opt_SID.Caption("GA");
    w.Opt_ARD.Caption("STAR");
    w.Opt_RTD.Value(true);
}

void Rout_Handlers::clear_editor() {
    Frm_ROUT& w = p_.frm_rout();
    Frm_RDBG& t = p_.frm_rdbg();
    for (ui::ListBox* l : {&t.LstSID, &t.LstARD, &t.LstRTD, &w.LstMAP}) l->Clear();
    w.picMAP.canvas().Cls();
    w.Pic_RTG.ZOrder(0);
}

// The ampersand marks the access key: D for the first button and E for the second, in the
// alternate route's captions as well as in the main and trunc ones.
void Rout_Handlers::reset_airports(const char* first, const char* second) {
    Frm_ROUT& w = p_.frm_rout();
    w.CmdSID.Enabled(true);
    w.CmdARD.Enabled(true);
    w.CmdSID.Caption(first);
    w.CmdARD.Caption(second);
    w.Txt_APT1.Text("");
    w.Txt_APT2.Text("");
}

void Rout_Handlers::mnu_RTROpen_Click() {
    MDL_ROUT& s = p_.rout;
    Frm_ROUT& w = p_.frm_rout();
    // The editor is emptied in the callback, not before the call, so nothing is cleared here
    // unless RTR_Open runs it. The callback also sets the trunc mode, which Set_Section needs to
    // find in place afterwards.
    const bool opened = RTR_Open(p_, [this, &s, &w] {
        clear_editor();
        s.edit_mode = kEditTrunc;
        w.CmdSID.Enabled(true);
        w.CmdARD.Enabled(true);
        w.CmdSID.Caption("&DEPARTURE");
        w.CmdARD.Caption("D&ESTINATION");
        trunc_menu();
        s.airports_set = 3;
    });
    if (!opened) return;
    Set_Section(p_);
    w.mnu_RTRSave.Enabled(true);
    w.mnu_Rsave.Enabled(false);
    w.mnu_RALTSave.Enabled(false);
    w.Opt_RTD.Value(true);
    // An empty list would give index -1, hence the check; with 5 points, index 4 is selected. A
    // later ADD then inserts after that point.
    if (w.LstMAP.ListCount() > 0) {
        const int last = w.LstMAP.ListCount() - 1;
        w.LstMAP.ListIndex(last);
        w.LstMAP.Selected(last, true);
    }
}

void Rout_Handlers::mnu_Rnew_Click() {
    MDL_ROUT& s = p_.rout;
    Frm_ROUT& w = p_.frm_rout();
    clear_editor();
    reset_airports("&DEPARTURE", "D&ESTINATION");
    s.edit_mode = kEditMain;
    w.mnu_ROTS_Gen.Enabled(false);
    s.status_text = "UNKNOWN";
    s.nat_trunc_name.clear();
    Set_Section(p_);
    p_.frm_rdbg().Lst_GC.Clear();
    w.mnu_Rsave.Enabled(true);
    w.mnu_RALTSave.Enabled(false);
    w.mnu_RTRSave.Enabled(false);
    w.Opt_SID.Caption("SID");
    w.Opt_ARD.Caption("STAR");
    // With all three options off, the user's next choice is a change and runs its handler,
    // whichever section was used before.
    for (ui::OptionButton* o : {&w.Opt_SID, &w.Opt_ARD, &w.Opt_RTD}) o->Value(false);
}

// An alternate route starts at the destination, so the first button takes the destination and the
// second the alternate. CmdSID_Click and CmdARD_Click choose their picker captions by the same
// edit mode.
void Rout_Handlers::mnu_RALTNew_Click() {
    MDL_ROUT& s = p_.rout;
    Frm_ROUT& w = p_.frm_rout();
    s.edit_mode = kEditAlternate;
    s.status_text = "UNKNOWN";
    p_.frm_rdbg().Lst_GC.Clear();
    clear_editor();
    w.mnu_RALTSave.Enabled(false);
    reset_airports("&DESTINATION", "ALT&ERNATE");
    w.mnu_ROTS_Gen.Enabled(false);
    s.nat_trunc_name.clear();
    Set_Section(p_);
    w.mnu_Rsave.Enabled(false);
    w.mnu_RALTSave.Enabled(true);
    w.mnu_RTRSave.Enabled(false);
    w.Opt_SID.Caption("GA");
    w.Opt_ARD.Caption("STAR");
    for (ui::OptionButton* o : {&w.Opt_SID, &w.Opt_ARD, &w.Opt_RTD}) o->Value(false);
}

void Rout_Handlers::trunc_menu() {
    p_.frm_rout().mnu_ROTS_Gen.Enabled(false);
    p_.rout.nat_trunc_name.clear();
}

void Rout_Handlers::mnu_RTRNew_Click() {
    trunc_menu();
    New_Trunc(0);
}

void Rout_Handlers::mnu_RTROut_Click() {
    trunc_menu();
    New_Trunc(1);
}

void Rout_Handlers::mnu_RTRIn_Click() {
    trunc_menu();
    New_Trunc(2);
}

// Kind 1 is the outbound trunc, with only the departure button enabled; kind 2 the inbound one,
// with only the destination button; 0 enables neither. The button states are read later:
// Opt_RTD_Click knows an inbound trunc by CmdARD enabled and CmdSID disabled. The disabling must
// follow reset_airports, which enables both.
void Rout_Handlers::New_Trunc(int kind) {
    MDL_ROUT& s = p_.rout;
    Frm_ROUT& w = p_.frm_rout();
    s.status_text = "UNKNOWN";
    p_.frm_rdbg().Lst_GC.Clear();
    clear_editor();
    reset_airports("&DEPARTURE", "D&ESTINATION");
    w.CmdSID.Enabled(false);
    w.CmdARD.Enabled(false);
    w.Opt_SID.Caption("&FROM");
    w.Opt_ARD.Caption("TO");
    if (kind == 1) {
        w.CmdSID.Enabled(true);
        w.Opt_SID.Caption("SID");
    } else if (kind == 2) {
        w.CmdARD.Enabled(true);
        w.Opt_ARD.Caption("STAR");
    }
    s.edit_mode = kEditTrunc;
    Set_Section(p_);
    w.mnu_Rsave.Enabled(false);
    w.mnu_RALTSave.Enabled(false);
    w.Cmd_RSave.Enabled(true);
    w.mnu_RTRSave.Enabled(true);
    for (ui::OptionButton* o : {&w.Opt_SID, &w.Opt_ARD, &w.Opt_RTD}) o->Value(false);
}

void Rout_Handlers::mnu_Rexit_Click() {
    // cmdADD_Click sets route_saved to 0 after a change. Yes goes back to the window without
    // saving anything; No goes on to the exit.
    if (p_.rout.route_saved == 0 &&
        p_.host().MsgBox("Return to SAVE changed Routing before EXIT ? ",
                         ui::vbYesNo | ui::vbQuestion) == ui::vbYes)
        return;
    p_.frm_rout().Unload();
    p_.host().end_program();
}

} // namespace routebuilder
