// How a message names a file: as the user finds it on disk, so that a folder of the settings
// joined with the suite's own "\" never shows two kinds of separator in one path.
#pragma once

#include <string>
#include <string_view>

#include "platform/fs/paths.h"

namespace simexport {

// A suite path as the user finds the file on disk: resolved under the installation (one kind of
// separator throughout), or as given when it names no place.
std::string Shown_File(const platform::fs::Installation& inst, std::string_view file);
// The boxes' texts, naming the file as Shown_File does.
std::string Not_Written(const platform::fs::Installation& inst, std::string_view file);
std::string Not_Readable(const platform::fs::Installation& inst, std::string_view file);

} // namespace simexport
