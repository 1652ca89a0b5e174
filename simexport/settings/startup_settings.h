// XVK_FS.ini during the utility's start-up: read once, its values asked and set in memory, and
// written once at the end (not at all when it reads as before), instead of a whole-file write
// for every value the start-up sets.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/paths.h"
#include "platform/profile/profile.h"

namespace simexport {

// XVK_FS.ini holds folders: a value is read whole, as long as a path may be, never cut at the
// classic 255 characters (a simulator folder cut short names another folder, or none).
inline constexpr std::size_t kIniValueBytes = 4097;

class Startup_Settings {
public:
    // False when the file is there but cannot be read: the start-up then reads and writes the
    // file itself, value by value, as after the start-up. A missing file starts as a new one.
    bool Open(const platform::fs::Installation& inst);

    // GET_INI_ITEM (values read whole, kIniValueBytes) and PUT_INI_ITEM on the values in
    // memory.
    std::string Get(std::string_view section, std::string_view key) const;
    void Put(std::string_view section, std::string_view key, std::string_view value);

    // Writes the file when it was missing or a value changed; false when that write failed.
    bool Write(const platform::fs::Installation& inst) const;

    bool created() const { return created_; }
    // "[SECTION] KEY" of every value set, in order, for the log of a failed write.
    const std::vector<std::string>& set() const { return set_; }

private:
    platform::profile::Profile profile_;
    std::string read_; // the file as read (the new file's text when it was missing)
    bool created_ = false;
    std::vector<std::string> set_;
};

} // namespace simexport
