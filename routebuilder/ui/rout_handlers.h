// The handlers of the route builder window: its load, the section options, the airport
// buttons and the keys.
#pragma once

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

private:
    // What the departure and arrival options do after the section is rebuilt.
    void after_terminal_section();
    // The airport picker shown for a target with its caption, then the options set off.
    void pick_airport(int target, const char* caption);

    Program& p_;
};

} // namespace routebuilder
