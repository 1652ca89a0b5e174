/*
 * Turns aircraft IDs into relative paths under the installation folder, and paths back into IDs.
 * The builders only join text, so an ID from outside must pass Is_Usable_ID before it reaches
 * them. Aircraft_Of_Path runs the other way and accepts looser spellings than Aircraft_List, which
 * wants the extension in upper case.
 */
#include "shared/aircraft/aircraft_paths.h"

#include <vector>

#include "platform/fs/path_components.h"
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
    // Twelve is the width of the ID field in the records (columns 22-33); Set_Record_ID would cut
    // a longer ID.
    return id.size() <= 12 && platform::fs::is_plain_name(id) &&
           id.find_first_of(kIdRefusedCharacters) == std::string_view::npos;
}

std::optional<std::string> Aircraft_Of_Path(std::string_view path) {
    using platform::text::equal_nocase;
    // By its components: "\Aircraft/X.AIR", "\.\Aircraft\X.AIR" and "\Aircraft\\X.AIR"
    // name the same file.
    std::vector<std::string_view> parts;
    for (std::string_view part : platform::fs::split_components(path))
        if (!part.empty() && part != ".") parts.push_back(part);
    if (parts.size() < 2 || !equal_nocase(parts[0], "Aircraft")) return std::nullopt;
    if (parts.size() >= 3) return std::string(parts[1]);
    constexpr std::string_view ext = ".AIR";
    const std::string_view name = parts[1];
    // The length test refuses a bare ".AIR", which would give an empty ID; "X.AIR" has five
    // characters and gives "X".
    if (name.size() <= ext.size() || !equal_nocase(name.substr(name.size() - ext.size()), ext))
        return std::nullopt;
    return std::string(name.substr(0, name.size() - ext.size()));
}

} // namespace aircraft
