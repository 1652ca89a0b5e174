// Frm_RDCT: the editor of the user's own navigation data. The left frame creates, changes and
// deletes user waypoints and airports; the right frame assembles direct segments from
// waypoints of the database and the user's, saves them and deletes saved ones. Every change
// rewrites the user file concerned and rebuilds its indexes at once.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/buttons.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"
#include "platform/ui/text_box.h"
#include "routebuilder/tracks/user_navdata.h"
#include "shared/time/local_clock.h"

namespace routebuilder {

class Program;

inline constexpr int kRdctWidth = 8730;
inline constexpr int kRdctHeight = 7320;

class Frm_RDCT : public ui::Form {
public:
    explicit Frm_RDCT(Program& program);

    // Left frame: waypoints and airports.
    ui::Frame Frame_WPT;
    ui::OptionButton Opt_WPT, Opt_APT;
    ui::Label Lbl_WPTLIST, Lbl_APTLIST;
    ui::ComboBox Cbo_WPTLIST, cbo_APT;
    ui::CommandButton Cmd_DELDBWPT, Cmd_DELDBAPT;
    ui::Label Lbl_ID, Lbl_IATA, Lbl_RWY, Lbl_ELEV, Lbl_TRANS, Lbl_Name;
    ui::TextBox Txt_ID, Txt_IATA, Txt_RWY, Txt_ELEV, Txt_TRANS, txt_APTName;
    ui::Label Lbl_LAT, Lbl_LON, Lbl_VAR;
    ui::TextBox Txt_LatDeg, Txt_Latmin, Txt_LonDeg, Txt_LonMin, Txt_VARDEG, Txt_VARMIN;
    ui::ListBox Lst_LAT, Lst_LON, Lst_VAR;
    ui::Label Lbl_CC, Lbl_AREA, Lbl_FIR, Lbl_UIR;
    ui::TextBox Txt_CC, Txt_AREA, Txt_FIR, Txt_UIR;
    ui::CommandButton Cmd_WPTCLR, Cmd_Create;
    ui::Label Lbl_ARINC;

    // Right frame: direct segments.
    ui::Frame Frame_DCT;
    ui::Label Lbl_AWYLIST, Lbl_NAV, Lbl_Found, Lbl_CRT, Lbl_SEG, Lbl_SEGAREA;
    ui::ComboBox Cbo_AWYLIST, Cbo_CRSMode;
    ui::CommandButton Cmd_DELDBSEG;
    ui::TextBox TxtNAV;
    ui::ListBox Lst_Nav, Lst_SEG;
    ui::CheckBox Chk_FORW, Chk_BAK;
    ui::CommandButton Cmd_ADD;
    ui::TextBox Txt_SEG, Txt_SEGAREA;
    ui::ControlArray<ui::OptionButton> Opt_Altrange;
    ui::CommandButton Cmd_CLRSEG, Cmd_DELSEG, Cmd_SAVESEG;

    // Below the frames.
    ui::CheckBox Chk_ind;
    ui::CommandButton Cmd_DONEDCT;
    ui::Label Lbl_Stat;

    // Window values.
    std::string WPTEMPTY, AWYEMPTY, APTEMPTY;
    std::int16_t statenc = -1;

    // Handlers and procedures.
    void Form_Load();
    void User_Load();
    void Cbo_WPTLIST_Click();
    void cbo_APT_Click();
    void Rec_Show(const std::string& rec);
    void Rec_Clear();
    bool Rec_Check() const;
    void Cmd_WPTCLR_Click();
    void Opt_WPT_Click();
    void Opt_APT_Click();
    void Cmd_Create_Click();
    void Cmd_DELDBWPT_Click();
    void Cmd_DELDBAPT_Click();
    void Cmd_DONEDCT_Click();

    void TxtNAV_KeyDown(int& key_code, int shift);
    void Lst_Nav_Click();
    void Cmd_ADD_Click();
    void Seg_Desc();
    void Cmd_DELSEG_Click();
    void Cmd_CLRSEG_Click();
    void Cmd_SAVESEG_Click();
    void Cbo_AWYLIST_Click();
    void Cmd_DELDBSEG_Click();

    // The file procedures over the window's lists.
    void WPT_Index();
    void SEG_Index();
    void APT_Save();

private:
    void design();
    void design_left();
    void design_right();
    void wire();
    void normalisers();
    // The box rule of a code box, then the CREATE button set by Rec_Check.
    void Update_Create();
    void Busy(const std::string& status);
    void Idle();
    // Tells that a user file could not be written (its old form stays).
    void Write_Failed(const std::string& file);
    // The records of a user file of `width` characters; a file that holds other lines is said
    // (once, until it reads again), listed as empty and kept from every write (`Refused`).
    std::vector<std::string> Records_Of(std::string_view file, bool encoded, int width);
    // True (and said) when the file was refused by the last load: nothing may write over it.
    bool Refused(std::string_view file);
    usernav::UserPoint Point_Of_Fields();
    std::string Stamp() const;
    // statenc from the cycle file's encoded state; true when encoded.
    bool Take_State(std::string_view cycle_file);
    void Airport_Boxes(bool shown);
    std::vector<std::string> Search(std::string_view index, std::string_view data,
                                    const std::string& ident);

    Program& p_;
    shared::LocalClock clock_;
    std::map<std::string, std::size_t, std::less<>> refused_; // file, the line that did not read
};

} // namespace routebuilder
