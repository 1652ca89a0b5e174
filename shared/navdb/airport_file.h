// Airport files (apt.dat, UAPT.DAT) are read line by line and have no fixed length.
#pragma once

#include "shared/navdb/records.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace shared::navdb {

// Every line of the file (CR LF, LF or CR ends a line), each through the navigation-data
// transform when `encoded`; nothing when the file cannot be read.
std::optional<std::vector<AirportRecord>> read_airport_file(const std::filesystem::path& path,
                                                            bool encoded);

} // namespace shared::navdb
