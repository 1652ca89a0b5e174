// Frm_OTS: the organised-track window. It keeps the North Atlantic tracks as NAT track files
// grouped into sets (one direction of one track message), lists the sets and their tracks,
// shows and edits a track, deletes sets and the NAT trunc routes, and imports saved track
// messages from the import folder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/buttons.h"
#include "platform/ui/file_list.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"
#include "platform/ui/menu.h"
#include "platform/ui/text_box.h"
#include "routebuilder/tracks/nat_track_file.h"
#include "shared/time/local_clock.h"

namespace routebuilder {

class Program;

// The window as designed: 8880 twips wide (the work lists lie beyond), as high as the top of
// the route-set frame plus 360.
inline constexpr int kOtsWidth = 8880;
inline constexpr int kOtsHeight = 6120;
inline constexpr ui::Color kButtonText = 0x000000;
inline constexpr ui::Color kHighlight = 0x800000;

class Frm_OTS : public ui::Form {
public:
    explicit Frm_OTS(Program& program);

    // Set and track choice.
    ui::Frame Frame_File;
    ui::Label Lbl_Title;
    ui::ListBox Lst_OTS_Type, Lst_OTS_T;
    ui::CommandButton Cmd_DELTRC, Cmd_DELSET, Cmd_OK, Cmd_ProcTRC;
    ui::FileListBox File_OTS;
    ui::CheckBox Chk_All;
    ui::CommandButton Cmd_OTS_INP;

    // Edit fields.
    ui::Frame Frame_GEN;
    ui::Label Lbl_DayOY, Lbl_OTS_NR, Lbl_OTS_Time, Lbl_WPT, Lbl_WLS, Lbl_ELS, Lbl_RTSW, Lbl_NAR;
    ui::TextBox Txt_DayOY, Txt_OTS_Date, Txt_OTS_DateTo, Txt_OTS_FR, Txt_OTS_TO;
    ui::TextBox Txt_OTS_ID, Txt_WPT, Txt_WLS, Txt_ELS, Txt_RTSW, Txt_NAR;
    ui::CommandButton Cmd_O_CLEAR;

    // Route-set frame, laid over the edit frame at load.
    ui::Frame Frame_OTS_Rte;
    ui::Label Lbl_ACT;
    ui::ListBox Lst_OUTBD, Lst_INBD, Lst_OTS_Sel, Lst_OTS_RTG;
    ui::CheckBox Chk_NAR;
    ui::CommandButton Cmd_RTE;

    // Work lists outside the visible area.
    ui::ListBox Lst_OTS, Lst_NAR, Lst_WPT, Lst_Nav, Lst_FLS;

    // Menu "NAT-FILE".
    ui::Menu mnu_NAT, mnu_NAT_GET, mnu_NAT_1, mnu_NAT_DEL, mnu_NAT_TRC, mnu_NAT_2, mnu_NAT_IMP,
        mnu_NAT_3, mnu_NAT_PROC;

    // Window variables.
    std::string ots_base; // the organised-track base folder (suite path)
    shared::CivilDate set_date;
    std::string msg_kind, tmi_east, tmi_west;
    // The browser command line the route builder read at start-up.
    std::string browser_cmd;

    // Handlers.
    void Form_Load();
    void Form_Activate();
    void Get_IMP();
    void Chk_All_Click();
    void File_OTS_Click();
    void File_OTS_DblClick();
    void Cmd_OTS_INP_Click();
    void Get_OTS();
    void Lst_OTS_Type_Click();
    void Lst_OTS_T_Click();
    void T_Edit(const std::string& name);
    bool O_Save(const std::string& id, const std::string& direction, const std::string& tmi);
    void Cmd_O_CLEAR_Click();
    void Cmd_DELSET_Click();
    void Cmd_DELTRC_Click();
    void Cmd_OK_Click();

    void Txt_OTS_ID_Change();
    void Txt_OTS_Date_DblClick();
    void Txt_OTS_DateTo_DblClick();
    void Txt_OTS_DateTo_LostFocus();

    // NAT trunc files of the chosen set.
    void Cmd_ProcTRC_Click();
    void mnu_NAT_PROC_Click();
    // Writes the NAT trunc file of every listed track whose points all resolve. The names
    // written; none when a file could not be written (each failure is told).
    std::optional<std::vector<std::string>> Proc_Trunc();
    // -1 with `point` holding its track point record, or 0 (told) with `point` empty.
    std::int16_t Get_WPT(std::string& point, const std::string& track_id);
    // The nav record nat.ind gives for an ident; empty when none.
    std::string Nat_Record(const std::string& ident);

    // Route sets of the route window's city pair.
    void Route_Set_List();
    void Cmd_RTE_Click();
    // Writes member `nr` of the pieces when they join and pass the NAR test, then counts on.
    // `failed` is set when the member could not be written.
    void Route_Create(int& nr, const std::string& outbound, const std::string& nat,
                      const std::string& inbound, bool& failed);

    // The current UTC from the data-request library.
    shared::UtcSeconds Get_UTC() const;
    // The import folder and the folder of the track files (suite paths).
    std::string import_folder() const;
    std::string track_folder() const { return ots_base + "\\OTS"; }
    // NAT trunc files lie with the trunc routes, route-set members with the routes, where the
    // route window and the main program find them.
    std::string trunc_folder() const;
    std::string route_folder() const;

    tracks::TrackFields fields() const;
    void show_fields(const tracks::TrackFields& f);

private:
    void design();
    void wire();
    void edit_keys();

    Program& p_;
    shared::LocalClock local_clock_;
};

} // namespace routebuilder
