// What the calculation hands to the windows and passes of the libraries above the engine.
//
// The engine may not include the report window, the in-flight dialog or the output driver
// (they live in planner_scenario and planner_output, which link the engine). So the engine
// declares here what it needs of them, and those libraries implement it:
//   - ReportControls: the report window's status text, lists and buttons (Frm_REPORT);
//   - InfltControls: the in-flight/PBR dialog's controls (Frm_INFLT);
//   - CalcNeighbours: the two dialogs' controls, the main-window items that the main window's
//     own library keeps (the RR20 menu entry, the output tool-bar button, two titles), and the
//     calls into outputs and scenarios (Out_Gen, RC_Report, EROPS_WPT).
// The program's assembly (the main window, or a test) makes one CalcNeighbours and passes it
// to the calculation command, the in-flight and PBR set-ups.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ui {
class CommandButton;
class Control;
class Form;
class Label;
class ListBox;
class Menu;
class TextBox;
} // namespace ui

namespace planner {

struct ReportControls {
    ui::Form* Frm_REPORT = nullptr;
    ui::TextBox* Txt_OUT = nullptr; // status trace of the calculation
    ui::ListBox *Lst_OUT = nullptr, *Lst_ATC = nullptr, *Lst_RC = nullptr, *Lst_OS = nullptr;
    ui::ListBox *Lst_WARN = nullptr, *Lst_NOTE = nullptr, *Lst_ALTWARN = nullptr,
                *Lst_EROWARN = nullptr;
    ui::ListBox* Lst_EROMAP = nullptr;  // scenario points of the map
    ui::Label* Lbl_BlockTime = nullptr; // block time of the last flight plan, "HHMM"
    ui::CommandButton* Cmd_RLS = nullptr;
    ui::Control* Pic_OUT = nullptr; // the button panel
};

// The in-flight/PBR dialog's estimate of the leg from a decision row to a PBR airport record:
// the text its label shows, or nothing when the choice cannot serve (the user has been told).
using Pbr_Leg_Estimate =
    std::function<std::optional<std::string>(const std::string& row, const std::string& airport)>;

struct InfltControls {
    ui::Form* Frm_INFLT = nullptr;
    ui::Label *Lbl_RTG = nullptr, *Lbl_PBR_APT_TIT = nullptr, *Lbl_PBR_APT = nullptr;
    ui::ListBox* Lst_RTG = nullptr;
    ui::Control* Pic_INFLT = nullptr;
    ui::TextBox *Txt_OFL = nullptr, *Txt_FUEL = nullptr, *Txt_ZFW_EFF = nullptr;
    Pbr_Leg_Estimate* pbr_leg = nullptr; // set by the set-up commands
};

// The output driver's calls, implemented by the outputs library.
class OutputPass {
public:
    virtual ~OutputPass() = default;
    virtual void Out_Gen() = 0;
    virtual void RC_Report(int route_index) = 0;
};

class CalcNeighbours {
public:
    virtual ~CalcNeighbours() = default;

    virtual const ReportControls& report() = 0;
    // Loads the in-flight/PBR dialog (when it is not) and returns its controls.
    virtual const InfltControls& inflt() = 0;

    // Main-window items kept by the main window's library.
    virtual ui::Menu& mnu_REGPref() = 0; // "Route Reserve : RR20 enable.."
    virtual ui::Label& Lbl_PBRTIT() = 0;
    virtual ui::Label& Lbl_DESPT_TIT() = 0;
    // Tool-bar button 26 (output) of the main window: shown or hidden.
    virtual void Output_Button(bool visible) = 0;

    // Outputs and scenarios.
    virtual void Out_Gen() = 0;
    virtual void RC_Report(int route_index) = 0;
    virtual void EROPS_WPT() = 0;
};

} // namespace planner
