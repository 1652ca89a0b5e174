// The data-request library of the suite: version text and locale hand-over, the working folder,
// the system information with the user name, the UTC clock and the navigation index handler.
// One object per program context; the line transforms are free functions (transforms.h).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/fs/paths.h"
#include "platform/request/index_handler.h"

namespace platform::request {

// Seconds since 1970-01-01 00:00 UTC from the system clock, 64-bit so that it runs past 2038.
std::int64_t system_utc_seconds();

// The three texts the system-information call reports.
struct SystemInfo {
    std::string computer; // host name
    std::string user;     // the system account's name: default pilot, dispatcher and owner
    std::string system;   // operating system name and release
};

// The version text a program hands to set_program_version: its name, " V" and the three
// version numbers joined by ".", ended by a NUL ("XVK_DSET V1.2.8000").
std::string version_text(std::string_view program, int major, int minor, int revision);

class Library {
public:
    // Index paths and the working folder start at `installation`.
    explicit Library(fs::Installation installation);

    // Takes the locale name; the result is 0 (the callers only log it).
    std::int32_t set_locale(std::string_view name);
    const std::string& locale() const { return locale_; }

    // Takes the program's version text, up to a NUL if it holds one; the result is 0.
    std::int32_t set_program_version(std::string_view version_text);
    const std::string& program_version() const { return version_; }

    // Sets the working folder (a suite path, normally the installation folder): 0 when it is an
    // existing folder, -1 otherwise (the working folder then stays as it was). Relative index
    // paths are taken under the working folder.
    std::int32_t set_working_folder(std::string_view folder);
    const fs::Installation& working_folder() const { return working_; }

    // The system information; the user name can be replaced for tests.
    SystemInfo system_info() const;
    std::string user_name() const { return system_info().user; }
    void set_user_name(std::string name) { user_override_ = std::move(name); }

    // The call as the callers make it: each buffer becomes 256 bytes holding its text (cut to
    // 255 bytes), a NUL and blanks.
    void get_system_info(std::string& first, std::string& second, std::string& third) const;

    // The current UTC in seconds since 1970-01-01 00:00; a test clock can replace the system's.
    std::int64_t utc_seconds() const { return clock_ ? clock_() : system_utc_seconds(); }
    void set_clock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }

    IndexHandler& index() { return index_; }
    const IndexHandler& index() const { return index_; }

private:
    std::string locale_;
    std::string version_;
    fs::Installation working_;
    std::optional<std::string> user_override_;
    std::function<std::int64_t()> clock_;
    IndexHandler index_;
};

} // namespace platform::request
