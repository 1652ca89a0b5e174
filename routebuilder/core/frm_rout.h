// The route builder window as the route builder's procedures see it: the panels, selectors,
// lists, menus and tool bar they read and set. The window's handlers grow on this class in
// the route builder's window library.
#pragma once

#include "platform/ui/buttons.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"
#include "platform/ui/menu.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/text_box.h"
#include "platform/ui/tool_bar.h"

namespace routebuilder {

// The placeholder of a selector without entries.
inline constexpr const char* kNoneAvailable = "* none available";

// Tool-bar positions the procedures address.
enum RoutToolbarButton : int { kButtonGreatCircleMap = 14, kButtonDoGc = 23, kButtonDoMtt = 24 };

class Frm_ROUT : public ui::Form {
public:
    explicit Frm_ROUT(ui::Host& host);

    ui::ToolBar Toolbar1;
    ui::PictureBox picMAP, Pic_PRT;

    // Airports and sections.
    ui::PictureBox Pic_SEL;
    ui::CommandButton CmdSID, CmdARD;
    ui::TextBox Txt_APT1, Txt_APT2;
    ui::OptionButton Opt_SID, Opt_ARD, Opt_RTD;
    ui::CheckBox Chk_DCT;

    // Airway selector.
    ui::PictureBox Pic_RTG;
    ui::Label Lbl_AWY, Lbl_TO, Lbl_EndAt;
    ui::ComboBox cboAWY, cboTO;
    ui::TextBox Txt_EndAt;
    ui::CheckBox Chk_HIGH, Chk_LOW;
    ui::CommandButton Cmd_TRCGET, Cmd_DIR;

    // Procedure selector, laid over the airway selector.
    ui::PictureBox Pic_DEF;
    ui::Label Lbl_DEF1, Lbl_DEF2, Lbl_DefEnd;
    ui::ComboBox cbo_DEF1, cbo_DEF2;
    ui::TextBox Txt_DefEnd;
    ui::CommandButton Cmd_TRC_IOGET, Cmd_DEF_All;

    // Direct-to selector.
    ui::PictureBox Pic_DIR;
    ui::Label Lbl_Found, Lbl_Search, Lbl_CRT;
    ui::ListBox Lst_Nav;
    ui::TextBox TxtNAV;
    ui::ComboBox Cbo_AREA, Cbo_CRSMode;
    ui::CommandButton CmdSelapt;

    // Trunc selector, laid over the direct-to selector.
    ui::PictureBox Pic_TRUNK;
    ui::Label Lbl_Truncs, Lbl_Files, Lbl_TrcTo;
    ui::ComboBox Cbo_TRC_SEL, Cbo_TRC_TO;

    // Route list and its command column.
    ui::PictureBox Pic_Buttons;
    ui::ListBox LstMAP;
    ui::CommandButton cmdADD, cmdDEL, Cmd_MTT, Cmd_RSave, Cmd_END;

    // Status line.
    ui::PictureBox Pic_Status;
    ui::ProgressBar ProgBar;
    ui::TextBox Txt_Stat;

    ui::CommonDialog CMDialog1;

    // Menus.
    ui::Menu mnu_ROUTE, mnu_Rnew, mnu_Rload, mnu_Rsave, mnu_R1, mnu_RDel, mnu_R2, mnu_Rexit;
    ui::Menu mnu_RALT, mnu_RALTNew, mnu_RALTLoad, mnu_RALTSave, mnu_RALT1, mnu_RALTDel;
    ui::Menu mnu_RTR, mnu_RTRNew, mnu_RTROut, mnu_RTRIn, mnu_RTR1, mnu_RTROpen, mnu_RTRSave,
        mnu_RTR2, mnu_RTRDel, mnu_RTR3, mnu_RTRSearch;
    ui::Menu mnu_ROTS, mnu_ROTS_SEL, mnu_ROTS1, mnu_ROTS_Gen, mnu_ROTS2, mnu_ROTS_Del,
        mnu_ROTS_DelIMP;
    ui::Menu mnu_TRACK, mnu_GCWPT, mnu_MTT;
    ui::Menu mnu_WX, mnu_WREQ, mnu_WX1, mnu_WDEL, mnu_DELMetar;
    ui::Menu mnu_TOOLS, mnu_NAVIND, mnu_TOOLS1, mnu_DCT_Create, mnu_TOOLS2, mnu_GoOrtelia;
    ui::Menu mnu_RHELP, mnu_R_about, mnu_QHELP;

private:
    void design_menus();
    void design_panels();
};

} // namespace routebuilder
