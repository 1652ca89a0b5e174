// The weather window's two set files: the wind set Weather\*.WCF (the seven weather slots,
// one line each, the file name from column 30) and the airport set Weather\METAR\SETS\*.MST
// (the remark, then one airport a line).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace planner {

inline constexpr int kWeatherSlots = 7;
inline constexpr const char* kNoSlotFile = "none*";

using WeatherSlots = std::array<std::string, kWeatherSlots>;

// The line of a slot's file name: "HHZ: YYYY.MM.DD", blanks, the name from column 30. Only as
// much of the date part is written as the name holds.
std::string Wind_Set_Line(std::string_view name);
std::vector<std::string> Wind_Set_Lines(const WeatherSlots& slots);

// The slot names of a wind set file's lines: the 12 characters from column 30 of lines 1-7.
// Nothing when the file has fewer than seven lines (no slot changes then). A name that is not
// a plain file name ("\", "/" or ":" in it, "." or "..", or none at all) becomes "none*", so a
// set from elsewhere never leads the readers out of their weather folders.
std::optional<WeatherSlots> Wind_Set_Slots(const std::vector<std::string>& lines);

struct AirportSet {
    std::string remark;
    std::vector<std::string> entries;
};

// Line 1 the remark, every further line an entry; an empty file gives an empty set.
AirportSet Airport_Set(const std::vector<std::string>& lines);
// The lines of a set: the remark, or `file_name` when the remark is empty, then the entries.
std::vector<std::string> Airport_Set_Lines(const AirportSet& set, std::string_view file_name);

} // namespace planner
