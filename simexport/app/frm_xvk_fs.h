// frm_XVK_FS, the one main window of the simulator export utility: the plan fields, the tab
// strip over three panels (adventure Picture1, general Picture2, FS200X Picture3), the menus
// and the hidden lists. Its load handler is the whole start-up.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/profile/profile.h"
#include "platform/ui/buttons.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"
#include "platform/ui/menu.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/text_box.h"
#include "simexport/settings/startup_settings.h"

namespace simexport {

class Program;
struct MDL_FS;
class Adv_Script;

inline constexpr std::string_view kMainTitle = "The XVK PC Flight Simulation Support Tool";

class frm_XVK_FS : public ui::Form {
public:
    explicit frm_XVK_FS(Program& prg);

    // The fixed areas.
    ui::ListBox LstFPL;
    ui::TabStrip TabStrip1;
    ui::PictureBox Picture1, Picture2, Picture3;
    ui::Label Lbl_FlightCap, Lbl_FLIGHT, Lbl_AcftCap, Lbl_ACFT, Lbl_FleetCap, Lbl_FLEET;
    ui::Label Lbl_DepCap, Lbl_DEPAPT, Lbl_DesCap, Lbl_DESAPT, Lbl_AltCap, Lbl_ALTAPT;
    ui::CheckBox Chk_Alternate;
    ui::CommandButton CmdLoad, Cmd_End;
    ui::Label Lbl_Stat;
    // Tables only, never seen.
    ui::ListBox LstSID, LstRTD, LstSTD, LstARD, LstGA, Lst_BRF, Lst_AptFreq;
    ui::Label Lbl_Reg;
    ui::CommonDialog CMDialog1;

    // Picture1, the adventure panel: the simulator choice, the options, the failure list, the
    // airport grid (the column heads Lbl_DEP, Lbl_DES, Lbl_ALT) and the buttons.
    ui::Label Lbl_AdvKind, Lbl_FailCap, Lbl_DEP, Lbl_DES, Lbl_ALT;
    ui::OptionButton Opt_FS2k, Opt_FS98;
    ui::CheckBox Chk_E, Chk_scroll, Chk_OnGround, Chk_Jump, Chk_chatMain, Chk_ChDEP, Chk_ChAPP,
        Chk_Alert, Chk_Push, Chk_DGate, Chk_AGate, Chk_Atc, Chk_Nav2;
    ui::ListBox Lst_Fail;
    ui::Label Lbl_RowAtis, Lbl_RowDlv, Lbl_RowApn, Lbl_RowGrd, Lbl_RowTwr, Lbl_RowDep, Lbl_RowApp,
        Lbl_RowRwy, Lbl_RowCross, Lbl_RowVia;
    ui::TextBox Txt_FreqSAtis, Txt_FreqSDlv, Txt_FreqSApn, Txt_FreqSGrd, Txt_FreqSTwr, Txt_FreqSDep,
        Txt_FreqSApp;
    ui::TextBox Txt_FreqDAtis, Txt_FreqDDlv, Txt_FreqDApn, Txt_FreqDGrd, Txt_FreqDTwr, Txt_FreqDDep,
        Txt_FreqDApp;
    ui::TextBox Txt_FreqAAtis, Txt_freqADlv, Txt_FreqAApn, Txt_FreqAGrd, Txt_FreqATwr, Txt_FreqADep,
        Txt_FreqAApp;
    ui::TextBox Txt_SRWY, Txt_DRWY, Txt_ARWY, Txt_SCross, Txt_DCross, Txt_ACross;
    ui::TextBox Txt_Svia, Txt_Dvia, Txt_Avia;
    ui::CommandButton Cmd_Default, Cmd_SaveAPT, CmdADV;
    // Picture2, the general panel.
    ui::Label Lbl_GenCap;
    ui::CheckBox Chk_ACSGPS, Chk_GpsProcs, Chk_EFIS98, Chk_EfisAlt, Chk_EfisGA, Chk_SQBOX, Chk_PS1,
        Chk_PSVIA;
    ui::CommandButton Cmd_EXEC;
    // Picture3, the FS200X panel.
    ui::Label Lbl_PosCap, Lbl_CopyCap;
    ui::ComboBox Cbo_Pos;
    ui::TextBox Txt_Pos;
    ui::CheckBox Chk_USR2002, Chk_USR2004, Chk_USRFSX;
    // The GPS plan's options: its flight rules, and the departure and arrival procedures.
    ui::CheckBox Chk_VFR, Chk_Proc;
    ui::CommandButton Cmd_FS2K_Pref, Cmd_FS_FLT;
    // The simulator plan's title and description, rebuilt from boxes 1-6 of Txt_PLN_Desc.
    ui::Label Lbl_PosNr, Lbl_PLN_Title;
    ui::ControlArray<ui::Label> Lbl_PLN_Desc;
    ui::TextBox Txt_PLN_Title, Txt_Sel_Flightplan;
    ui::ControlArray<ui::TextBox> Txt_PLN_Desc;

