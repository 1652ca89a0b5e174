// Frequencies as the utility writes them: seven characters, three digits, "." and three
// decimals whatever the locale, and the check of a typed frequency.
#pragma once

#include <string>

namespace simexport {

// The number formatted "000.000" (shared::Format, whose point is "." whatever the locale).
std::string FREQOUT(double f);

// The text becomes FREQOUT of its leading number when that lies in the airband
// (118 <= f < 136), else it becomes empty.
void CheckFreq(std::string& text);

// Whether a table field's value is a frequency the table can hold: above 0 and below 1000.
// Only a damaged table holds one of 1000 or more (or a negative one), and FREQOUT could not
// write it back in six characters.
inline bool Table_Freq(double f) {
    return f > 0 && f < 1000;
}

} // namespace simexport
