// The preferences file XVK.INI: printer font and page geometry, default pilot and dispatcher
// names, and the PS13 wind option.
#pragma once

#include <string>
#include <vector>

namespace planner {

class Program;

inline constexpr const char* kPrefFile = "XVK.INI";

struct Preferences {
    std::string pfont, pilot, disp;
    double prows = 64, ptop = -800, pleft = -1000, pftsz = 10;
    bool ps1max = false;
};

// Applies the lines of the file over `p`: per line the key before the first "=" (exact case);
// PFONT, PILOT and DISP take the rest of the line, PROWS, PTOP, PLEFT and PFTSZ the number at
// the start of the seven characters after the "=", PS1MAX checks the option whatever follows.
// Lines without "=" and other keys are passed over; a key given twice keeps its last value.
void PREF_Parse(const std::vector<std::string>& lines, Preferences& p);

// The file's lines in their order; numbers as at least six digits ("000064", "-000800").
std::vector<std::string> PREF_Lines(const Preferences& p);

// The start-up step: sets the defaults, and when XVK.INI is missing shows the "Incomplete
// Installation" error and returns false (the start-up then ends the program). Otherwise reads
// it into the planning state, the PS13 menu item and the name fields, and fills empty names
// with the system's user name.
bool PREF_Read(Program& prg);

// Writes XVK.INI whole from the planning state, the PS13 menu item and the name fields.
// A failed write leaves the old file and is reported.
bool PREF_Save(Program& prg);
// The box of XVK.INI not written (the file stays as it was).
void PREF_Not_Written(Program& prg);

} // namespace planner
