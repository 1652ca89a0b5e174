// frm_XVK_FS as designed: the fixed areas, the three panels with their controls, the menus and
// the wiring of the handlers.
#include "simexport/app/frm_xvk_fs.h"

#include "platform/ui/menu_tree.h"
#include "platform/ui/types.h"
#include "shared/windows/frm_about.h"
#include "simexport/app/design_place.h"
#include "simexport/app/program.h"

namespace simexport {

namespace {

void field(ui::Label& l) {
    l.FontName("Courier New");
    l.FontSize(9);
    l.BackColor(0xFFFFFF);
}

} // namespace

frm_XVK_FS::frm_XVK_FS(Program& prg) : ui::Form(prg.host(), "frm_XVK_FS"), prg_(prg) {
    Layout();
    Layout_Panels();
    Layout_Plan();
    Menus();
    Wire();
}

MDL_FS& frm_XVK_FS::s() const {
    return prg_.fs;
}

void frm_XVK_FS::Layout() {
    Caption(std::string(kMainTitle));
    Move(0, 0, 11150, 8120);
    KeyPreview(true);
    MaxButton(false);
    MinButton(true);
    BorderStyle(3);

    add(LstFPL, "LstFPL");
    LstFPL.Move(120, 0, 4575, 4890);
    LstFPL.FontName("Courier New");
    LstFPL.FontSize(8.25);
    add(TabStrip1, "TabStrip1");
    TabStrip1.Move(4920, 0, 6135, 375);
    TabStrip1.add_tab(" FS&200(X) - FS X GPS");
    TabStrip1.add_tab(" Simulations &General ");
    TabStrip1.add_tab(" FS-&Adventure ");
    TabStrip1.tab_tooltip(1, "FS 2000 / 2002 interactive Outputs  ");
    TabStrip1.tab_tooltip(3, "Customized FS-ATC-Adventure Output");
    add(Picture1, "Picture1");
    Picture1.Move(4920, 360, 6015, 6135);
    add(Picture2, "Picture2");
    Picture2.Move(4920, 360, 6015, 6135);
    add(Picture3, "Picture3");
    Picture3.Move(4920, 360, 6015, 6135);
    for (ui::PictureBox* p : {&Picture1, &Picture2, &Picture3}) {
        p->BorderStyle(1);
        p->BackColor(0xE0E0E0);
    }

    struct Caption_Field {
        ui::Label& cap;
        const char* cap_name;
        const char* text;
        int cap_left;
        ui::Label& fld;
        const char* fld_name;
        int left, top, width;
    };
    const Caption_Field fields[] = {
        {Lbl_FlightCap, "Lbl_FlightCap", "Flight :", 120, Lbl_FLIGHT, "Lbl_FLIGHT", 840, 5160,
         3855},
        {Lbl_AcftCap, "Lbl_AcftCap", "Aircraft :", 120, Lbl_ACFT, "Lbl_ACFT", 840, 5520, 1575},
        {Lbl_FleetCap, "Lbl_FleetCap", "Reg.:", 2640, Lbl_FLEET, "Lbl_FLEET", 3120, 5520, 1575},
        {Lbl_DepCap, "Lbl_DepCap", "Departure :", 120, Lbl_DEPAPT, "Lbl_DEPAPT", 1200, 5880, 735},
        {Lbl_DesCap, "Lbl_DesCap", "Destination :", 120, Lbl_DESAPT, "Lbl_DESAPT", 1200, 6240, 735},
        {Lbl_AltCap, "Lbl_AltCap", "Alternate :", 2640, Lbl_ALTAPT, "Lbl_ALTAPT", 3960, 5880, 735},
    };
    for (const Caption_Field& f : fields) {
        add(f.cap, f.cap_name);
        f.cap.Caption(f.text);
        f.cap.Move(f.cap_left, f.top, f.left - f.cap_left - 60, 255);
        add(f.fld, f.fld_name);
        f.fld.Move(f.left, f.top, f.width, 255);
        field(f.fld);
    }
    add(Chk_Alternate, "Chk_Alternate");
    Chk_Alternate.Caption("Add Alternate");
    Chk_Alternate.ToolTipText("Add Alternate in Output..");
    Chk_Alternate.Move(3000, 6240, 1695, 255);
    add(CmdLoad, "CmdLoad");
    CmdLoad.Caption("&OPEN FLIGHTPLAN");
    CmdLoad.ToolTipText("Load XVK-Flightplan to process..");
    CmdLoad.Move(120, 6600, 2295, 615);
    add(Cmd_End, "Cmd_End");
    Cmd_End.Caption("&EXIT");
    Cmd_End.Move(8880, 6600, 1935, 615);
    add(Lbl_Stat, "Lbl_Stat");
    Lbl_Stat.Move(2520, 6840, 6255, 375);
    Lbl_Stat.FontName("Arial Narrow");
    Lbl_Stat.FontSize(12);
    Lbl_Stat.FontBold(true);
    Lbl_Stat.FontItalic(true);
    Lbl_Stat.Alignment(ui::vbCenter);
    Lbl_Stat.Caption("Select initial position, title and description for FS 2000-4 Files..");

    // Below the visible area: tables only.
    struct Hidden {
        ui::Control& c;
        const char* name;
    };
    const Hidden hidden[] = {
        {LstSID, "LstSID"},           {LstRTD, "LstRTD"},   {LstSTD, "LstSTD"},
        {LstARD, "LstARD"},           {LstGA, "LstGA"},     {Lst_BRF, "Lst_BRF"},
        {Lst_AptFreq, "Lst_AptFreq"}, {Lbl_Reg, "Lbl_Reg"}, {CMDialog1, "CMDialog1"}};
    int left = 120;
    for (const Hidden& h : hidden) {
        add(h.c, h.name);
        h.c.Move(left, 8400, 600, 300);
        h.c.Visible(false);
        left += 720;
    }
}

void frm_XVK_FS::Layout_Panels() {
    Layout_Adventure();

    // Picture2, the general panel.
    add(Lbl_GenCap, "Lbl_GenCap");
    Put_In(Lbl_GenCap, Picture2, 240, 240, 5535, 255);
    Lbl_GenCap.BackStyle(0);
    Lbl_GenCap.Caption("Common Output Files :");
    struct Box {
        ui::CheckBox& box;
        const char* name;
        const char* caption;
        int left, top;
    };
    const Box general[] = {
        {Chk_ACSGPS, "Chk_ACSGPS", "ACSGPS.PRG", 480, 600},
        {Chk_GpsProcs, "Chk_GpsProcs", "Add Procs to GPS", 3120, 600},
        {Chk_EFIS98, "Chk_EFIS98", "EFIS 98.EFPU", 480, 1080},
        {Chk_EfisAlt, "Chk_EfisAlt", "Use Altitudes in EFIS", 480, 1440},
        {Chk_EfisGA, "Chk_EfisGA", "Add GA in EFIS", 480, 1800},
        {Chk_PS1, "Chk_PS1", "PS1.3", 3120, 1080},
        {Chk_PSVIA, "Chk_PSVIA", "Add Procs to PS", 3120, 1440},
        {Chk_SQBOX, "Chk_SQBOX", "SQUAWKBOX", 3120, 1800},
    };
    for (const Box& b : general) {
        add(b.box, b.name);
        Put_In(b.box, Picture2, b.left, b.top, 2415, 315);
        b.box.Caption(b.caption);
    }
    add(Cmd_EXEC, "Cmd_EXEC");
    Put_In(Cmd_EXEC, Picture2, 3840, 5280, 1935, 615);
    Cmd_EXEC.Caption("&PROCEED");
    Cmd_EXEC.ToolTipText("Procced selected EFIS/GPS Fligtplans..");

    // Picture3, the FS200X panel.
    add(Lbl_PosCap, "Lbl_PosCap");
    Put_In(Lbl_PosCap, Picture3, 240, 240, 5535, 255);
    Lbl_PosCap.BackStyle(0);
    Lbl_PosCap.Caption("Initial position :");
    add(Cbo_Pos, "Cbo_Pos");
    Put_In(Cbo_Pos, Picture3, 480, 540, 2415, 315);
    Cbo_Pos.Style(ui::vbComboDropdownList);
    add(Txt_Pos, "Txt_Pos");
    Put_In(Txt_Pos, Picture3, 3120, 540, 1215, 315);
    add(Lbl_CopyCap, "Lbl_CopyCap");
    Put_In(Lbl_CopyCap, Picture3, 240, 4200, 5535, 255);
    Lbl_CopyCap.BackStyle(0);
    Lbl_CopyCap.Caption("Copy Flightplan to :");
    const Box copies[] = {
        {Chk_USR2002, "Chk_USR2002", "FS2002", 480, 4500},
        {Chk_USR2004, "Chk_USR2004", "FS2004", 2160, 4500},
        {Chk_USRFSX, "Chk_USRFSX", "FS X", 3840, 4500},
    };
    for (const Box& b : copies) {
        add(b.box, b.name);
        Put_In(b.box, Picture3, b.left, b.top, 1455, 315);
        b.box.Caption(b.caption);
    }
    Chk_USR2002.ToolTipText("Copy Flightplan to FS 2002..");
    Chk_USR2004.ToolTipText("Copy Flightplan to FS 2004..");
    Chk_USRFSX.ToolTipText("Copy Flightplan to FS X..");
    add(Cmd_FS_FLT, "Cmd_FS_FLT");
    Put_In(Cmd_FS_FLT, Picture3, 240, 5280, 2415, 615);
    Cmd_FS_FLT.Caption("&CUSTOM FLIGHTS");
    add(Cmd_FS2K_Pref, "Cmd_FS2K_Pref");
    Put_In(Cmd_FS2K_Pref, Picture3, 3360, 5280, 2415, 615);
    Cmd_FS2K_Pref.Caption("PROCEED GPS  &PLAN");
}

void frm_XVK_FS::Menus() {
    ui::Add_Menu(*this, mnuFile, "mnuFile", "File       ",
                 {{&mnu_Fpload, "mnu_Fpload", "Load Flightplan"}, {&mnuEnd, "mnuEnd", "End"}});
    mnu_Fpload.Shortcut(ui::Shortcut::ctrl('L'));
    mnuEnd.Shortcut(ui::Shortcut::ctrl('E'));
    ui::Add_Menu(*this, mnuPref, "mnuPref", "Path Preferences     ",
                 {{&mnu_userpath_x, "mnu_userpath_x", "USER - PATH - FS X"},
                  {&mnu_userpath, "mnu_userpath", "USER - PATH - FS2004"},
                  {&mnu_fsx, "mnu_fsx", "FS X - Path (optional)"},
                  {&mnu_fs2k4, "mnu_fs2k4", "FS 2004 - Path"},
                  {&mnu_fs2k2, "mnu_fs2k2", "FS 2002 - Path"},
                  {&mnu_fs2k, "mnu_fs2k", "FS 2000 - Path"},
                  {&mnu_fs98, "mnu_fs98", "FS 98 - Path"},
                  {&mnu_Aplc32, "mnu_Aplc32", "APLC 32 - Path"},
                  {&mnu_efis, "mnu_efis", "EFIS - Path"},
                  {&mnu_PS13, "mnu_PS13", "PS13 - Path"}});
    ui::Add_Menu(*this, mnuHelp, "mnuHelp", "?",
                 {{&mnu_HELP, "mnu_HELP", "QUICK HELP"},
                  {&mnu_CUST_HELP, "mnu_CUST_HELP", "CUSTOMIZER HELP"},
                  {&mnu_sep, "mnu_sep", "-"},
                  {&mnuAbout, "mnuAbout", "About"}});
    mnu_CUST_HELP.Visible(false);
}

void frm_XVK_FS::Wire() {
    on_load = [this] { Form_Load(); };
    on_unload = [this](int& cancel) { Form_Unload(cancel); };
    on_key_down = [this](int& key_code, int shift) { Form_KeyDown(key_code, shift); };
    on_key_press = [this](int& key_ascii) { Form_KeyPress(key_ascii); };
    TabStrip1.on_click = [this] { TabStrip1_Click(); };
    CmdLoad.on_click = [this] { CmdLoad_Click(); };
    Cmd_EXEC.on_click = [this] { Cmd_EXEC_Click(); };
    mnu_Fpload.on_click = [this] { CmdLoad_Click(); };
    Cmd_End.on_click = [this] { Cmd_End_Click(); };
    mnuEnd.on_click = [this] { Unload(); };
    Cmd_FS_FLT.on_click = [this] { Cmd_FS_FLT_Click(); };
    // The copy boxes set the custom-flights button on every change, whatever the new value.
    Chk_USR2002.on_click = [this] { Cmd_FS_FLT.Enabled(true); };
    Chk_USR2004.on_click = [this] { Cmd_FS_FLT.Enabled(true); };
    Chk_USRFSX.on_click = [this] { Cmd_FS_FLT.Enabled(false); };
    for (ui::Menu* m : {&mnu_fsx, &mnu_fs2k4, &mnu_fs2k2, &mnu_fs2k, &mnu_fs98, &mnu_Aplc32,
                        &mnu_efis, &mnu_PS13})
        m->on_click = [this, m] { Program_File_Entry(*m); };
    mnu_userpath.on_click = [this] { User_Path_Entry(false); };
    mnu_userpath_x.on_click = [this] { User_Path_Entry(true); };
    mnu_HELP.on_click = [this] {
        // The same as pressing F1 in the window.
        user_key_down(ui::vbKeyF1);
    };
    mnuAbout.on_click = [this] { prg_.about().ShowModal(); };
    Wire_Adventure();
}

} // namespace simexport
