// The handlers of the route builder window: its load, the section options, the airport
// buttons and the keys; the procedure picks, the add action and the route list's point
// selection (rout_points.cpp).
#pragma once

#include <string>

namespace ui {
class ListBox;
}

namespace routebuilder {

class Program;

class Rout_Handlers {
public:
    // Wires the handlers to the window's controls.
    explicit Rout_Handlers(Program& program);

    void Form_Load();
    void Form_KeyDown(int& key_code, int shift);
    void Opt_SID_Click();
    void Opt_ARD_Click();
    void Opt_RTD_Click();
    void Chk_HIGH_Click();
    void Chk_LOW_Click();
    void CmdSID_Click();
    void CmdARD_Click();
    void cbo_DEF1_Click();
    void cbo_DEF2_Click();
    void Cmd_DEF_All_Click();
    void cmdADD_Click();
    void LstMAP_Click();

private:
    // What the departure and arrival options do after the section is rebuilt.
    void after_terminal_section();
    // The airport picker shown for a target with its caption, then the options set off.
    void pick_airport(int target, const char* caption);
    // The candidates of a procedure entry from the records behind the selectors.
    void procedure_candidates(const std::string& entry);
    // The route list written back into the section table after an addition.
    void store_terminal_section(ui::ListBox& section);
    // The new point of an addition selected, which makes it the current point.
    void select_point(int index);

    Program& p_;
};

} // namespace routebuilder
