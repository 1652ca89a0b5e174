// Profile (INI) files: bracketed sections of KEY=value lines, read and written with the
// semantics of the classic profile-string calls. Sections and keys match without regard to case
// and with surrounding blanks ignored; the first matching section and key count; a value loses
// its surrounding blanks and one pair of enclosing quotes. Reading fills a buffer of a given size
// (256 by default) so at most size - 1 characters come back, cut at a NUL; a missing file,
// section or key gives the default. Writing creates the file, section or key when missing,
// keeps every other line as it was, writes CR LF and replaces the file atomically.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/fs/input_file.h"
#include "platform/fs/paths.h"

namespace platform::profile {

constexpr std::size_t kBufferSize = 256;
// Settings files hold a few kilobytes: one larger than this is read as missing and never
// rewritten, so a file of one huge line cannot make every read of a value take seconds.
constexpr std::uintmax_t kMaxFileBytes = 1u << 20;

// Whether `file` is a settings file beyond kMaxFileBytes, for the callers' message.
bool too_large(const fs::Path& file);

// A profile file held in memory, line by line.
class Profile {
public:
    static Profile parse(std::string_view data);

    // The value of `key` in `section` as stored (blanks and quotes removed, not cut), or empty
    // when the section or key is missing.
    std::optional<std::string> find(std::string_view section, std::string_view key) const;

    // Sets KEY=value: replaces the value of the first matching key of the first matching section
    // (the key keeps its spelling), or adds the key after the section's last entry, or adds the
    // section at the end.
    void set(std::string_view section, std::string_view key, std::string_view value);

    // The lines joined with CR LF after each.
    std::string serialise() const;

    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

// The read as the callers make it: `value` cut to buffer_size - 1 characters and at a NUL;
// `default_value` when the file, section or key is missing (cut the same way).
std::string get_string(const fs::Path& file, std::string_view section, std::string_view key,
                       std::string_view default_value = "0", std::size_t buffer_size = kBufferSize);
// The same read on a profile already in memory.
std::string get_string(const Profile& profile, std::string_view section, std::string_view key,
                       std::string_view default_value = "0", std::size_t buffer_size = kBufferSize);
// Writes KEY=value; false when the file cannot be written (the old file then stays). A file
// that already holds the value as it would be written is not written again.
bool put_string(const fs::Place& file, std::string_view section, std::string_view key,
                std::string_view value);
// Writes several KEY=value of one section, in order, with one write of the file (none when
// nothing changes).
using Values = std::vector<std::pair<std::string, std::string>>;
bool put_strings(const fs::Place& file, std::string_view section, const Values& values);

// The same on suite paths under an installation folder.
std::string get_string(const fs::Installation& inst, std::string_view file,
                       std::string_view section, std::string_view key,
                       std::string_view default_value = "0", std::size_t buffer_size = kBufferSize);
bool put_string(const fs::Installation& inst, std::string_view file, std::string_view section,
                std::string_view key, std::string_view value);
bool put_strings(const fs::Installation& inst, std::string_view file, std::string_view section,
                 const Values& values);

// The stored value or empty when missing, uncut (for readers that tell "missing" from "empty").
std::optional<std::string> find_string(const fs::Path& file, std::string_view section,
                                       std::string_view key);

} // namespace platform::profile
