// Airport files (apt.dat, UAPT.DAT) are read line by line and have no fixed length.
#pragma once

#include "shared/navdb/records.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace shared::navdb {

// Whether a line (decoded) is an airport record as the files hold them: no control character,
// an ICAO code of four letters or digits, and a position block at 50-71 that reads
// (position_readable). Random bytes or a line shifted by bytes put in are none.
bool is_airport_line(std::string_view line);

// Every line of the file (CR LF, LF or CR ends a line), each through the navigation-data
// transform when `encoded`; nothing when the file cannot be read.
std::optional<std::vector<AirportRecord>> read_airport_file(const std::filesystem::path& path,
                                                            bool encoded);

} // namespace shared::navdb
