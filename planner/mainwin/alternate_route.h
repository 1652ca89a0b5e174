// The stored alternate route of Flplan\Alternate as the alternates panel takes it: the route
// records of its first section.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace planner {

// Route records are waypoint lines of this many characters, as the route builder writes them.
inline constexpr std::size_t kAlternateRecordWidth = 160;

// The records of a stored alternate route's first section, decoded (line 1 says whether the
// file is encoded, line 4 counts the records). False for a file that cannot be read, whose
// count is no count or whose records end before the count (`bad_line` 0), or that holds a
// record cut short (`bad_line` its line); `records` is then left empty.
bool Read_Alternate_Route(const std::filesystem::path& path, std::vector<std::string>& records,
                          std::size_t& bad_line);

} // namespace planner
