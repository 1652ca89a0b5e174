#include "platform/fs/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/fs/stale_temporaries.h"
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

bool make_folder(const Path& p) {
    std::error_code ec;
    fsys::create_directories(p, ec);
    return fs::folder_exists(p);
}

bool copy_file(const Path& from, const Path& to, bool overwrite) {
    std::error_code ec;
    if (!fs::file_exists(from)) return false;
    if (fs::exists(to) && !overwrite) return false;
    return fsys::copy_file(from, to, fsys::copy_options::overwrite_existing, ec) && !ec;
}

bool copy_folder(const Path& from, const Path& to) {
    std::error_code ec;
    if (!fs::folder_exists(from)) return false;
    fsys::copy(from, to, fsys::copy_options::recursive | fsys::copy_options::overwrite_existing,
               ec);
    return !ec;
}

bool move(const Path& from, const Path& to) {
    std::error_code ec;
    if (!fs::exists(from)) return false;
    fsys::rename(from, to, ec);
    if (!ec) return true;
    if (ec != std::errc::cross_device_link) return false;
    if (fs::folder_exists(from)) {
        if (!fs::copy_folder(from, to)) return false;
        return fs::delete_folder(from);
    }
    if (!fs::copy_file(from, to, true)) return false;
    return fs::delete_file(from);
}

bool delete_file(const Path& p) {
    std::error_code ec;
    if (fs::folder_exists(p)) return false;
    return fsys::remove(p, ec) && !ec;
}

bool delete_folder(const Path& p) {
    std::error_code ec;
    if (!fs::folder_exists(p)) return false;
    // A link to a folder goes as a link: what it leads to is not the suite's to empty.
    if (fsys::is_symlink(p, ec)) return fsys::remove(p, ec) && !ec;
    fsys::remove_all(p, ec);
    return !ec;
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

bool open_for_reading(std::ifstream& in, const Path& p) {
    if (in.is_open()) in.close();
    in.clear();
    if (fs::file_exists(p)) in.open(p, std::ios::binary);
    if (!in.is_open()) in.setstate(std::ios::failbit);
    return in.is_open();
}

std::vector<std::string> list(const Path& folder, std::string_view patterns, Kind kind) {
    std::vector<std::string> names;
    std::error_code ec;
    fsys::directory_iterator it(folder, ec);
    if (ec) return names;
    for (; it != fsys::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::error_code ec2;
        const bool want = kind == Kind::Files ? it->is_regular_file(ec2) : it->is_directory(ec2);
        if (!want) continue;
        const std::string native = it->path().filename().string();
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
    data.clear();
    // Only a file: a folder fails at the first read, a device may never end, a pipe blocks.
    if (!fs::file_exists(p)) return false;
    std::FILE* f = std::fopen(p.c_str(), "rb");
    if (f == nullptr) return false;
    char buf[65536];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.append(buf, n);
    const bool ok = std::ferror(f) == 0;
    std::fclose(f);
    if (!ok) data.clear();
    return ok;
}

std::optional<text::Lines> read_lines(const Path& p) {
    std::string data;
    if (!fs::read_file(p, data)) return std::nullopt;
    return text::split_lines(data);
}

namespace {

// `private_file`: readable and writable by the owner only, whatever the old file allowed.
bool write_atomic(const Path& p, std::string_view data, bool private_file) {
    // No file to write: without this the temporary would land in the current folder.
    if (p.empty()) return false;
    const Path folder = p.has_parent_path() ? p.parent_path() : Path(".");
    remove_stale_temporaries(folder);
    std::string temp_name = ".";
    temp_name.append(p.filename().string()).append(".XXXXXX");
    std::string temp = (folder / temp_name).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    bool ok = true;
    const char* at = data.data();
    std::size_t left = data.size();
    while (ok && left > 0) {
        const ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    // Keep the mode of the file replaced; a new file gets the usual mode for data files.
    struct stat st {};
    const mode_t mode = private_file                  ? 0600
                        : ::stat(p.c_str(), &st) == 0 ? (st.st_mode & 07777)
                                                      : 0644;
    if (ok && ::fchmod(fd, mode) != 0) ok = false;
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(temp.c_str(), p.c_str()) != 0) ok = false;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

} // namespace

bool write_file_atomic(const Path& p, std::string_view data) {
    return write_atomic(p, data, false);
}

bool write_private_file_atomic(const Path& p, std::string_view data) {
    return write_atomic(p, data, true);
}

bool write_file_atomic(const Path& p, const std::function<bool(std::string&)>& produce) {
    std::string data;
    if (!produce(data)) return false;
    return fs::write_file_atomic(p, data);
}

bool write_lines_atomic(const Path& p, const std::vector<std::string>& lines) {
    return fs::write_file_atomic(p, text::join_crlf(lines));
}

bool read_only(const Path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

} // namespace platform::fs
