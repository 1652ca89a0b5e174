// The readable listing of a stored PS1.3 route (TESTPS.TXT): one header line, one line per
// waypoint record of the route file, then one line per record of its airway file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace simexport {

// The airway file beside a route file: the route file's own name with its extension replaced by
// "VIA" (".VIA" added to a name without one); the folders are not looked at.
std::string Via_Path(std::string_view route_path);

// The listing of a route file's bytes and, when there is one, its airway file's bytes. Only
// whole records are read. The listing ends where a record is missing (an empty route file gives
// nothing), where a header letter code is no character, or at an airway record whose name
// length is above 12: the lines made before stay.
std::vector<std::string> Rou_Dump_Lines(std::string_view rou, std::optional<std::string_view> via);

} // namespace simexport
