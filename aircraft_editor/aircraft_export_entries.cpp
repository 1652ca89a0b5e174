/*
 * Judges the entries of one export file in sequence: the first accepted folder line fixes the ID
 * in id_, and each later path is compared with it, ignoring case. An empty result means accepted.
 */
#include "aircraft_editor/aircraft_export_entries.h"

#include <vector>

#include "platform/fs/path_components.h"
#include "platform/text/compare.h"
#include "shared/aircraft/aircraft_paths.h"

namespace aircraft_editor {

std::string Aircraft_Export_Entries::Check(std::string_view path, bool folder) {
    using platform::text::equal_nocase;
    std::vector<std::string_view> parts;
    for (std::string_view part : platform::fs::split_components(path))
        if (part != ".") parts.push_back(part);
    const bool in_aircraft = parts.size() >= 2 && equal_nocase(parts[0], "Aircraft");
    if (id_.empty()) {
        if (!folder || !in_aircraft || parts.size() != 2 || !aircraft::Is_Usable_ID(parts[1]))
            return "comes before the aircraft's folder line";
        id_ = std::string(parts[1]);
        return {};
    }
    // A refused first entry leaves id_ empty, so the next one is again judged as a first.
    const std::string outside = "is not part of aircraft " + id_;
    if (!in_aircraft) return outside;
    // With ID "B737", a file "\Aircraft\B737" has two parts and is refused, while
    // "\Aircraft\B737\x.txt" has three and passes.
    if (equal_nocase(parts[1], id_)) return folder || parts.size() >= 3 ? "" : outside;
    if (!folder && parts.size() == 2 && equal_nocase(parts[1], id_ + ".AIR")) return {};
    return outside;
}

} // namespace aircraft_editor
