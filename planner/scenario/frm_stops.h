// The STOPS / EROPS scenario window in its least form: its scenario list and DONE, which hands
// the scenario to the calculation tables; and the waypoint step the calculation run calls.
#pragma once

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"

namespace planner {

class Program;

class Frm_STOPS : public ui::Form {
public:
    explicit Frm_STOPS(Program& program);

    ui::ListBox Lst_EAPT; // scenario lines: airport ICAO at 1-4, departure first
    ui::Label Lbl_FILE;   // scenario file name
    ui::CommandButton Cmd_STOPOK;

    void Form_Load();
    // Copies the scenario into Lst_ETOP of the debug window, names its file and hides.
    void Cmd_STOPOK_Click();

private:
    Program& prg_;
};

// Lst_EWPT := the rows of Lst_Calc, first to third-last, usable as STOPS/EROPS legs: no "F" in
// the point-kind column, a position and a gross weight.
void EROPS_WPT(Program& program);

} // namespace planner
