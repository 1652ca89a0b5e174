// The main window as the planning core sees it: the entry fields that are at once the user's
// input, the engine's parameters and, for a few, its results. The window's menus, tool bar and
// panels grow on this class.
#pragma once

#include "platform/ui/buttons.h"
#include <initializer_list>

#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"
#include "platform/ui/menu.h"
#include "platform/ui/text_box.h"
#include "platform/ui/timer.h"
#include "platform/ui/tool_bar.h"

namespace planner {

class Program;

// The text of an empty airport label and of an empty alternate slot.
inline constexpr const char* kNone = "*None";
// The caption over the arrival box: the flight's scheduled arrival until a calculation writes
// its estimated one there.
inline constexpr const char* kScheduledArrival = "STA [hh.mm]";
inline constexpr const char* kEstimatedArrival = "ETA [hh.mm]";

// Rows of Lst_AltApt and elements of Cmd_ALT.
enum AltSlot : int { kAlt1 = 0, kAlt2 = 1, kDv1 = 2, kDv2 = 3, kTakeOffAlt = 4, kAltSlots = 5 };

class frm_MANAGER : public ui::Form {
public:
    explicit frm_MANAGER(Program& program);

    // The 800x600 build's differences of the window's design: captions, clock labels,
    // timer interval, maximise button.
    void Design_Small();

    // Frames the option groups and panels sit in.
    ui::Frame Frame_ALT, Frame_FUEL, Frame_WaB, Frame_COMP, Frame_FLSel;

    // Flight.
    ui::TextBox Txt_FltNr;
    ui::ComboBox Cbo_AIRLN, Cbo_ACFT;
    ui::Label Lbl_DEPAPT, Lbl_DESAPT;
    ui::TextBox Txt_DATE, Txt_DEPTime, Txt_DESTime, Txt_EET, Txt_Scheduled, Txt_Toff, Txt_Tin;
    ui::ListBox Lst_Flight;

    // Routes.
    ui::ListBox Lst_COMP;
    ui::Label Lbl_COMP;
    ui::TextBox Txt_via;
    ui::CheckBox Chk_FAST;
    ui::Label Lbl_PBR, Lbl_DESPT;
    // Their titles: "PBR to :" / "IFLT to :" and "Decision :" / "From :" by the planning mode.
    ui::Label Lbl_PBRTIT, Lbl_DESPT_TIT;

    // Levels.
    ui::ComboBox Cbo_FLProf;
    ui::TextBox Txt_FLProf, Txt_CruFL;
    ui::CheckBox Chk_SelFL;
    ui::Label Lbl_CruMAX;

    // Alternates.
    ui::ListBox Lst_AltApt;
    ui::ControlArray<ui::CommandButton> Cmd_ALT;
    ui::CommandButton Cmd_AltSetLoad, Cmd_AltSetSave;
    ui::OptionButton Opt_ALT1, Opt_ALT2, Opt_ALT12, Opt_ALTno;
    ui::CheckBox Chk_TKOFF;

    // Fuel.
    ui::OptionButton Opt_FU_min, Opt_FU_eco, Opt_FU_rem, Opt_FU_act;
    ui::TextBox Txt_FU_rem, Txt_FU_act;
    ui::CheckBox Chk_FU_CFU, Chk_FU_HFU, Chk_FU_TAXI;
    ui::TextBox Txt_FU_CFU, Txt_FU_CTM, Txt_FU_HFU, Txt_FU_HTM, Txt_FU_TAXI, Txt_BIAS, Txt_FU_DENS,
        Txt_FuelLD;

    // Weights.
    ui::Label Lbl_FULDMAX, Lbl_DOWOPT, Lbl_ZFWMAX, Lbl_TKOMAX, Lbl_LNDMAX, Lbl_FBIAS, Lbl_PassMAX;
    ui::TextBox Txt_ZFWEXP, Txt_ZFWMAX, Txt_TKOMAX, Txt_LNDMAX;
    ui::TextBox Txt_Pass, Txt_Bagg, Txt_BaggTOT, Txt_Cargo, Txt_Mail;

    // Winds.
    ui::OptionButton Opt_WC, Opt_RTG, Opt_DB, Opt_Alias;
    ui::TextBox Txt_WC;

    // Outputs.
    ui::ComboBox Cbo_Out_Units;

    // Menu items the planning core reads.
    ui::Menu mnu_Options, mnu_ps13;

    // The menu bar, in its order (separators are the t* items).
    ui::Menu mnu_file, mnu_GETSEQ, mnu_SEGBACK, t1, mnu_DLoad, mnu_CLoad, mnu_AllLoad, t2,
        mnu_GoSched, t3, mnu_End;
    ui::Menu mnu_Pref, mnu_PRTPref, t4, mnu_REGPref, t5, mnu_Pilot, mnu_Disp, t6;
    ui::Menu mnu_RT, mnu_Edit_RT, t7, mnu_EtopsED, t8, mnu_DEL_E_PLN, mnu_DEL_R_PLN, t32, mnu_MSFS;
    ui::Menu mnu_UTIL, mnu_AcftEd, mnu_ArlnEd, mnu_Setdat, t9, mnu_RESET_A;
    ui::Menu mnu_Weather, mnu_WOpen, t10, mnu_WSet, t11, mnu_UWXSET, t12, mnu_Metar, t13, mnu_WDEL,
        mnu_DELMetar;
    ui::Menu mnu_MESS, mnu_Mail;
    ui::Menu mnu_HELP, mnu_About, mnu_OPENHELP;

    // Tool bar of 31 buttons, clock and its labels.
    ui::ToolBar Toolbar1;
    ui::Timer Timer1;
    ui::Label Lbl_LOCTM, Lbl_UTCTM;

    // Flight-entry buttons and labels of the panels.
    ui::Frame Frame_ACT;
    ui::CommandButton Cmd_DEP, Cmd_DES, Cmd_FLIGHT, Cmd_FLProf, Cmd_AltSetClr;
    ui::Label Lbl_ALTCALC;
    ui::CheckBox Chk_RTG;

    // Labels naming the entry boxes, and the heading of the upper-wind options.
    ui::Label Lbl_FLTNR, Lbl_DATE, Lbl_STD, Lbl_STA, Lbl_EET, Lbl_SCHED, Lbl_TAXI;
    ui::Label Lbl_PASS, Lbl_BAGG, Lbl_CARGO, Lbl_MAIL, Lbl_UWXOPT;
    // What the weight boxes and the aircraft's limits under them stand for.
    ui::Label Lbl_WT_ZFW, Lbl_WT_MZFW, Lbl_WT_MTOW, Lbl_WT_MLW, Lbl_WT_FUEL;

    Program& program() const { return prg_; }

private:
    void design_menus();
    void design_panels();
    void layout();
    // Scales every control's place and size (the 800x600 build's smaller window).
    void scale_layout(double factor);

    Program& prg_;
};

} // namespace planner
