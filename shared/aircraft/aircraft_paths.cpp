#include "shared/aircraft/aircraft_paths.h"

#include "platform/text/compare.h"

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
    return id.size() <= 12 && platform::fs::is_plain_name(id) &&
           id.find_first_of(kIdRefusedCharacters) == std::string_view::npos;
}

std::optional<std::string> Aircraft_Of_Path(std::string_view path) {
    constexpr std::string_view folder = "\\AIRCRAFT\\";
    constexpr std::string_view ext = ".AIR";
    const std::string upper = platform::text::to_upper(path);
    if (upper.rfind(folder, 0) != 0) return std::nullopt;
    std::string_view rest = std::string_view(path).substr(folder.size());
    const std::size_t sep = rest.find('\\');
    if (sep != std::string_view::npos) return std::string(rest.substr(0, sep));
    if (upper.size() <= folder.size() + ext.size() ||
        upper.compare(upper.size() - ext.size(), ext.size(), ext) != 0)
        return std::nullopt;
    return std::string(rest.substr(0, rest.size() - ext.size()));
}

} // namespace aircraft
