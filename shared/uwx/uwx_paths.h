// Where upper-wind grid files live: every one of them in Weather\UWX of the installation.
#pragma once

#include <optional>
#include <string_view>

#include "platform/fs/paths.h"

namespace shared::uwx {

inline constexpr std::string_view kUwxFolder = "Weather\\UWX";
inline constexpr std::string_view kManualDatabase = "MANUAL.UWB";

// The file `name` (a plain file name, no folder) in Weather\UWX; empty for a name that holds a
// folder part, so a name from a dialog or a label never leads elsewhere.
std::optional<platform::fs::Path> uwx_path(const platform::fs::Installation& install,
                                           std::string_view name);

} // namespace shared::uwx
