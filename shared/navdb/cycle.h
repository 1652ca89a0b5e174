// NAVDB\Cycle.inf: its first line is the cycle id of the installed navigation data.
#pragma once

#include "platform/fs/paths.h"

#include <optional>
#include <string>

namespace shared::navdb {

// The first line of Cycle.inf as it stands (normally six characters such as "200303");
// nothing when the file is missing, unreadable or empty.
std::optional<std::string> read_cycle(const platform::fs::Installation& installation);

// The cycle folder of a cycle id: "NAVDB\xvk" followed by the id.
std::string cycle_folder(const std::string& cycle_id);

} // namespace shared::navdb
