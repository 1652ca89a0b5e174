#include "shared/aircraft/aircraft_paths.h"

namespace aircraft {

std::string Aircraft_File(std::string_view id) {
    return "Aircraft\\" + std::string(id) + ".AIR";
}

std::string Aircraft_Folder(std::string_view id) {
    return "Aircraft\\" + std::string(id);
}

std::string Performance_File(std::string_view id, std::string_view name) {
    return Aircraft_Folder(id) + "\\" + std::string(name);
}

std::vector<std::string> Aircraft_List(const platform::fs::Installation& inst) {
    std::vector<std::string> ids;
    for (const std::string& name : inst.list("Aircraft", "*.AIR")) {
        // The pattern matches without regard to case; the list takes ".AIR" as written.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".AIR") == 0)
            ids.push_back(name.substr(0, name.size() - 4));
    }
    return ids;
}

bool Is_Usable_ID(std::string_view id) {
    return id.size() <= 12 && platform::fs::is_plain_name(id);
}

} // namespace aircraft