    // Menus.
    ui::Menu mnuFile, mnu_Fpload, mnuEnd;
    ui::Menu mnuPref, mnu_userpath_x, mnu_userpath, mnu_fsx, mnu_fs2k4, mnu_fs2k2, mnu_fs2k,
        mnu_fs98, mnu_Aplc32, mnu_efis, mnu_PS13;
    ui::Menu mnuHelp, mnu_HELP, mnu_CUST_HELP, mnu_sep, mnuAbout;

    // Start-up and the path checks.
    void Form_Load();
    void Init_Load();
    // The path preferences.
    void Program_File_Entry(ui::Menu& entry);
    void User_Path_Entry(bool fsx);
    // Keys, tabs, help, the F12 dump, the end.
    void Form_KeyDown(int& key_code, int shift);
    void Form_KeyPress(int& key_ascii);
    void TabStrip1_Click();
    void Help();
    void PS_Dump_Open();
    // The PS1.3 route dump into TESTPS.TXT; false when the route file is missing or the
    // listing could not be written.
    bool PS_RouDump(const std::string& file);
    void Form_Unload(int& cancel);
    // The plan loader's door (CmdLoad and "Load Flightplan").
    void CmdLoad_Click();
    // "&CUSTOM FLIGHTS".
    void Cmd_FS_FLT_Click();
    // "PROCEED GPS  &PLAN": the GPS plan in Flplan\FS2K and its copies in the simulators'
    // plan folders.
    void Cmd_FS2K_Pref_Click();
    // Writes the GPS plan of the loaded plan anew; false when the file could not be written.
    bool FS_Gps();
    // The GPS plan's name: the departure and destination codes, made a plain file name.
    std::string Gps_Plan_Name() const;
    // The departure-position choice.
    void Cbo_Pos_Click();

    // Reads a segment file into the loaded plan; `path` is emptied when the file is damaged.
    void Load_FLP(std::string& path);
    // The load's last passes: the three airports' frequency lines from the table, and the
    // simulator plan's title and description from the flight header line.
    void Load_Freq_Lines();
    void Load_Plan_Texts(const std::string& header);
    // The title and description of the simulator plans, and their boxes' handlers.
    void Make_PLN_Desc();
    void Make_PLN_Pos();
    void Txt_PLN_Desc_KeyDown(int index, int key_code);
    void Txt_PLN_Desc_LostFocus(int index);
    void Txt_Pos_KeyDown(int key_code);
    void Txt_Pos_LostFocus();

