// The performance lists of an aircraft as the editor lists them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/paths.h"

namespace aircraft {

// The first line of every file of the aircraft folder, decoded, in file-name order (the list of
// performance lists of the editor), with the file names.
struct PerformanceEntry {
    std::string file;
    std::string header;
};
std::vector<PerformanceEntry> Performance_Entries(const platform::fs::Installation& inst,
                                                  std::string_view id);

} // namespace aircraft
