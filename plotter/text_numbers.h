// The plotter's two number readings, used wherever it reads a number out of a text: blanks
// skipped, an optional sign, digits (for decimals one point and an exponent), reading stops at
// the first other character, and a text without digits reads as 0.
#pragma once

#include <cstddef>
#include <string_view>

namespace plotter {

// A whole number. A value beyond the 32-bit range gives the nearest end of the range.
// `used`, when given, receives the count of characters read (0 when there were no digits).
int TextToInteger(std::string_view text, std::size_t* used = nullptr);

// A decimal number: digits with at most one point ("12", "12.5", ".5", "12."), then an
// exponent ("e-3") when one follows in full. Only such spellings count: "NAN", "INF" and
// hexadecimal forms read as no number, 0, so that no text gives a value that is not a number.
// A value too large for a double gives the largest finite double with its sign.
double TextToDouble(std::string_view text, std::size_t* used = nullptr);

// An ASCII digit, whatever the locale.
inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace plotter
