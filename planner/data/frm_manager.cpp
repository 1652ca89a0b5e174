/*
 * Builds the main window: registers its controls by name, gives them captions and starting values,
 * and puts them into their frames. The constructor handles the controls the planning core works
 * with, then calls design_menus and design_panels for the rest, and layout last to place them.
 * Some captions and parents set here are replaced by those later calls, so the later value is the
 * one on screen. The controls are public members, and functions such as FLT_Check and ALT_Buttons
 * read and change them directly.
 */
#include "planner/data/frm_manager.h"

#include "planner/data/program.h"

namespace planner {

namespace {

// Indexed by AltSlot, so the order must follow that enum: index 2 is kDv1 and reads "DV 1".
const char* const kAltCaptions[kAltSlots] = {"ALT 1", "ALT 2", "DV 1", "DV 2", "T/O"};

} // namespace

frm_MANAGER::frm_MANAGER(Program& program)
    : ui::Form(program.host(), "frm_MANAGER"), prg_(program) {
    Caption("TRAVENOR");

    add(Frame_ALT, "Frame_ALT");
    add(Frame_FUEL, "Frame_FUEL");
    add(Frame_WaB, "Frame_WaB");
    add(Frame_COMP, "Frame_COMP");
    add(Frame_FLSel, "Frame_FLSel");
    Frame_FUEL.Caption("FUEL CALCULATION ");
    Frame_FLSel.Caption("FL  AND  CRUISE SECTION ");

    add(Txt_FltNr, "Txt_FltNr");
    add(Cbo_AIRLN, "Cbo_AIRLN");
    add(Cbo_ACFT, "Cbo_ACFT");
    add(Lbl_DEPAPT, "Lbl_DEPAPT");
    add(Lbl_DESAPT, "Lbl_DESAPT");
    add(Txt_DATE, "Txt_DATE");
    add(Txt_DEPTime, "Txt_DEPTime");
    add(Txt_DESTime, "Txt_DESTime");
    add(Txt_EET, "Txt_EET");
    add(Txt_Scheduled, "Txt_Scheduled");
    add(Txt_Toff, "Txt_Toff");
    add(Txt_Tin, "Txt_Tin");
    add(Lst_Flight, "Lst_Flight");
    // A drop-down list takes no typed text, so a choice is always a row of the list. FLT_Check
    // relies on this when it reads a negative ListIndex of Cbo_ACFT as no aircraft.
    Cbo_AIRLN.Style(ui::vbComboDropdownList);
    Cbo_ACFT.Style(ui::vbComboDropdownList);
    // Locked keeps the user from typing; code can still write the text.
    Txt_DESTime.Locked(true);
    Txt_EET.Locked(true);
    // Starting taxi minutes. FLT_Check puts in "10" only when a box has been emptied, so these
    // values stand until then.
    Txt_Toff.Text("15");
    Txt_Tin.Text("15");
    // The list orders its own rows, so a row's index need not be the order in which it was added.
    Lst_Flight.Sorted(true);

    add(Lst_COMP, "Lst_COMP");
    add(Lbl_COMP, "Lbl_COMP");
    add(Txt_via, "Txt_via");
    add(Chk_FAST, "Chk_FAST");
    add(Lbl_PBR, "Lbl_PBR");
    add(Lbl_DESPT, "Lbl_DESPT");
    add(Lbl_PBRTIT, "Lbl_PBRTIT");
    add(Lbl_DESPT_TIT, "Lbl_DESPT_TIT");
    Lbl_PBRTIT.Caption("PBR to :");
    Lbl_DESPT_TIT.Caption("Decision :");
    // Several routes can be marked at once, so ListIndex alone does not tell the whole selection.
    Lst_COMP.MultiSelect(ui::vbMultiSelectExtended);
    Lst_COMP.Container(&Frame_COMP);
    Lbl_COMP.Caption("Actual Route :");
    Txt_via.Locked(true);
    Chk_FAST.Caption("Create Flightplan for fastest Route");
    Chk_FAST.Container(&Frame_COMP);

    add(Cbo_FLProf, "Cbo_FLProf");
    add(Txt_FLProf, "Txt_FLProf");
    add(Txt_CruFL, "Txt_CruFL");
    add(Chk_SelFL, "Chk_SelFL");
    add(Lbl_CruMAX, "Lbl_CruMAX");
    Txt_FLProf.Locked(true);
    Chk_SelFL.Caption("Profile (FL) :");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Cbo_FLProf, &Txt_FLProf, &Txt_CruFL,
                                                              &Chk_SelFL, &Lbl_CruMAX})
        c->Container(&Frame_FLSel);

    add(Lst_AltApt, "Lst_AltApt");
    // The elements must exist before layout moves Cmd_ALT(i) and before the array is registered as
    // a whole below.
    for (int i = 0; i < kAltSlots; ++i) {
        ui::CommandButton& b = Cmd_ALT.add(i);
        b.Caption(kAltCaptions[i]);
        b.Container(&Frame_ALT);
    }
    add(Cmd_ALT, "Cmd_ALT");
    add(Cmd_AltSetLoad, "Cmd_AltSetLoad");
    add(Cmd_AltSetSave, "Cmd_AltSetSave");
    add(Opt_ALT1, "Opt_ALT1");
    add(Opt_ALT2, "Opt_ALT2");
    add(Opt_ALT12, "Opt_ALT12");
    add(Opt_ALTno, "Opt_ALTno");
    add(Chk_TKOFF, "Chk_TKOFF");
    // design_panels later replaces this caption and the next with ones that carry an access key.
    Cmd_AltSetLoad.Caption("DEFAULT");
    Cmd_AltSetSave.Caption("SAVE");
    Opt_ALT1.Caption("1st only");
    Opt_ALT2.Caption("2nd only");
    // ALT_Buttons compares this caption with "2nd via 1st" to decide whether Opt_ALT2 stays
    // usable, so the wording is part of the logic. With "Higher" all three options can be enabled
    // together.
    Opt_ALT12.Caption("Higher");
    Opt_ALTno.Caption("No Alt Fuel");
    Chk_TKOFF.Caption("Incl. T/O");
    // The common frame makes the alternate options a group of their own; choosing one leaves the
    // fuel options in Frame_FUEL alone.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Lst_AltApt, &Cmd_AltSetLoad,
                                                              &Cmd_AltSetSave, &Opt_ALT1, &Opt_ALT2,
                                                              &Opt_ALT12, &Opt_ALTno, &Chk_TKOFF})
        c->Container(&Frame_ALT);

    add(Opt_FU_min, "Opt_FU_min");
    add(Opt_FU_eco, "Opt_FU_eco");
    add(Opt_FU_rem, "Opt_FU_rem");
    add(Opt_FU_act, "Opt_FU_act");
    add(Txt_FU_rem, "Txt_FU_rem");
    add(Txt_FU_act, "Txt_FU_act");
    add(Chk_FU_CFU, "Chk_FU_CFU");
    add(Txt_FU_CFU, "Txt_FU_CFU");
    add(Txt_FU_CTM, "Txt_FU_CTM");
    add(Chk_FU_HFU, "Chk_FU_HFU");
    add(Txt_FU_HFU, "Txt_FU_HFU");
    add(Txt_FU_HTM, "Txt_FU_HTM");
    add(Chk_FU_TAXI, "Chk_FU_TAXI");
    add(Txt_FU_TAXI, "Txt_FU_TAXI");
    add(Txt_BIAS, "Txt_BIAS");
    add(Txt_FU_DENS, "Txt_FU_DENS");
    add(Txt_FuelLD, "Txt_FuelLD");
    Opt_FU_min.Caption("Minimum Required Fuel");
    Opt_FU_eco.Caption("Economic Fueling");
    Opt_FU_rem.Caption("Remaining Fuel");
    Opt_FU_act.Caption("Actual Fuel");
    Opt_FU_min.Value(true);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Opt_FU_min, &Opt_FU_eco, &Opt_FU_rem, &Opt_FU_act, &Txt_FU_rem, &Txt_FU_act,
             &Chk_FU_CFU, &Txt_FU_CFU, &Txt_FU_CTM, &Chk_FU_HFU, &Txt_FU_HFU, &Txt_FU_HTM,
             &Chk_FU_TAXI, &Txt_FU_TAXI, &Txt_BIAS, &Txt_FU_DENS, &Txt_FuelLD})
        c->Container(&Frame_FUEL);

    add(Lbl_FULDMAX, "Lbl_FULDMAX");
    add(Lbl_DOWOPT, "Lbl_DOWOPT");
    add(Lbl_ZFWMAX, "Lbl_ZFWMAX");
    add(Lbl_TKOMAX, "Lbl_TKOMAX");
    add(Lbl_LNDMAX, "Lbl_LNDMAX");
    add(Lbl_FBIAS, "Lbl_FBIAS");
    add(Lbl_PassMAX, "Lbl_PassMAX");
    add(Txt_ZFWEXP, "Txt_ZFWEXP");
    add(Txt_ZFWMAX, "Txt_ZFWMAX");
    add(Txt_TKOMAX, "Txt_TKOMAX");
    add(Txt_LNDMAX, "Txt_LNDMAX");
    add(Txt_Pass, "Txt_Pass");
    add(Txt_Bagg, "Txt_Bagg");
    add(Txt_BaggTOT, "Txt_BaggTOT");
    add(Txt_Cargo, "Txt_Cargo");
    add(Txt_Mail, "Txt_Mail");
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Lbl_FULDMAX, &Lbl_DOWOPT, &Lbl_ZFWMAX, &Lbl_TKOMAX, &Lbl_LNDMAX, &Lbl_FBIAS,
             &Lbl_PassMAX, &Txt_ZFWEXP, &Txt_ZFWMAX, &Txt_TKOMAX, &Txt_LNDMAX, &Txt_Pass, &Txt_Bagg,
             &Txt_BaggTOT, &Txt_Cargo, &Txt_Mail})
        c->Container(&Frame_WaB);

    // The wind options are only registered here; design_panels puts them into Frame_COMP and sets
    // their starting state.
    add(Opt_WC, "Opt_WC");
    add(Opt_RTG, "Opt_RTG");
    add(Opt_DB, "Opt_DB");
    add(Opt_Alias, "Opt_Alias");
    add(Txt_WC, "Txt_WC");
    Opt_WC.Caption("Fi&x WC [+/-] :");
    Opt_RTG.Caption("&Manual Winds");
    Opt_DB.Caption("Act. UWX");
    Opt_Alias.Caption("Alias UWX");

    add(Cbo_Out_Units, "Cbo_Out_Units");
    Cbo_Out_Units.Style(ui::vbComboDropdownList);

    add(mnu_Options, "mnu_Options");
    add(mnu_ps13, "mnu_ps13");
    mnu_Options.Caption("&Options");
    mnu_ps13.Caption("PS13-Max. Windspeed..");
    // A first parent only: design_menus moves this item to mnu_Pref, because mnu_Options is hidden
    // just below and would hide it too.
    mnu_ps13.Parent(&mnu_Options);
    mnu_Options.Visible(false);

    // layout comes last because it moves controls that the two design methods register, such as
    // Frame_ACT and the clock labels.
    design_menus();
    design_panels();
    layout();
}

} // namespace planner
