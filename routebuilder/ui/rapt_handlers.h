// The handlers of the airport picker: its load and activation, the ICAO, IATA and name
// searches, the match list and OK.
#pragma once

#include <string_view>

namespace ui {
class TextBox;
}

namespace routebuilder {

class Program;

class Rapt_Handlers {
public:
    // Wires the handlers to the picker's controls.
    explicit Rapt_Handlers(Program& program);

    void Form_Load();
    void Form_Activate();
    void txtICAO_Change();
    void TxtIATA_Change();
    void txtAPTName_KeyPress(int& key_ascii);
    void Lst_APT_Click();
    void Lst_APT_LostFocus();
    void Cmd_OK_Click();

private:
    // A code search: once the box holds `width` characters, the last airport whose code field
    // at `column` equals them in upper case is selected; the box is emptied.
    void code_search(ui::TextBox& box, int column, int width);

    Program& p_;
    bool clearing_ = false; // the search empties its own box
};

} // namespace routebuilder
