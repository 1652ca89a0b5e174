/*
 * Sweeps one folder for leftover temporary files and unlinks them. The path overload opens the
 * folder and hands its descriptor to the other overload, which does the work and leaves closing to
 * its caller. A process-wide table shared by all threads decides first whether the folder is due;
 * then each listed name must pass the name test, be a regular file and be old enough.
 */
#include "platform/fs/stale_temporaries.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "platform/fs/door.h"
#include "platform/fs/folder_names.h"

namespace platform::fs {

namespace {

bool Alnum(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// When each folder was last swept, so a long import into one folder lists it once.
struct Sweeps {
    std::mutex lock;
    std::map<std::string, std::chrono::steady_clock::time_point> last;
};

Sweeps& sweeps() {
    static Sweeps s;
    return s;
}

} // namespace

bool is_temporary_name(const std::string& name) {
    constexpr std::size_t kSuffix = 6;
    // "." + at least one character + "." + the mark + six characters.
    if (name.size() < 1 + kTemporaryNameExtra || name[0] != '.') return false;
    // Index of the second dot, counted from the end because the name between the dots may hold
    // dots itself. The shortest match, ".a.xvk~Ab12Cd", has 13 characters, so this gives 13 - 12 +
    // 1 = 2.
    const std::size_t dot = name.size() - kTemporaryNameExtra + 1;
    if (name[dot] != '.') return false;
    if (std::string_view(name).substr(dot + 1, kTemporaryMark.size()) != kTemporaryMark)
        return false;
    for (std::size_t i = name.size() - kSuffix; i < name.size(); ++i)
        if (!Alnum(name[i])) return false;
    return true;
}

void remove_stale_temporaries(const Path& folder, std::chrono::seconds age) {
    const int dir =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    remove_stale_temporaries(dir, folder, age);
    ::close(dir);
}

void remove_stale_temporaries(int dir, const Path& folder, std::chrono::seconds age) {
    std::error_code ec;
    const Path where = folder.empty() ? Path(".") : folder;
    // Absolute and normalised, so that "." and the full path of the current folder share one
    // entry.
    const std::string key = std::filesystem::absolute(where, ec).lexically_normal().string();
    if (ec) return;
    {
        Sweeps& s = sweeps();
        const std::lock_guard<std::mutex> hold(s.lock);
        const auto now = std::chrono::steady_clock::now();
        const auto it = s.last.find(key);
        if (it != s.last.end() && now - it->second < std::chrono::hours(1)) return;
        // Stamped before the listing and under the lock, so a second thread returns early; a sweep
        // that fails, or one asked with another age, also waits out the hour.
        s.last[key] = now;
    }
    std::vector<std::string> names;
    folder_names_at(dir, names);
    // Wall-clock time, since it is compared with file times; the hourly limit uses the steady
    // clock, which clock changes don't move.
    const auto cutoff = std::chrono::system_clock::now() - age;
    for (const std::string& name : names) {
        if (!is_temporary_name(name)) continue;
        struct stat st {};
        // Not followed: a link is never taken for a plain file.
        if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        const auto written = std::chrono::system_clock::from_time_t(st.st_mtime);
        if (written >= cutoff) continue;
        note_change();
        ::unlinkat(dir, name.c_str(), 0);
    }
}

} // namespace platform::fs
