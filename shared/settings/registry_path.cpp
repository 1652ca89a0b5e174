#include "shared/settings/registry_path.h"

namespace shared::settings {

std::string Get_REGPATH(const platform::registry::Registry& registry, platform::registry::Root root,
                        std::string_view key, std::string_view value_name) {
    std::string value = registry.read_string(root, key, value_name);
    // Read through a buffer of 256 characters, of which the last holds the NUL.
    if (const auto nul = value.find('\0'); nul != std::string::npos) value.resize(nul);
    if (value.size() > 255) value.resize(255);
    if (value.find_first_not_of(' ') == std::string::npos) value.clear();
    return value;
}

std::string Browser_Command(const platform::fs::Installation& inst) {
    return Get_REGPATH(platform::registry::Registry::for_installation(inst),
                       platform::registry::Root::ClassesRoot, "htmlfile\\shell\\open\\command", "");
}

} // namespace shared::settings
