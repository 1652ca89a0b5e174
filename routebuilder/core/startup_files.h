// The two settings files the route builder reads at start-up: the printer font of XVK.INI and
// the area list AREA.INI (one area a line, its code in columns 1-3, a description after it).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace platform::fs {
class Installation;
}

namespace routebuilder {

// The first entry of the area filter: "ALL" means that no area filter applies.
inline constexpr const char* kAllAreas = "ALL  AREAS";

// The text after the first "=" of the last line whose key before that "=" is exactly "PFONT"
// (case and blanks count); empty when no line is one.
std::string Scan_PFONT(const std::vector<std::string>& lines);

// The lines of XVK.INI or AREA.INI as they stand (an empty file has none); nullopt when the
// file is missing.
std::optional<std::vector<std::string>> Read_Settings_Lines(const platform::fs::Installation& inst,
                                                            const char* file);

// The lines of AREA.INI that are text, each listed as it stands, in file order; `damaged` gets
// the number (from 1) of the first line holding a control character (random bytes, a binary
// file under its name), which is left out; 0 when there is none.
std::vector<std::string> Area_Lines(const std::vector<std::string>& lines, std::size_t& damaged);

// The cruise-table codes of NAVDB\CRT: the first two characters of each "*.CRT" file name, in
// name order, duplicates kept.
std::vector<std::string> CRT_Codes(const platform::fs::Installation& inst);

} // namespace routebuilder
