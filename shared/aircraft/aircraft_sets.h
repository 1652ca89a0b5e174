// The performance sets of an aircraft as the main program finds them: every *.CRS file of the
// aircraft folder is a cruise mode, and a mode's other tables are the files of its set, or the
// NCR files where the set has none.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/paths.h"

namespace aircraft {

// One cruise mode: the file and its header (decoded).
struct CruiseMode {
    std::string file;
    std::string header;
};

struct CruiseModes {
    std::vector<CruiseMode> modes; // in the folder's name order
    int default_index = 0;         // the (last) one whose header names NCR.CRS, else 0
};

CruiseModes Cruise_Modes(const platform::fs::Installation& inst, std::string_view id);

// The file of `type` ("CLI", "DEC", "FLS", "HLD") for the set: "<set>.<type>" when exactly one
// file of the folder matches that name, else "NCR.<type>".
std::string Table_File_For(const platform::fs::Installation& inst, std::string_view id,
                           std::string_view set, std::string_view type);

// The first line of every file of the aircraft folder, decoded, in file-name order (the list of
// performance lists of the editor), with the file names.
struct PerformanceEntry {
    std::string file;
    std::string header;
};
std::vector<PerformanceEntry> Performance_Entries(const platform::fs::Installation& inst,
                                                  std::string_view id);

} // namespace aircraft
