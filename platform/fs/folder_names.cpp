#include "platform/fs/folder_names.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform::fs {

namespace {

bool Dot_Entry(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

using Kind_Of_File = std::filesystem::file_type;

Kind_Of_File Type_Of(const struct stat& st) {
    switch (st.st_mode & S_IFMT) {
    case S_IFREG:
        return Kind_Of_File::regular;
    case S_IFDIR:
        return Kind_Of_File::directory;
    case S_IFLNK:
        return Kind_Of_File::symlink;
    case S_IFBLK:
        return Kind_Of_File::block;
    case S_IFCHR:
        return Kind_Of_File::character;
    case S_IFIFO:
        return Kind_Of_File::fifo;
    case S_IFSOCK:
        return Kind_Of_File::socket;
    default:
        return Kind_Of_File::unknown;
    }
}

Kind_Of_File Listed_Type(int listing, const char* name, unsigned char d_type) {
    switch (d_type) {
    case DT_REG:
        return Kind_Of_File::regular;
    case DT_DIR:
        return Kind_Of_File::directory;
    case DT_BLK:
        return Kind_Of_File::block;
    case DT_CHR:
        return Kind_Of_File::character;
    case DT_FIFO:
        return Kind_Of_File::fifo;
    case DT_SOCK:
        return Kind_Of_File::socket;
    default:
        break;
    }
    // A link, or a type the listing does not give: what the name leads to.
    struct stat st {};
    if (::fstatat(listing, name, &st, 0) == 0) return Type_Of(st);
    return errno == ENOENT || errno == ENOTDIR ? Kind_Of_File::not_found : Kind_Of_File::unknown;
}

// Reads the entries of `listing`, a descriptor of its own opened for reading; `each` takes
// each name with its listed type.
template <typename Each> bool Read_Entries(int listing, Each&& each) {
    alignas(dirent64) char buf[32768];
    for (;;) {
        const ssize_t n = ::getdents64(listing, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        for (ssize_t at = 0; at < n;) {
            dirent64 entry_head;
            std::memcpy(&entry_head, buf + at, offsetof(dirent64, d_name));
            const char* name = buf + at + offsetof(dirent64, d_name);
            if (!Dot_Entry(name)) each(name, entry_head.d_type);
            at += entry_head.d_reclen;
        }
    }
}

} // namespace

bool folder_names_at(int dir, std::vector<std::string>& names) {
    // A descriptor of its own: `dir` may be opened only as a place (O_PATH), and its position
    // is left as it was.
    const int listing = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return false;
    const bool ok =
        Read_Entries(listing, [&](const char* name, unsigned char) { names.emplace_back(name); });
    ::close(listing);
    return ok;
}

std::vector<std::string> folder_names(const Path& folder) {
    std::vector<std::string> names;
    if (folder.empty()) return names;
    const int listing = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return names;
    Read_Entries(listing, [&](const char* name, unsigned char) { names.emplace_back(name); });
    ::close(listing);
    return names;
}

std::vector<FolderEntry> folder_entries(const Path& folder) {
    std::vector<FolderEntry> entries;
    if (folder.empty()) return entries;
    const int listing = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return entries;
    Read_Entries(listing, [&](const char* name, unsigned char d_type) {
        entries.push_back({name, Listed_Type(listing, name, d_type)});
    });
    ::close(listing);
    return entries;
}

} // namespace platform::fs
