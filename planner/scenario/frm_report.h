// The report window: the output lists of the calculation, one report kind at a time composed
// into Txt_OUT (or the route map in its place), the name and remark fields, and the commands
// that file, release, mail and reopen what is shown. Its caption names the kind shown.
#pragma once

#include <functional>
#include <string>

#include "planner/engine/command/calc_neighbours.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"
#include "platform/ui/menu.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/text_box.h"
#include "platform/ui/tool_bar.h"

namespace planner {

class Program;

// The captions that name the report kinds.
inline constexpr const char* kCaptionShort = "OPERATING ACTUAL ROUTE";
inline constexpr const char* kCaptionCompare = "COMPARING ROUTE LIST";
inline constexpr const char* kCaptionFlightPlan = "ACTUAL FLIGHTPLAN";
inline constexpr const char* kCaptionAtc = "ATC FLIGHTPLAN";
inline constexpr const char* kCaptionErops = "STOPS / EROPS - RESULTS";

// Tool-bar positions the window's code addresses.
enum ReportKey : int { kKeyComp = 16, kKeyAtc = 20, kKeyRelease = 24, kKeyButtons = 29 };

// What the window calls in libraries beside it; the program's assembly sets them. An empty one
// is a command that does nothing in this build.
struct Report_Links {
    // Writes a release file ("RLS"): true when written; `name` gets the file's name either way.
    std::function<bool(const std::string& kind, std::string& name)> Seg_Save;
    // Opens a segment file of the kind ("SEQ", "RLS") into the main program.
    std::function<void(const std::string& kind)> Seg_Load;
    // Composes the ATC message into Lst_ATC and Txt_OUT (nothing while Lst_OS is empty).
    std::function<void()> ICAO_FPL;
    // Printing: the shown report (or map), all lists, the printer preferences.
    std::function<void()> Print, Print_All, Printer_Prefs;
    // The mailer shown modal with the subject and text.
    std::function<void(const std::string& subject, const std::string& text)> Mail;
    // The weather window with its output pane in front, shown without waiting.
    std::function<void()> Weather;
    // The preferences file written (the default names).
    std::function<void()> Save_Preferences;
};

class Frm_REPORT : public ui::Form {
public:
    // Attaches its output list and name fields to the program (Program::attach_report) and
    // takes them back when it goes. `route_list` is the route's map list that the route loader
    // fills (LstMAP); the window shows it in its button panel.
    Frm_REPORT(Program& program, ui::ListBox& route_list);
    ~Frm_REPORT() override;

    ui::ToolBar Toolbar1;
    ui::TextBox Txt_OUT, Txt_Pilot, Txt_Disp, Txt_Rem1, Txt_Rem2;
    ui::PictureBox picMAP;
    ui::Label Lbl_Rem1, Lbl_Rem2, Lbl_Pilot, Lbl_Disp, Lbl_Zoom;
    ui::PictureBox Pic_OUT;
    ui::ListBox& LstMAP;
    ui::CheckBox Chk_FF;
    ui::CommandButton Cmd_PRT, Cmd__File, Cmd_MAIL, Cmd_RLS, Cmd_MAP, Cmd_OK, cmdZoomUp, cmdZoomDn;
    // Hidden lists: the output lists of the last calculation.
    ui::ListBox Lst_OUT, Lst_ATC, Lst_RC, Lst_OS, Lst_WARN, Lst_NOTE, Lst_ALTWARN, Lst_EROWARN,
        Lst_EROMAP;
    ui::Label Lbl_BlockTime;
    // Menus in their order (t* are separators).
    ui::Menu mnu_FILE, mnu_LoadSEQ, mnu_LoadSEG, t1, mnu_FileAll, mnu_DelOut, t2, mnu_PrintAll;
    ui::Menu mnu_PREF, mnu_PrtPref, t3, mnu_DefPilot, mnu_DefDisp;
    ui::Menu mnu_MESS, mnu_Email;
    ui::Menu mnu_HELP, mnu_QHelp;

    Report_Links links;
    // The airport list the map draws its airports from (the airport picker's list).
    const ui::ListControl* map_airports = nullptr;

    // The controls the calculation writes.
    const ReportControls& controls() const { return links_; }

    // What OK does besides hiding: the main window enables its OUTPUT button and shows its
    // output tool-bar button again.
    std::function<void()> on_output_ready;

    // The report builders: each composes its kind into Txt_OUT and sets the caption; a source
    // without rows changes nothing.
    void OS_DO();
    void RC_DO();
    void FLP_DO();
    void ATC_DO();
    void ETO_DO();
    // Composes the kind the caption names.
    void Caption_Dispatch();
    // 0: the text view; any other value toggles between text and map view.
    void CMD_SWITCH(int mode);
    bool Map_View() const;
    // A flight-plan row as shown: the dispatcher's and the pilot's names written into it.
    std::string Named_Row(std::string row) const;
    // The remark lines after the short plan's first row and the flight plan's "CRSM" rows.
    void Remark_Lines(std::string& text) const;

    // Commands.
    void File_Shown();
    void File_All();
    void Delete_Output_Files();
    void Release();
    void Mail();
    void Open_Segment(bool release);
    void Default_Name(bool pilot);
    void Quick_Help();
    void Weather();

    // Handlers.
    void Form_Load();
    void Form_Activate();
    void Form_KeyDown(int& key_code, int shift);
    void Toolbar1_ButtonClick(int position);
    void LstMAP_Click();
    void Cmd_OK_Click();

private:
    void design();
    void design_menus();
    void design_toolbar();
    // The information-only banner, when the outputs are marked so.
    void Banner(std::string& text) const;
    // Writes an output text file whole; false (and the message shown) when it failed.
    bool Write_Out(const std::string& path, const std::string& text);
    void Zoom(bool in, int shift);
    void Show_Map();
    void Show_Text();
    void Map_Draw();

    Program& prg_;
    ReportControls links_;
};

} // namespace planner
