// The autorouter's aircraft presets (CONFIG\MTT.CFG): one preset a line, its name in the first
// 23 columns, the airway level filter in column 24 and a three-part altitude profile after it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace routebuilder::tracks {

inline constexpr std::string_view kMttPresetFile = "CONFIG\\MTT.CFG";

// The profile texts of one preset, as they stand in the line (blanks kept; a field beyond the
// end of a short line is empty).
struct MttPreset {
    char filter = ' '; // "H" high airways only, "L" low airways only, any other both
    std::array<std::string, 3> max_fl, min_fl, speed;
    std::array<std::string, 2> dist; // part 3 has no distance
};

// The lines of the file's content, line ends CR LF, LF or CR; an empty file has none.
std::vector<std::string> preset_lines(std::string_view data);

MttPreset preset_of(std::string_view line);

} // namespace routebuilder::tracks
