// The frequency lines of a loaded plan's airports, picked from the airport-frequency table.
#pragma once

#include <string>

namespace ui {
class ListBox;
}

namespace simexport {

struct Freq_Lines {
    std::string dep, des, alt;
};

// Scans the table's lines in list order: a line whose code (columns 1-4) is that of an airport
// record becomes its line, a later one replacing an earlier one. An airport without a line gets
// "*DEP", "*DES" or "*ALT" and 60 blanks. The alternate is looked for only `with_alt`.
Freq_Lines Pick_Freq_Lines(const ui::ListBox& table, const std::string& dep_record,
                           const std::string& des_record, const std::string& alt_record,
                           bool with_alt);

} // namespace simexport
