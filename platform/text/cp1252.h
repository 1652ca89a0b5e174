// Windows-1252 <-> UTF-8 for the backends and for file names on disk. The suite itself keeps text
// as single bytes of the code page.
#pragma once

#include <string>
#include <string_view>

namespace platform::text {

// Every byte maps to one character; the five bytes the code page leaves unassigned map to the C1
// control of the same value, so that any byte string survives a round trip.
std::string cp1252_to_utf8(std::string_view bytes);

// Characters the code page cannot hold, and malformed UTF-8 bytes, become `replacement`.
std::string utf8_to_cp1252(std::string_view utf8, char replacement = '?');

// True when `utf8` is well-formed UTF-8.
bool is_valid_utf8(std::string_view utf8);

} // namespace platform::text
