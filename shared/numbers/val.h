// The one number-reading rule of the suite: every column, field or file value read as a number.
#pragma once

#include <string_view>

namespace shared {

// Reads the number at the start of a text: blanks, tabs and line feeds are skipped wherever they
// stand, then an optional sign, digits with an optional "." and fraction, and an optional exponent
// introduced by "E" or "D". Reading stops at the first character that cannot continue the number.
// A text without digits, or one whose value lies outside double range, gives 0.
//
// Texts of up to 15 digits without an exponent are read in integer arithmetic, with the same
// result.
double Val(std::string_view text);

// The same reading without that quick path: through the library's correctly rounded conversion.
double Val_General(std::string_view text);

// The leading number of the simulator export and its adventure writer, whose boxes and fields
// hold no exponents: blanks skipped, an optional sign, digits with at most one "." (the decimal
// mark whatever the locale); the first other character, an "E" or "D" too, ends the number. A text
// without digits gives 0. So "1.2E2" reads 1.2 and "12D5" reads 12.
double Plain_Val(std::string_view text);

} // namespace shared
