// The weather window: METAR, short-TAF and long-TAF reports of one airport, of the flight
// being planned or of a saved airport set (output panel); the seven weather slots that the
// main window's "Alias UWX" makes the calculation and the lookup use (file-set panel); the
// airport-set editor; and the start of the weather download.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "planner/windows/metar_file.h"
#include "planner/windows/weather_sets.h"
#include "platform/ui/buttons.h"
#include "platform/ui/control_array.h"
#include "platform/ui/file_list.h"
#include "platform/ui/form.h"
#include "platform/ui/host.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/text_box.h"

namespace planner {

class Program;
class Loading;

inline constexpr const char* kMetarFolder = "Weather\\METAR";
// Behind the download label when the newest METAR file holds no report that can be read.
inline constexpr const char* kUnreadableDownload = " - NOT READABLE";
inline constexpr const char* kAirportSetFolder = "Weather\\METAR\\SETS";

class Frm_METAR : public ui::Form {
public:
    Frm_METAR(Program& program, Loading& loading);

    // Output panel.
    ui::PictureBox Pic_OUT;
    ui::TextBox Txt_ICAO;
    ui::CheckBox Chk_METAR, Chk_STAF, Chk_LTAF;
    ui::CommandButton Cmd_ADD, Cmd_RTAPT, Cmd_Clear, Cmd_PRINT;
    ui::TextBox Txt_METAR;
    ui::Label Lbl_REMARKS, Label1;
    ui::FileListBox File2;
    ui::CommandButton Cmd_SelSet, Cmd_EDSET;
    // File-set panel.
    ui::PictureBox Pic_DB;
    ui::ControlArray<ui::Label> Lbl_Wsel;
    ui::ControlArray<ui::OptionButton> Opt_Wsel;
    ui::FileListBox File1;
    ui::CommandButton Cmd_MOVE, Cmd_LOAD_Set, Cmd_SAVE_Set;
    ui::Label Lbl_SetFile;
    // Set-editor panel.
    ui::PictureBox Pic_SET;
    ui::ListBox Lst_APTSET;
    ui::TextBox Txt_ICAOSET, Txt_REMARKS;
    ui::ControlArray<ui::Label> Label2;
    ui::CommandButton Cmd_SETADD, Cmd_CLEARSET, Cmd_APTDEL, Cmd_EXITSET;
    // On the window.
    ui::CommandButton Cmd_Request, Cmd_OK;
    ui::Label Lbl_LastDLOAD;

    // What the window reads of windows above its library: the scenario editor's airports and
    // the report window's short plan (none until the program's assembly sets them).
    const ui::ListBox* Lst_EAPT = nullptr;
    const ui::ListBox* Lst_OS = nullptr;

    // The chosen slot (-1 none) and the name of the set open in the editor.
    int wsel = -1;
    std::string set_name;

    void Form_Load();
    // The newest weather files and the download label.
    void METAR_Last();
    void ADD_IT();
    void OUT_DO(const std::string& file_name, const std::string& kind);
    void Txt_ICAO_Change();
    void Cmd_ADD_Click();
    void Cmd_RTAPT_Click();
    void Cmd_Clear_Click();
    void Cmd_PRINT_Click();

    void Opt_Wsel_Click(int index);
    void Cmd_MOVE_Click();
    void Cmd_LOAD_Set_Click();
    void Cmd_SAVE_Set_Click();
    void File2_Click();
    void Cmd_SelSet_Click();
    void Cmd_EDSET_Click();
    void Txt_ICAOSET_Change();
    void Txt_ICAOSET_Enter();
    void Lst_APTSET_Click();
    void Cmd_APTDEL_Click();
    void Cmd_CLEARSET_Click();
    void Cmd_SETADD_Click();
    void Cmd_EXITSET_Click();
    void Cmd_Request_Click();

    // The slots' names, slot 0 first.
    WeatherSlots Slots() const;

private:
    void Design();
    void Design_Output();
    void Design_File_Set();
    void Design_Set_Editor();
    void Wire();
    // After a lookup: the code box emptied and focused, PRINT enabled for a text of more than 4.
    void End_Lookup();
    std::optional<std::string> Wind_Set_Dialog(ui::DialogKind kind, const std::string& title);
    // The box of a wind set or airport set ("Wind-Set", "Airport-Set") not written.
    void Set_Not_Written(const char* kind, const std::string& name);
    // The first selected entry of a file list from the top, empty when none is.
    static std::string First_Selected(const ui::FileListBox& list);
    // The set selected in the set list, read; nothing when none is selected or it cannot be read.
    std::optional<AirportSet> Selected_Set() const;

    Program& prg_;
    Loading& ld_;
    MetarFileCache cache_;
};

} // namespace planner
