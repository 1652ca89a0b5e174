// Fixed-column records: 1-based column reads and in-place writes that never grow a row.
#pragma once

#include <string>
#include <string_view>

namespace shared {

// Columns first..last (1-based, inclusive) of a row; a range beyond the row's end gives the
// shorter text, possibly empty.
std::string_view Cols(std::string_view row, int first, int last);

// The number held in columns first..last, by the number-reading rule (0 when beyond the row).
double Cols_Val(std::string_view row, int first, int last);
// The same by the export utility's reading, which takes no exponent (shared::Plain_Val).
double Cols_Plain_Val(std::string_view row, int first, int last);

// Writes src over columns first..last in place: as many characters as the field is wide and src
// holds; a shorter src leaves the rest of the field as it was, and the row never grows.
void Put_Cols(std::string& row, int first, int last, std::string_view src);

// `text` cut or padded with blanks to `width` characters: a fixed-width field of its own.
std::string Fit(std::string_view text, std::size_t width);

// 1-based substring of `length` characters from `start` (to the end when length is negative).
std::string_view Mid(std::string_view text, int start, int length = -1);

} // namespace shared
