// The ICAO ATC flight plan message (FPL) of the flight that the planning state holds: items 7
// to 19 composed from the main window's flight fields, the chosen aircraft's records and the
// calculated main route, with the boundary estimates collected on the way.
#pragma once

namespace ui {
class Form;
class Label;
class ListBox;
class TextBox;
} // namespace ui

namespace planner {

class Program;

// The report window's controls that the message reads and writes.
struct Atc_Controls {
    ui::Form* Frm_REPORT = nullptr;           // its caption names the ATC view
    ui::TextBox* Txt_OUT = nullptr;           // receives the message
    ui::ListBox* Lst_ATC = nullptr;           // receives the boundary estimates
    const ui::ListBox* Lst_OS = nullptr;      // the short plan: nothing is composed without it
    const ui::Label* Lbl_BlockTime = nullptr; // block time HHMM of the last flight plan
    const ui::TextBox* Txt_Pilot = nullptr;   // the pilot's name
};

// Composes the message: the window's caption becomes "ATC FLIGHTPLAN", Txt_OUT the message and
// Lst_ATC the FIR and elapsed time of each boundary estimate. With an empty short plan nothing
// changes. Rows and row indices are taken as found: a row outside the tables reads blank.
void ICAO_FPL(Program& prg, const Atc_Controls& w);

} // namespace planner