    // The frequency table in Lst_AptFreq: Load_AptFreq appends the file's lines (the list is
    // not cleared); SaveAptFreq rebuilds Freq_DEP, Freq_DES and Freq_ALT from the boxes, writes
    // the table and reloads the list, and tells whether the file was written.
    void Load_AptFreq();
    bool SaveAptFreq();
    // The adventure panel back to its defaults, its frequency boxes from the Freq_ lines.
    void Custom_Init();
    // The adventure panel's buttons and the boxes' lost-focus handlers.
    void Cmd_Default_Click();
    void Cmd_SaveAPT_Click();
    void Cmd_End_Click();
    void Via_LostFocus(ui::TextBox& box, std::string& via, std::string& to);
    // A via box refuses the characters the adventure script cannot hold, and says which.
    void Via_KeyPress(int& key_ascii);
    void Rwy_LostFocus(ui::TextBox& box);
    void Freq_LostFocus(ui::TextBox& box);
    // The seven frequency boxes of an airport column (0 departure, 1 destination, 2 alternate)
    // in the order of the table's fields.
    std::array<ui::TextBox*, 7> Freq_Boxes(int column);

    // "&PROCEED": every add-on plan whose box on the general panel is enabled and ticked.
    void Cmd_EXEC_Click();
    // The add-on writers "&PROCEED" runs. Each returns false when a file of it could not be
    // written; the user has been told then, naming the file.
    // The ACS GPS programme for the current simulator folder (MDL_FS::Cur_Sim_Path).
    bool Acs_GpsDO();
    // The EFIS98 flight plans.
    bool Efpu();
    // The SquawkBox plan Flplan\SQBOX\<Seg_Name>.sbp.
    bool SQBox_Do();
    // The PS1.3 route PS_PATH\ROUTES\<Seg_Name>.ROU and its airway file .VIA.
    bool PS_Do();
    // The "FILE ERROR .." box that names a file an add-on writer could not write.
    void File_Error(std::string_view file);

    // "FS - AD&VENTURE": the checks, the script and briefing, the compiler and the copies.
    void CmdADV_Click();
    // Writes the briefing (FS2000/2) and the script of the selected target; false when a file
    // could not be read or written (the user has been told, no script is left to compile).
    bool Adv_Sub();
    // The adventure's radio: a new FIR controller's frequency, drawn with "Auto-ATC", else asked
    // in FrmATC, for the leg line `leg` (sets Com_Next, Com_F, Atc_Unit and the contact flag
    // `x`); the contact block of the controller that Com_Next and Com_F name.
    void Atc_Gen(int& x, std::string_view leg);
    void Adv_Com(Adv_Script& out);
    // The ground start's sections: welcome, cockpit prompt and office; the clearance with
    // pushback and departure chat (sets Com_Next and Com_F to the first ground station).
    void Adv_Office(Adv_Script& out);
    void Adv_Clearance(Adv_Script& out);

    // A plan is loaded when the leg list holds a line: a load that stops early empties it.
    bool plan_loaded() const { return LstFPL.ListCount() > 0; }

private:
    void Layout();
    void Layout_Panels();
    void Layout_Plan();
    void Layout_Adventure();
    void Wire_Adventure();
    void Menus();
    void Wire();
    void Log(std::string_view text) const;
    std::string Get(std::string_view section, std::string_view key) const;
    bool Put(std::string_view section, std::string_view key, std::string_view value) const;
    // The start-up's folder values: each adds its [SYSTEM] values to `system`, written once.
    void Simulator_Folder(std::string_view reg_key, std::string_view value_name,
                          std::string_view key, std::string_view program_file,
                          std::string_view label, std::string_view user_label,
                          platform::profile::Values& system);
    void User_Folders(platform::profile::Values& system);
    // The user plan folder of FS2004 or FS X (`fsx`) as start-up derives it from the documents
    // folder, empty without one.
    std::string Derived_User_Folder(bool fsx) const;
    // Whether `folder` is a folder derived from the documents folder that is a link or is
    // reached through one: refused (named at start-up), never written.
    bool Derived_Link(const std::string& folder) const;
    bool Has_File(const std::string& folder, std::string_view name) const;
    MDL_FS& s() const;

    Program& prg_;
    // Set by Put() when XVK_FS.ini could not be written, for the start-up to say so once.
    mutable bool ini_unwritten_ = false;
    // XVK_FS.ini in memory while the start-up runs, written once at its end.
    mutable std::optional<Startup_Settings> start_ini_;
};

} // namespace simexport
