// What the name of an upper-wind grid file tells: manual database or upper-wind file, its zulu
// time, and the name of a downloaded file.
#pragma once

#include <string>
#include <string_view>

namespace shared::uwx {

// "M" for a name ending in "UWB" (compared in upper case), else "U".
char database_kind(std::string_view name);

// "--" for a manual database, else the two characters before the last one ("12" of
// "20260614.12Z"). A name too short to hold them gives "--".
std::string zulu_time(std::string_view name);

// "YYYYMMDD.HHU": the name of the downloaded file of a date and 6-hour block.
std::string download_name(int year, int month, int day, int hour);

} // namespace shared::uwx
