// What the template interpreter, its directives and its placeholders work with: the program's
// planning state and windows, the report window's controls, the cruise-mode list of the
// loaders, and the decimal separator of the report numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "planner/engine/command/calc_neighbours.h"

namespace ui {
class ComboBox;
class ListControl;
} // namespace ui

namespace planner {

class Program;
struct MDL_FMAN;
class frm_MANAGER;
class Frm_DBG;

// The file names of the report templates and their settings, under the installation folder.
inline constexpr const char* kReportFolder = "Flplan\\Reports\\";

struct Report_Context {
    Program& prg;
    CalcNeighbours& nb;
    // The regional decimal separator of the report numbers.
    char sep = '.';
    // Set when "!SYS" put the short plan into the report text during the output run under way,
    // so the text can be composed again once the segment file's numbers are stamped.
    bool sys_text = false;

    MDL_FMAN& s() const;
    frm_MANAGER& m() const;
    Frm_DBG& dbg() const;
    const ReportControls& rep() const { return nb.report(); }
    // The main window's cruise-mode list (empty text while there is none).
    ui::ComboBox* Cbo_CRUMod() const;

    // A number of the report texts: the pattern with the regional decimal separator.
    std::string Num(double value, std::string_view pattern) const;
    // A fuel amount (kg) in the output fuel units and pattern.
    std::string Fuel(double kg) const;
    // A weight (kg) in the output weight units and pattern.
    std::string Weight(double kg) const;
};

// The flight as the outputs name it: the airline code (the first four characters of the main
// window's selected airline, trimmed) and the leading number of the flight-number text in four
// digits ("TVA0052"; 0000 when the text does not begin with a number).
std::string Flight_Ident(const frm_MANAGER& m);

// The last row of a walk over a table up to row `idx` of the planning state: never beyond the
// table's last row, -1 when there is nothing to walk.
int Last_Row(double idx, const ui::ListControl& table);

} // namespace planner
