/*
 * Holds the settings in memory between one read and one write. Open must succeed before Get, Put
 * and Write are of use; Write compares the serialised profile with the text kept by Open.
 */
#include "simexport/settings/startup_settings.h"

#include "simexport/settings/settings_file.h"

namespace simexport {

bool Startup_Settings::Open(const platform::fs::Installation& inst) {
    created_ = !inst.file_exists(kIniFile);
    if (created_)
        read_ = New_Settings_Text();
    else if (!inst.read_file(kIniFile, read_))
        return false;
    profile_ = platform::profile::Profile::parse(read_);
    return true;
}

std::string Startup_Settings::Get(std::string_view section, std::string_view key) const {
    return platform::profile::get_string(profile_, section, key, "0", kIniValueBytes);
}

void Startup_Settings::Put(std::string_view section, std::string_view key, std::string_view value) {
    profile_.set(section, key, value);
    set_.push_back("[" + std::string(section) + "] " + std::string(key));
}

bool Startup_Settings::Write(const platform::fs::Installation& inst) const {
    const std::string out = profile_.serialise();
    // A new file is written even if nothing was set, since its text is not on disk yet.
    if (!created_ && out == read_) return true;
    return inst.write_file_atomic(kIniFile, out);
}

} // namespace simexport
