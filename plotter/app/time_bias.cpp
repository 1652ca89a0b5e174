/*
 * Picks the registry file by the name of the program's folder, then reads the time bias from it on
 * first use and keeps it in seconds.
 */
#include "plotter/app/time_bias.h"

#include <cstdlib>
#include <string>

#include "platform/registry/registry.h"

namespace plotter {

platform::fs::Path SuiteRegistryFile(const platform::fs::Path& program_folder) {
    const platform::fs::Installation here(program_folder);
    platform::fs::Path folder = here.root();
    // A path with a final separator has an empty filename; its parent path is the same folder
    // without the separator.
    if (folder.filename().empty()) folder = folder.parent_path();
    std::string name = folder.filename().string();
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (name == "ORTELIA")
        return platform::fs::Installation(folder.parent_path()).resolve("registry.ini");
    return here.resolve("registry.ini");
}

bool TimeBias::ReadActiveTimeBias() {
    const char* home = std::getenv("HOME");
    const platform::registry::Registry registry(ini_, home != nullptr ? home : "");
    const auto minutes = registry.read_number(
        platform::registry::Root::LocalMachine,
        "System\\CurrentControlSet\\Control\\TimeZoneInformation", "ActiveTimeBias");
    if (!minutes) return false;
    // Minutes to seconds: 300 becomes 18000.
    seconds_ = *minutes * 60;
    return true;
}

std::int32_t TimeBias::GetTimeBiasSeconds() {
    if (!read_) {
        ReadActiveTimeBias();
        // Set after a failed read too, so the file is not tried again and seconds_ keeps its
        // value, 0 at first.
        read_ = true;
    }
    return seconds_;
}

} // namespace plotter
