// Airports of the PS1 airport files (747NAM.APT ... 747SPA.APT, 50-byte records) by identifier.
#pragma once

#include <string_view>

#include "platform/fs/files.h"

namespace plotter {

class ControlStore;

// Searches the seven airport files under the control value PS12Dir (a relative one under the
// working folder), the north-American file first; true when one holds the identifier (given in
// upper case).
bool FindAirport747(ControlStore& control, const platform::fs::Path& working,
                    std::string_view identifier, double& lat, double& lon);

// The search of one airport file: records whose identifier begins with "_" are passed over, at
// most 64,001 records are looked at. True when found; the outputs are untouched otherwise.
bool FindAirportInFile(const platform::fs::Path& path, std::string_view identifier, double& lat,
                       double& lon);

} // namespace plotter
