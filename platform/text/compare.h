// Byte comparisons of code-page text: bytes compare as unsigned char; "without regard to case"
// folds the letters of Windows-1252 (ASCII and the accented Latin letters).
#pragma once

#include <string>
#include <string_view>

namespace platform::text {

// Upper-case form of one byte (a-z, the accented small letters, and the four small letters
// whose capitals lie in 0x80-0x9F).
unsigned char fold_upper(unsigned char c);

std::string to_upper(std::string_view s);

// Unsigned byte order of two byte strings: <0, 0, >0.
int compare_bytes(std::string_view a, std::string_view b);

// Byte order after folding case.
int compare_nocase(std::string_view a, std::string_view b);

bool equal_nocase(std::string_view a, std::string_view b);

} // namespace platform::text
