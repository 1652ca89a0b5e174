/*
 * Opens, reads, replaces, moves and deletes files named by a root folder and a path relative to
 * it. A Root opens its folder on first use; a Place passes that descriptor and its relative path
 * to open_beneath(), which asks openat2 or falls back to walking the components. Operations on an
 * entry open its parent with open_parent() and then use the *at calls on the leaf name. Atomic
 * writes fill a temporary in the target's own folder and rename it over the target. The openat2
 * probe result, the change counter and the list of kept roots are shared by the whole process.
 */
#include "platform/fs/door.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <random>

#include "platform/fs/stale_temporaries.h"

namespace platform::fs {
namespace {

constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

// Whether the kernel offers openat2; a kernel or sandbox without it gets a walk that refuses
// every link instead (stricter, never looser).
std::atomic<int> g_openat2{-1};

// What the door has changed in this process: see change_count().
std::atomic<std::uint64_t> g_changes{0};

// The installation folders of this process: see keep_beneath(). Never destroyed, so that a
// file read while static objects go still finds it.
struct KeptRoots {
    std::mutex lock;
    // Weak, so that being listed here does not keep a root alive; of_path() skips expired ones and
    // keep_beneath() removes them.
    std::vector<std::weak_ptr<const Root>> roots;
};
KeptRoots& kept_roots() {
    static KeptRoots* const kept = new KeptRoots;
    return *kept;
}

// Opens each component relative to the descriptor of the one before, so a folder swapped for a
// link midway is refused too. For "a/b/f", a and b are opened only as steps and f alone gets the
// caller's flags. One descriptor is held between steps.
int walk_without_links(int dir, const Path& rel, int flags, unsigned mode) {
    // A duplicate, so the loop can close `cur` at each step without closing the caller's `dir`.
    int cur = ::fcntl(dir, F_DUPFD_CLOEXEC, 0);
    if (cur < 0) return -1;
    std::vector<std::string> parts;
    for (const Path& part : rel)
        if (!part.empty() && part != ".") parts.push_back(part.string());
    // Nothing left to walk: the folder is reopened through "." to get a descriptor with the
    // caller's flags.
    if (parts.empty()) {
        const int fd = ::openat(cur, ".", flags | O_NOFOLLOW, mode);
        ::close(cur);
        return fd;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Refused even where it would stay inside, as in "a/../b". EXDEV is also what openat2
        // gives for a path that leaves its folder.
        if (parts[i] == "..") {
            ::close(cur);
            errno = EXDEV;
            return -1;
        }
        const bool last = i + 1 == parts.size();
        const int next =
            ::openat(cur, parts[i].c_str(),
                     last ? flags | O_NOFOLLOW : O_PATH | O_DIRECTORY | O_NOFOLLOW, mode);
        // Saved because the close may change errno.
        const int saved = errno;
        ::close(cur);
        if (next < 0) {
            // A refused link shows as ELOOP, or as ENOTDIR when O_DIRECTORY is asked for too. Both
            // become EXDEV, which leads_out() tests for; a plain file in the middle of the path is
            // reported the same way.
            errno = saved == ENOTDIR || saved == ELOOP ? EXDEV : saved;
            return -1;
        }
        cur = next;
    }
    return cur;
}

// Opens `rel` beneath the folder `dir` with the kernel's resolution rules.
int open_beneath(int dir, const Path& rel, int flags, unsigned mode, Links links) {
    if (dir < 0) return -1;
    // The kernel refuses an empty path, so the folder itself is named ".".
    const std::string path = rel.empty() ? std::string(".") : rel.string();
    flags |= O_CLOEXEC;
    // Counted before the attempt, whether or not it succeeds. O_PATH opens do not count here,
    // which is why open_parent() notes a change itself.
    if (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND)) note_change();
    // -1 is not yet tried, 1 is known to work, 0 goes straight to the walk.
    if (g_openat2.load(std::memory_order_relaxed) != 0) {
        open_how how{};
        how.flags = static_cast<std::uint64_t>(flags);
        // openat2 fails with EINVAL on a mode without a creating flag, where openat would ignore
        // it.
        how.mode = (flags & (O_CREAT | O_TMPFILE)) ? mode : 0;
        // Links that stay beneath `dir` are still followed unless Links::none adds the stricter
        // rule below.
        how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
        if (links == Links::none) how.resolve |= RESOLVE_NO_SYMLINKS;
        for (;;) {
            const long fd = ::syscall(SYS_openat2, dir, path.c_str(), &how, sizeof how);
            if (fd >= 0) {
                g_openat2.store(1, std::memory_order_relaxed);
                return static_cast<int>(fd);
            }
            // EAGAIN comes when a rename elsewhere raced with the resolution; asking again settles
            // it.
            if (errno == EAGAIN || errno == EINTR) continue;
            // Only an untried openat2 is given up. Once it has worked, EPERM is an answer about
            // this file and goes to the caller.
            if ((errno == ENOSYS || errno == EPERM) && g_openat2.load() == -1) break;
            return -1;
        }
        g_openat2.store(0, std::memory_order_relaxed);
    }
    return walk_without_links(dir, rel, flags, mode);
}

// A write may take fewer bytes than asked, so it goes on from where the last one stopped. A result
// of 0 counts as failure, or the loop could run forever.
bool write_all(int fd, std::string_view data) {
    const char* at = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Writes the temporary through `fill` and renames it over `leaf` in `dir`.
bool replace_atomically(int dir, const std::string& leaf, const Path& folder, bool private_file,
                        const std::function<bool(int)>& fill) {
    if (read_only_entry(dir, leaf)) return false;
    remove_stale_temporaries(dir, folder);
    std::string temp;
    const int fd = make_temporary(dir, leaf, temp);
    if (fd < 0) return false;
    // Content, mode, fsync and close all come before the rename, so the target's name never leads
    // to a half-written file. Any failure on the way skips the rename and removes the temporary.
    bool ok = fill(fd);
    // Keep the mode of the file replaced; a new file gets the usual mode for data files.
    struct stat st {};
    // An old file of mode 0664 gives a new one of 0664, but a private file is 0600 whatever was
    // there. A link at `leaf` is not followed: the rename replaces the link itself.
    const mode_t mode =
        private_file ? 0600
        : ::fstatat(dir, leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
            ? (st.st_mode & 07777)
            : 0644;
    if (ok && ::fchmod(fd, mode) != 0) ok = false;
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && ::renameat(dir, temp.c_str(), dir, leaf.c_str()) != 0) ok = false;
    if (!ok) ::unlinkat(dir, temp.c_str(), 0);
    return ok;
}

// Copies from the current position of `from` to its end. After a false result `to` may hold part
// of the data, which replace_atomically() discards.
bool copy_fd(int from, int to) {
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(from, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        if (!write_all(to, std::string_view(buf, static_cast<std::size_t>(n)))) return false;
    }
}

// Deletes everything in the folder `dir` (a descriptor it takes), links as links.
bool empty_folder(int dir) {
    // On success the stream owns `dir` and closedir() closes it; only on failure is it closed by
    // hand.
    DIR* d = ::fdopendir(dir);
    if (d == nullptr) {
        ::close(dir);
        return false;
    }
    bool ok = true;
    // Names are gathered first, because deleting entries during readdir could make it miss or
    // repeat some.
    std::vector<std::pair<std::string, bool>> entries;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        if (::fstatat(::dirfd(d), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        entries.emplace_back(name, S_ISDIR(st.st_mode));
    }
    // A failure is remembered but does not stop the loop, so as much as possible is removed.
    for (const auto& [name, folder] : entries) {
        if (folder) {
            // O_NOFOLLOW again: a folder swapped for a link since the listing is not entered.
            const int sub =
                ::openat(::dirfd(d), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub < 0 || !empty_folder(sub)) ok = false;
        }
        if (::unlinkat(::dirfd(d), name.c_str(), folder ? AT_REMOVEDIR : 0) != 0) ok = false;
    }
    ::closedir(d);
    return ok;
}

} // namespace

Root::Root(Path folder) : folder_(std::move(folder)) {}

// `folder_` has to be initialised before `base_`, which moves `base` away. Without a base the
// folder is empty and fd() has nothing to open.
Root::Root(std::shared_ptr<const Root> base, const Path& relative)
    : folder_(base ? (base->folder() / relative).lexically_normal() : Path()),
      base_(std::move(base)), relative_(relative) {}

Root::~Root() {
    if (fd_ >= 0) ::close(fd_);
}

// The lock lets threads that race to the first use open the folder once. A failed open leaves
// `fd_` negative, so the next call tries again. The descriptor stays the Root's; callers must not
// close it.
int Root::fd() const {
    const std::lock_guard<std::mutex> hold(lock_);
    // Opened on first use: an installation may be named before its folder is made.
    if (fd_ < 0 && base_)
        fd_ = open_beneath(base_->fd(), relative_, O_PATH | O_DIRECTORY, 0, Links::none);
    else if (fd_ < 0 && !folder_.empty())
        fd_ = ::open(folder_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    return fd_;
}

Place::Place(std::shared_ptr<const Root> root, Path relative, Links links)
    : root_(std::move(root)), rel_(std::move(relative)), links_(links) {}

// The file's own folder becomes the root, so "a/b.txt" gives the root "a" and the relative path
// "b.txt", and "b.txt" gives the root ".". A path that ends in a slash has no file name and gives
// an empty Place, which cannot be opened.
Place Place::in_own_folder(const Path& native, Links links) {
    if (native.empty() || !native.has_filename()) return Place();
    const Path folder = native.has_parent_path() ? native.parent_path() : Path(".");
    return Place(std::make_shared<Root>(folder), native.filename(), links);
}

// Picks the root by comparing names alone; nothing is looked up on disk. With "/a" and "/a/b"
// kept, "/a/b/c.txt" gets the root "/a/b" and the relative path "c.txt". A path under no kept root
// falls back to its own folder.
Place Place::of_path(const Path& native, Links links) {
    if (native.empty()) return Place();
    std::error_code ec;
    const Path absolute = native.is_absolute() ? native : std::filesystem::absolute(native, ec);
    std::shared_ptr<const Root> best;
    Path best_rel;
    {
        KeptRoots& kept = kept_roots();
        const std::lock_guard<std::mutex> hold(kept.lock);
        for (const auto& weak : kept.roots) {
            // The temporary strong reference keeps the root alive while it is compared.
            auto root = weak.lock();
            if (!root) continue;
            const auto rel = path_below(root->folder(), absolute);
            // The innermost: a folder named inside an installation is stricter still.
            if (rel && (!best || root->folder().native().size() > best->folder().native().size())) {
                best = std::move(root);
                best_rel = *rel;
            }
        }
    }
    if (best) return Place(std::move(best), best_rel, links);
    return in_own_folder(native.lexically_normal(), links);
}

void keep_beneath(const std::shared_ptr<const Root>& root) {
    // The file system's top folder would hold every absolute path, so of_path() would never reach
    // its fallback.
    if (!root || root->folder().empty() || root->folder() == root->folder().root_path()) return;
    KeptRoots& kept = kept_roots();
    const std::lock_guard<std::mutex> hold(kept.lock);
    std::erase_if(kept.roots, [](const std::weak_ptr<const Root>& w) { return w.expired(); });
    // A root listed twice does no harm: of_path() replaces its choice only for a longer folder.
    kept.roots.push_back(root);
}

// Compares whole components, so "/a/bc/f" is not below "/a/b", while "/a/b/c/../d" is, as "d".
// `base` itself is not normalised and must come in normal form. A path equal to `base` gives an
// empty path, not nullopt.
std::optional<Path> path_below(const Path& base, const Path& native) {
    if (base.empty()) return std::nullopt;
    const Path n = native.lexically_normal();
    auto it = n.begin();
    for (const Path& part : base) {
        // A trailing slash leaves an empty last component.
        if (part.empty()) continue;
        if (it == n.end() || *it != part) return std::nullopt;
        ++it;
    }
    Path rel;
    for (; it != n.end(); ++it) {
        if (it->empty() || *it == ".") continue;
        if (*it == "..") return std::nullopt;
        rel /= *it;
    }
    return rel;
}

Path Place::native() const {
    if (!root_) return Path();
    return rel_.empty() ? root_->folder() : root_->folder() / rel_;
}

Place Place::with_links(Links links) const {
    Place p = *this;
    p.links_ = links;
    return p;
}

// Works on the text only: "../x" below "a/b" gives "a/x". A result that still starts with ".." is
// kept here and refused when it is opened.
Place Place::child(std::string_view native_relative) const {
    Place p = *this;
    p.rel_ = (rel_ / Path(native_relative)).lexically_normal();
    // An empty path is how the other methods recognise the root folder itself.
    if (p.rel_ == ".") p.rel_.clear();
    return p;
}

// The parent of a single name is the root, and the root's parent is the root again.
Place Place::parent() const {
    Place p = *this;
    p.rel_ = rel_.parent_path();
    return p;
}

int Place::open(int flags, unsigned mode) const {
    std::uintmax_t size = 0;
    return open_sized(flags, mode, size);
}

// Hands out regular files only, with `size` from the fstat of the very descriptor returned.
// Truncation waits until the type, read-only and link checks have passed, so a refused file keeps
// its bytes. errno tells the refusals apart: EINVAL, EACCES or EMLINK.
int Place::open_sized(int flags, unsigned mode, std::uintmax_t& size) const {
    if (!root_) return -1;
    const bool writing = (flags & (O_WRONLY | O_RDWR)) != 0;
    // Emptied only once the file is judged fit to be written.
    const bool truncate = writing && (flags & O_TRUNC) != 0;
    // Without waiting: a pipe with no writer would block the open itself.
    const int fd =
        open_beneath(root_->fd(), rel_, (flags & ~O_TRUNC) | O_NONBLOCK | O_NOCTTY, mode, links_);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    if (writing) {
        // A read-only file is never written, whether or not the kernel refuses it (as for
        // root); a new file made without write bits was asked for so.
        const bool read_only =
            (st.st_mode & kAnyWrite) == 0 && ((flags & O_CREAT) == 0 || (mode & kAnyWrite));
        // A file with another name elsewhere (a hard link) is written in place under neither:
        // the other name may lie outside every root.
        const bool linked = st.st_nlink > 1;
        if (read_only || linked) {
            ::close(fd);
            // Set after the close, which may change errno itself.
            errno = read_only ? EACCES : EMLINK;
            return -1;
        }
        if (truncate && ::ftruncate(fd, 0) != 0) {
            const int saved = errno;
            ::close(fd);
            errno = saved;
            return -1;
        }
        // The fstat was taken before the truncation, so its size is out of date.
        st.st_size = truncate ? 0 : st.st_size;
    }
    size = static_cast<std::uintmax_t>(st.st_size);
    // O_NONBLOCK stays: it has no effect on a regular file.
    return fd;
}

// "r+" becomes O_RDWR and needs an existing file, while "w+" adds O_CREAT and O_TRUNC. The
// emptying has to be in these flags, because fdopen does not truncate for "w".
std::FILE* Place::open_stream(const char* mode) const {
    const std::string m = mode;
    int flags = O_RDONLY;
    if (m.find('+') != std::string::npos)
        flags = O_RDWR;
    else if (m[0] == 'w' || m[0] == 'a')
        flags = O_WRONLY;
    if (m[0] == 'w') flags |= O_CREAT | O_TRUNC;
    if (m[0] == 'a') flags |= O_CREAT | O_APPEND;
    const int fd = open(flags);
    if (fd < 0) return nullptr;
    std::FILE* f = ::fdopen(fd, mode);
    if (f == nullptr) ::close(fd);
    return f;
}

// The O_PATH descriptor serves as a base for the *at calls but cannot be listed; copy_folder_to()
// opens its own for that.
int Place::open_folder() const {
    if (!root_) return -1;
    return open_beneath(root_->fd(), rel_, O_PATH | O_DIRECTORY, 0, links_);
}

// True only when the path was refused for a link or for leaving the root. A file that is merely
// missing gives false.
bool Place::leads_out() const {
    if (!root_) return false;
    const int fd = open_beneath(root_->fd(), rel_, O_PATH, 0, links_);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    return errno == EXDEV || errno == ELOOP;
}

// Resolves only the folder, so a link at the leaf is left for the caller to treat as an entry.
// "a/b.txt" gives the leaf "b.txt" and a descriptor of "a", which the caller closes. The root
// itself has no leaf, so it cannot be renamed or deleted this way.
int Place::open_parent(std::string& leaf) const {
    if (!root_ || rel_.empty() || !rel_.has_filename()) return -1;
    leaf = rel_.filename().string();
    if (leaf == "." || leaf == "..") return -1;
    // Opened to rename, delete or create the entry.
    note_change();
    return open_beneath(root_->fd(), rel_.parent_path(), O_PATH | O_DIRECTORY, 0, links_);
}

// A file of exactly `limit` bytes is accepted. On failure `data` is left empty, never partly
// filled.
bool Place::read(std::string& data, std::uintmax_t limit) const {
    data.clear();
    std::uintmax_t size = 0;
    // Judged by the one fstat of the open: nothing can be swapped in between.
    const int fd = open_sized(O_RDONLY, 0, size);
    if (fd < 0) return false;
    // A file over the limit takes the second branch below, where `ok` already false keeps the loop
    // from reading it.
    bool ok = size <= limit;
    if (ok && size > 0) {
        // The size fstat gave, read straight into place; no further call to find its end (a
        // file that shrinks meanwhile ends early, one that grows is read as it was).
        data.resize(static_cast<std::size_t>(size));
        std::size_t got = 0;
        while (got < data.size()) {
            const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) ok = false;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        data.resize(got);
    } else {
        // A file that reports no size (a kernel file) is read to its end.
        char buf[65536];
        // The limit is tested after each block, so at most one buffer beyond it is held before the
        // read is refused.
        while (ok) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) ok = false;
            if (n <= 0) break;
            data.append(buf, static_cast<std::size_t>(n));
            if (data.size() > limit) ok = false; // grew while read
        }
    }
    ::close(fd);
    if (!ok) data.clear();
    return ok;
}

std::optional<text::Lines> Place::read_lines(std::uintmax_t limit) const {
    std::string data;
    if (!read(data, limit)) return std::nullopt;
    return text::split_lines(data);
}

bool Place::write_atomic(std::string_view data) const {
    std::string leaf;
    const int dir = open_parent(leaf);
    if (dir < 0) return false;
    const bool ok = replace_atomically(dir, leaf, native().parent_path(), false,
                                       [&](int fd) { return write_all(fd, data); });
    ::close(dir);
    return ok;
}

// Differs from write_atomic() in one argument: the result is readable by its owner alone, even if
// the old file was open to others.
bool Place::write_private_atomic(std::string_view data) const {
    std::string leaf;
    const int dir = open_parent(leaf);
    if (dir < 0) return false;
    const bool ok = replace_atomically(dir, leaf, native().parent_path(), true,
                                       [&](int fd) { return write_all(fd, data); });
    ::close(dir);
    return ok;
}

bool Place::write_lines_atomic(const std::vector<std::string>& lines) const {
    return write_atomic(text::join_crlf(lines));
}

// For "a/b/c" it makes a in the root, then b in a, then c in b. The root folder itself is not
// made; where it is missing, the first open fails.
bool Place::make_folder() const {
    if (!root_) return false;
    // An existing folder ends here and is not counted as a change.
    int fd = open_folder();
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    // Made one component at a time, each in a parent opened beneath the root.
    Path prefix;
    for (const Path& part : rel_) {
        if (part.empty() || part == ".") continue;
        const Place here(root_, prefix, links_);
        const int dir = here.open_folder();
        if (dir < 0) return false;
        note_change();
        const int made = ::mkdirat(dir, part.c_str(), 0755);
        // An entry already there is accepted whatever it is; if it is no folder, the next
        // open_folder() fails.
        const bool ok = made == 0 || errno == EEXIST;
        ::close(dir);
        if (!ok) return false;
        prefix /= part;
    }
    fd = open_folder();
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// The first check follows links, but the unlink does not: a link to a file is removed and its file
// stays. A missing entry passes the check and fails at the unlink.
bool Place::remove_file() const {
    std::string leaf;
    const int dir = open_parent(leaf);
    if (dir < 0) return false;
    struct stat st {};
    // A folder, or a link to one, is no file to delete.
    bool ok = ::fstatat(dir, leaf.c_str(), &st, 0) != 0 || !S_ISDIR(st.st_mode);
    ok = ok && ::unlinkat(dir, leaf.c_str(), 0) == 0;
    ::close(dir);
    return ok;
}

bool Place::remove_empty_folder() const {
    std::string leaf;
    const int dir = open_parent(leaf);
    if (dir < 0) return false;
    const bool ok = ::unlinkat(dir, leaf.c_str(), AT_REMOVEDIR) == 0;
    ::close(dir);
    return ok;
}

// The first check follows a link and the second does not, which tells a real folder from a link to
// one.
bool Place::remove_folder() const {
    std::string leaf;
    const int dir = open_parent(leaf);
    if (dir < 0) return false;
    struct stat st {};
    bool ok = ::fstatat(dir, leaf.c_str(), &st, 0) == 0 && S_ISDIR(st.st_mode);
    if (ok && ::fstatat(dir, leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
        // What a link leads to is not the suite's to empty.
        ok = ::unlinkat(dir, leaf.c_str(), 0) == 0;
    } else if (ok) {
        const int sub =
            ::openat(dir, leaf.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ok = sub >= 0 && empty_folder(sub);
        // The removal is tried even if emptying failed, but the earlier failure still decides the
        // result.
        ok = ::unlinkat(dir, leaf.c_str(), AT_REMOVEDIR) == 0 && ok;
    }
    ::close(dir);
    return ok;
}

// A rename works only within one file system. Across two, the source is copied and deleted only
// after the whole copy succeeded, so a failure can leave both in place. The copy overwrites a
// target file, as the rename would.
bool Place::move_to(const Place& to) const {
    std::string a, b;
    const int from_dir = open_parent(a);
    if (from_dir < 0) return false;
    const int to_dir = to.open_parent(b);
    if (to_dir < 0) {
        ::close(from_dir);
        return false;
    }
    struct stat st {};
    bool ok = ::fstatat(from_dir, a.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    const bool folder = ok && S_ISDIR(st.st_mode);
    bool cross = false;
    if (ok && ::renameat(from_dir, a.c_str(), to_dir, b.c_str()) != 0) {
        // Read before the two closes below, which may change errno.
        cross = errno == EXDEV;
        ok = false;
    }
    ::close(from_dir);
    ::close(to_dir);
    if (!cross) return ok;
    if (folder) return copy_folder_to(to) && remove_folder();
    return copy_to(to, true) && remove_file();
}

// The source's mode is not carried over: the copy keeps the mode of the file it replaces, or gets
// 0644.
bool Place::copy_to(const Place& to, bool overwrite) const {
    const int in = open(O_RDONLY);
    if (in < 0) return false;
    std::string leaf;
    const int dir = to.open_parent(leaf);
    bool ok = dir >= 0;
    struct stat st {};
    // Links are not followed, so even a dangling link counts as an existing target.
    if (ok && !overwrite && ::fstatat(dir, leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) ok = false;
    if (ok)
        ok = replace_atomically(dir, leaf, to.native().parent_path(), false,
                                [&](int fd) { return copy_fd(in, fd); });
    if (dir >= 0) ::close(dir);
    ::close(in);
    return ok;
}

bool Place::copy_folder_to(const Place& to) const {
    if (!root_) return false;
    const int dir = open_beneath(root_->fd(), rel_, O_RDONLY | O_DIRECTORY, 0, links_);
    if (dir < 0) return false;
    DIR* d = ::fdopendir(dir);
    if (d == nullptr) {
        ::close(dir);
        return false;
    }
    // Listed and closed before the target is made, so a target newly made inside this folder is
    // not copied into itself, and no listing stays open through the recursion.
    std::vector<std::pair<std::string, bool>> entries;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        // Follows links, so a link is copied as the file or folder it leads to if `links_` lets it
        // be opened. Dangling links, pipes and devices are left out.
        if (::fstatat(::dirfd(d), name.c_str(), &st, 0) != 0) continue;
        if (S_ISDIR(st.st_mode) || S_ISREG(st.st_mode))
            entries.emplace_back(name, S_ISDIR(st.st_mode));
    }
    ::closedir(d);
    bool ok = to.make_folder();
    for (const auto& [name, folder] : entries) {
        // Stops at the first failure; what was copied by then stays.
        if (!ok) break;
        ok = folder ? child(name).copy_folder_to(to.child(name))
                    : child(name).copy_to(to.child(name), true);
    }
    return ok;
}

// Needed because a rename over a read-only file asks only for write permission on the folder, so
// the kernel would not object. Missing entries, folders and links count as writable here.
bool read_only_entry(int dir, const std::string& leaf) {
    struct stat st {};
    if (::fstatat(dir, leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
        return false;
    if ((st.st_mode & kAnyWrite) != 0) return false;
    errno = EACCES;
    return true;
}

void note_change() {
    g_changes.fetch_add(1, std::memory_order_relaxed);
}

// Only a difference from an earlier value means something, not its size: write_atomic() alone adds
// one in open_parent() and another in make_temporary().
std::uint64_t change_count() {
    return g_changes.load(std::memory_order_relaxed);
}

// Turning it on sets "not yet tried", so the next open probes the kernel again.
void resolve_in_kernel(bool on) {
    g_openat2.store(on ? -1 : 0);
}

// Returns an open descriptor and its name, both for the caller to dispose of. O_EXCL means an
// existing file or link is never opened: a taken name leads to another try, up to 100, and other
// errors end the search at once.
int make_temporary(int dir, const std::string& leaf, std::string& name) {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // One generator per thread, so no lock is needed.
    thread_local std::mt19937 random(std::random_device{}() ^ static_cast<unsigned>(::getpid()));
    note_change();
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = "." + leaf + "." + std::string(kTemporaryMark);
        // sizeof counts the closing NUL as well, 63 in all; less one, the index stays within the
        // 62 letters and digits.
        for (int i = 0; i < 6; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
        const int fd =
            ::openat(dir, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The folder is closed again, so the caller passes `name` with the same target to
// put_temporary_in_place() or drop_temporary().
int make_temporary_beside(const Place& target, std::string& name) {
    std::string leaf;
    const int dir = target.open_parent(leaf);
    if (dir < 0) return -1;
    const int fd = make_temporary(dir, leaf, name);
    ::close(dir);
    return fd;
}

// Lets a caller test several targets before changing the first. put_temporary_in_place() repeats
// the checks, since the entry may change in between.
bool can_put_in_place(const Place& target) {
    std::string leaf;
    const int dir = target.open_parent(leaf);
    if (dir < 0) return false;
    struct stat st {};
    const bool folder =
        ::fstatat(dir, leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
    const bool ok = !folder && !read_only_entry(dir, leaf);
    ::close(dir);
    return ok;
}

// On success `kept` names the replaced entry, or is empty if there was none. The caller then
// either undoes the step with take_back_from_place() or deletes the old entry by passing `kept` to
// drop_temporary().
bool put_temporary_in_place(const Place& target, const std::string& name, std::string& kept) {
    kept.clear();
    std::string leaf;
    const int dir = target.open_parent(leaf);
    if (dir < 0) return false;
    struct stat st {};
    const bool exists = ::fstatat(dir, leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    bool ok = !(exists && S_ISDIR(st.st_mode)) && !read_only_entry(dir, leaf);
    // Only read and write bits carry over, unlike in replace_atomically(): 0755 becomes 0644.
    const mode_t mode = exists && S_ISREG(st.st_mode) ? (st.st_mode & 0666) : 0644;
    ok = ok && ::fchmodat(dir, name.c_str(), mode, 0) == 0;
    if (ok && exists) {
        // The replaced entry goes aside under a temporary name of its own, to be put back.
        std::string aside;
        // The empty file reserves a free name, and the old entry is then renamed over it.
        const int fd = make_temporary(dir, leaf, aside);
        if (fd >= 0) ::close(fd);
        ok = fd >= 0 && ::renameat(dir, leaf.c_str(), dir, aside.c_str()) == 0;
        if (ok)
            kept = aside;
        else if (fd >= 0)
            ::unlinkat(dir, aside.c_str(), 0);
    }
    if (ok && ::renameat(dir, name.c_str(), dir, leaf.c_str()) != 0) {
        ok = false;
        // Puts the old entry back. The temporary `name` still exists and is left to the caller.
        if (!kept.empty()) ::renameat(dir, kept.c_str(), dir, leaf.c_str());
        kept.clear();
    }
    ::close(dir);
    return ok;
}

// With `kept` empty the target was new, so undoing means deleting it; otherwise the old entry is
// renamed over the new one.
bool take_back_from_place(const Place& target, const std::string& kept) {
    std::string leaf;
    const int dir = target.open_parent(leaf);
    if (dir < 0) return false;
    const bool ok = kept.empty() ? ::unlinkat(dir, leaf.c_str(), 0) == 0
                                 : ::renameat(dir, kept.c_str(), dir, leaf.c_str()) == 0;
    ::close(dir);
    return ok;
}

void drop_temporary(const Place& target, const std::string& name) {
    std::string leaf;
    const int dir = target.open_parent(leaf);
    if (dir < 0) return;
    ::unlinkat(dir, name.c_str(), 0);
    ::close(dir);
}

} // namespace platform::fs
