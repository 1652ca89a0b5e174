// Get_REGPATH: one string value of the system's registry as the programs read it at start-up
// (the browser command): up to its first NUL and at most 255 characters; a value of blanks
// only, a missing key or a missing value give the empty text. It never fails.
#pragma once

#include <string>
#include <string_view>

#include "platform/registry/registry.h"

namespace shared::settings {

// An empty `value_name` reads the key's default value.
std::string Get_REGPATH(const platform::registry::Registry& registry, platform::registry::Root root,
                        std::string_view key, std::string_view value_name);

// A folder the registry names, read as Get_REGPATH reads but whole: a folder cut at 255
// characters would name another folder, or none.
std::string Get_REGFOLDER(const platform::registry::Registry& registry,
                          platform::registry::Root root, std::string_view key,
                          std::string_view value_name);

// The browser command line of the installation's registry ("" when none is registered).
std::string Browser_Command(const platform::fs::Installation& inst);

} // namespace shared::settings
