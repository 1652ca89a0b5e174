#include "shared/aircraft/aircraft_sets.h"

#include "shared/aircraft/aircraft_paths.h"
#include "shared/aircraft/performance_file.h"
#include "shared/aircraft/performance_format.h"

namespace aircraft {

CruiseModes Cruise_Modes(const platform::fs::Installation& inst, std::string_view id) {
    CruiseModes out;
    if (!Is_Usable_ID(id)) return out;
    for (const std::string& name : inst.list(Aircraft_Folder(id), "*.CRS")) {
        std::optional<std::string> header = Read_Header(inst.resolve(Performance_File(id, name)));
        if (!header) continue;
        if (Header_File_Name(*header) == "NCR.CRS")
            out.default_index = static_cast<int>(out.modes.size());
        out.modes.push_back({name, *header});
    }
    return out;
}

std::string Table_File_For(const platform::fs::Installation& inst, std::string_view id,
                           std::string_view set, std::string_view type) {
    std::string own = std::string(set) + "." + std::string(type);
    if (Is_Usable_ID(id) && platform::fs::is_plain_name(own)) {
        std::vector<std::string> match = inst.list(Aircraft_Folder(id), own);
        if (match.size() == 1) return match.front();
    }
    return "NCR." + std::string(type);
}

std::vector<PerformanceEntry> Performance_Entries(const platform::fs::Installation& inst,
                                                  std::string_view id) {
    std::vector<PerformanceEntry> out;
    if (!Is_Usable_ID(id)) return out;
    for (const std::string& name : inst.list(Aircraft_Folder(id))) {
        std::optional<std::string> header = Read_Header(inst.resolve(Performance_File(id, name)));
        out.push_back({name, header.value_or(std::string())});
    }
    return out;
}

} // namespace aircraft
