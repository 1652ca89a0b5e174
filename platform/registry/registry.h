// The read-only registry values the suite asks for, taken from `registry.ini` beside the
// programs (the installation folder), with system defaults where the file gives none:
//
//   [Browser]     Command=        browser command line            default "xdg-open"
//   [Folders]     Documents=      the user's documents folder     default $HOME/Documents, or $HOME
//                 DriveC=         the folder standing for drive C:'s root   default empty
//   [TimeZone]    ActiveTimeBias= minutes, UTC = local + bias     default from the system time zone
//                                 (a value that is not a number of minutes reads as none)
//   [Simulators]  FS98= FS2000= FS2002= FS2004= FSX=  simulator folders    default empty
//   [Tools]       SystemInfo=     system-information program      default empty
//
// A key present with an empty value gives the empty text (the default does not apply). Values
// are converted from UTF-8 to the suite's code page when the file holds valid UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/fs/paths.h"
#include "platform/profile/profile.h"

namespace platform::registry {

// The root keys, with the handle values the callers pass.
enum class Root : std::uint32_t {
    ClassesRoot = 0x80000000u,
    CurrentUser = 0x80000001u,
    LocalMachine = 0x80000002u,
};

enum class Simulator { FS98, FS2000, FS2002, FS2004, FSX };

class Registry {
public:
    // Reads `ini_file` (missing is fine: every value takes its default). `home` is the user's
    // home folder for the documents default.
    Registry(const fs::Path& ini_file, std::string home);

    // registry.ini of the installation folder, with $HOME as the home folder.
    static Registry for_installation(const fs::Installation& inst);

    std::string browser_command() const;
    std::string documents_folder() const;
    // The folder that stands for the root of drive C: (native, made absolute under the
    // installation folder when written relative); empty when none is named.
    fs::Path drive_c_folder() const;
    // Minutes to add to local time to get UTC (west of Greenwich positive): the file's value,
    // the system's when the file names none, and nothing when the file's value is not a whole
    // number of minutes within a day (blanks around it allowed).
    std::optional<std::int32_t> time_zone_bias_minutes() const;
    std::string simulator_folder(Simulator sim) const;
    std::string system_info_tool() const;

    // A string value by its registry name (root, key path, value name; an empty name is the
    // key's default value), for the values listed above; "" for any other.
    std::string read_string(Root root, std::string_view key, std::string_view value_name) const;
    // A number value by its registry name: the time-zone bias ("ActiveTimeBias" of
    // System\CurrentControlSet\Control\TimeZoneInformation); empty for any other, and for a
    // bias that cannot be read.
    std::optional<std::int32_t> read_number(Root root, std::string_view key,
                                            std::string_view value_name) const;

private:
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    profile::Profile ini_;
    std::string home_;
    fs::Path base_;
};

// The bias of the system time zone now: minutes to add to local time to get UTC.
std::int32_t system_time_zone_bias_minutes();

} // namespace platform::registry
