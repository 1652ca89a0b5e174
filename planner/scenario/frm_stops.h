// The STOPS / EROPS scenario editor: the airports a long flight over water is planned against,
// in flight order from the departure to the destination, each marked as a STOPS or EROPS
// alternate while the flight approaches it (IN) and while it moves away from it (OUT). It saves
// and opens scenario files of Flplan\EROPS and hands the scenario to the calculation (DONE).
// Loaded at program start and hidden between uses; its list is read directly by the simulator
// plan's drawing commands.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"
#include "platform/ui/menu.h"
#include "platform/ui/text_box.h"

namespace planner {

class Program;

// Flag columns of a scenario line and their letters.
inline constexpr int kStopsIn = 13, kEropsIn = 14, kStopsOut = 16, kEropsOut = 17;
inline constexpr const char* kUntitled = "UNTITLED.scn";

class Frm_STOPS : public ui::Form {
public:
    explicit Frm_STOPS(Program& program);

    ui::Label Lbl_ScenTIT, Lbl_ScenFILE;
    ui::ListBox Lst_EAPT;
    ui::TextBox Txt_ICAO; // hidden: the airport picker writes the chosen record here
    ui::CheckBox Chk_STOPIN, Chk_ETOPIN, Chk_STOPOUT, Chk_ETOPOUT;
    ui::CommandButton Cmd_APT, Cmd_INST, Cmd_EAPTDEL, Cmd_SCCLEAR, Cmd_OPEN, Cmd_OpenRTG, Cmd_SAVE,
        Cmd_STOPOK;
    ui::Menu mnu_SCENARIO, mnu_ScNew, mnu_ScOpen, mnu_ScSave, mnu_ScDelete, mnu_ScSep, mnu_ScExit;

    // Shows the airport picker modally with caller code 12 (set by the main program, which owns
    // the picker); without it no airport is picked.
    std::function<void()> pick_airport;
    // The file delete/backup dialog on Flplan\EROPS (set by the main program).
    std::function<void()> delete_scenarios;

    void Form_Load();
    void Form_Activate();
    void Lst_EAPT_Click();
    // A flag box clicked: `column` is its flag column, `letter` its letter.
    void Flag_Click(ui::CheckBox& box, int column, char letter);
    void Cmd_APT_Click();
    void Cmd_INST_Click();
    void Cmd_EAPTDEL_Click();
    void Cmd_SCCLEAR_Click();
    void Cmd_OPEN_Click();
    void Cmd_OpenRTG_Click();
    void Cmd_SAVE_Click();
    void Cmd_STOPOK_Click();

    // Adds the record of Txt_ICAO as a scenario line: after the selected line (mode -1) or
    // before it (mode 0); without a selection at the end (-1) or at the top (0).
    void AptIns(int mode);
    // Puts the scenario into the calculation tables.
    void SCEN_ACT();
    // Reads a scenario file into the list; a file that cannot be read changes nothing.
    // False then.
    bool SC_OPEN(const std::string& path);

private:
    void Pick_And_Insert(int mode);
    void Open_Dialog(const std::string& filter);

    Program& prg_;
};

// Lst_EWPT := the rows of Lst_Calc, first to third-last, usable as STOPS/EROPS legs: no "F" in
// the point-kind column, a position and a gross weight.
void EROPS_WPT(Program& program);

} // namespace planner
