#include "shared/settings/registry_path.h"

namespace shared::settings {

namespace {

// A value up to its first NUL and at most `most` characters; blanks only read as none.
std::string Registry_Text(const platform::registry::Registry& registry,
                          platform::registry::Root root, std::string_view key,
                          std::string_view value_name, std::size_t most) {
    std::string value = registry.read_string(root, key, value_name);
    if (const auto nul = value.find('\0'); nul != std::string::npos) value.resize(nul);
    if (value.size() > most) value.resize(most);
    if (value.find_first_not_of(' ') == std::string::npos) value.clear();
    return value;
}

} // namespace

std::string Get_REGPATH(const platform::registry::Registry& registry, platform::registry::Root root,
                        std::string_view key, std::string_view value_name) {
    // Read through a buffer of 256 characters, of which the last holds the NUL.
    return Registry_Text(registry, root, key, value_name, 255);
}

std::string Get_REGFOLDER(const platform::registry::Registry& registry,
                          platform::registry::Root root, std::string_view key,
                          std::string_view value_name) {
    return Registry_Text(registry, root, key, value_name, std::string::npos);
}

std::string Browser_Command(const platform::fs::Installation& inst) {
    return Get_REGPATH(platform::registry::Registry::for_installation(inst),
                       platform::registry::Root::ClassesRoot, "htmlfile\\shell\\open\\command", "");
}

} // namespace shared::settings
