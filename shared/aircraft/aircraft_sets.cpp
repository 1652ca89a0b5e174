/*
 * Lists an aircraft folder with each file's header line. An unusable ID gives an empty list before
 * any path is built from it.
 */
#include "shared/aircraft/aircraft_sets.h"

#include "shared/aircraft/aircraft_paths.h"
#include "shared/aircraft/performance_file.h"

namespace aircraft {

std::vector<PerformanceEntry> Performance_Entries(const platform::fs::Installation& inst,
                                                  std::string_view id) {
    std::vector<PerformanceEntry> out;
    if (!Is_Usable_ID(id)) return out;
    for (const std::string& name : inst.list(Aircraft_Folder(id))) {
        std::optional<std::string> header = Read_Header(inst.resolve(Performance_File(id, name)));
        // A file whose header cannot be read stays in the list with an empty header.
        out.push_back({name, header.value_or(std::string())});
    }
    return out;
}

} // namespace aircraft
