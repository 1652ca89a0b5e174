#include "platform/fs/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/fs/door.h"
#include "platform/fs/folder_names.h"
#include "platform/fs/wildcard.h"
#include "platform/text/compare.h"
#include "platform/text/cp1252.h"

namespace platform::fs {
namespace fsys = std::filesystem;

bool exists(const Path& p) {
    std::error_code ec;
    return fsys::exists(p, ec);
}

bool file_exists(const Path& p) {
    std::error_code ec;
    return fsys::is_regular_file(p, ec);
}

bool folder_exists(const Path& p) {
    std::error_code ec;
    return fsys::is_directory(p, ec);
}

std::optional<std::int64_t> modified_time(const Path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return std::nullopt;
    return static_cast<std::int64_t>(st.st_mtime);
}

std::optional<std::uintmax_t> file_size(const Path& p) {
    std::error_code ec;
    if (!fs::file_exists(p)) return std::nullopt;
    const auto size = fsys::file_size(p, ec);
    if (ec) return std::nullopt;
    return size;
}

std::string native_name(std::string_view suite) {
    return text::cp1252_to_utf8(suite);
}

std::string suite_name(const std::string& native) {
    if (text::is_valid_utf8(native)) return text::utf8_to_cp1252(native);
    return native;
}

std::vector<std::string> list(const Path& folder, std::string_view patterns, Kind kind) {
    std::vector<std::string> names;
    for (const FolderEntry& e : folder_entries(folder)) {
        const bool want =
            e.type == (kind == Kind::Files ? fsys::file_type::regular : fsys::file_type::directory);
        if (!want) continue;
        const std::string& native = e.name;
        if (native.empty() || native[0] == '.') continue;
        std::string name = suite_name(native);
        if (wildcard_match_any(patterns, name)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int c = text::compare_nocase(a, b);
        return c != 0 ? c < 0 : text::compare_bytes(a, b) < 0;
    });
    return names;
}

bool read_file(const Path& p, std::string& data) {
    // Only a file: a folder fails at the first read, a device may never end, a pipe blocks.
    return Place::of_path(p).read(data);
}

std::optional<text::Lines> read_lines(const Path& p) {
    std::string data;
    if (!fs::read_file(p, data)) return std::nullopt;
    return text::split_lines(data);
}

bool read_only(const Path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

} // namespace platform::fs
