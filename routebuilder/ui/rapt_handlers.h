// The handlers of the airport picker: its load and activation, the ICAO search and OK.
#pragma once

namespace routebuilder {

class Program;

class Rapt_Handlers {
public:
    // Wires the handlers to the picker's controls.
    explicit Rapt_Handlers(Program& program);

    void Form_Load();
    void Form_Activate();
    void txtICAO_Change();
    void Cmd_OK_Click();

private:
    Program& p_;
    bool clearing_ = false; // the search empties its own box
};

} // namespace routebuilder
