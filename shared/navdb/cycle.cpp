/*
 * Reads the installed cycle id and builds the folder name from an id.
 */
#include "shared/navdb/cycle.h"

#include "shared/navdb/files.h"

namespace shared::navdb {

std::optional<std::string> read_cycle(const platform::fs::Installation& installation) {
    const auto lines = installation.read_lines(files::Cycle);
    if (!lines || lines->lines.empty()) return std::nullopt;
    // A blank first line is returned as an empty id, not as no answer.
    return lines->lines.front();
}

std::string cycle_folder(const std::string& cycle_id) {
    return "NAVDB\\xvk" + cycle_id;
}

} // namespace shared::navdb
