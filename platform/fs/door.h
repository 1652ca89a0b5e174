// The one door to the disk. Every open, create, rename and delete of the suite names a Place: a
// path beneath a Root, a folder opened once. The kernel resolves the path beneath that folder
// (openat2 with RESOLVE_BENEATH), so a link that leads out of it is never followed and nothing
// can change between a check and the use; with Links::none (imports) no link on the way is
// followed at all. Renames and deletes act on the entry in its parent folder, opened the same
// way, so a link there goes as a link. Readers open regular files only.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/files.h"

namespace platform::fs {

enum class Links {
    beneath, // links are followed while they stay beneath the root
    none,    // no link anywhere on the way: for paths that come from outside input
};

// A folder that paths must stay beneath: opened when first used and kept open.
class Root {
public:
    // A folder opened by its name, as a user or a setting names it.
    explicit Root(Path folder);
    // A folder a program derives beneath `base` (a setting's folder and the subfolder the
    // program looks for in it): opened beneath `base` with no link on the way, so that a link
    // planted there is never followed. Its folder() is `base`'s with `relative` added.
    Root(std::shared_ptr<const Root> base, const Path& relative);
    ~Root();
    Root(const Root&) = delete;
    Root& operator=(const Root&) = delete;

    const Path& folder() const { return folder_; }
    // The folder's descriptor (O_PATH), or -1 when it cannot be opened (then every open fails).
    int fd() const;

private:
    Path folder_;
    std::shared_ptr<const Root> base_;
    Path relative_;
    mutable std::mutex lock_;
    mutable int fd_ = -1;
};

// No size limit for read().
inline constexpr std::uintmax_t kNoLimit = ~std::uintmax_t{0};

// A file or folder beneath a root. Operations never throw; failures come back as false, -1 or
// an empty result.
class Place {
public:
    Place() = default; // no place: every operation fails
    Place(std::shared_ptr<const Root> root, Path relative, Links links = Links::beneath);
    // A file the user named outside any root the suite knows: its own folder is its root.
    static Place in_own_folder(const Path& native, Links links = Links::beneath);
    // The place of a native path: beneath the innermost installation folder of this process it
    // is written under (see keep_beneath), else beneath its own folder. What the readers and
    // writers that are handed a native path open, so that a folder link on the way out of the
    // installation is never followed, whoever resolved the path.
    static Place of_path(const Path& native, Links links = Links::beneath);

    bool valid() const { return root_ != nullptr; }
    // The path as this system names it (for messages, listings and stat-only tests).
    Path native() const;
    const Path& relative() const { return rel_; }
    Links links() const { return links_; }
    Place with_links(Links links) const;
    // `name` (one component or a relative path) beneath this place.
    Place child(std::string_view native_relative) const;
    Place parent() const;

    // Opens the file with open(2) flags (O_CLOEXEC added); only a regular file is opened (a
    // folder, device or pipe is refused without blocking). Opened for writing in place, a file
    // that nobody may write (EACCES) or that has a second name, a hard link (EMLINK), is
    // refused before anything is changed (O_TRUNC empties it only then). The descriptor, or -1.
    int open(int flags, unsigned mode = 0644) const;
    // The same as a stdio stream ("rb", "r+b", "w+b", "wb", "ab"); nullptr on failure.
    std::FILE* open_stream(const char* mode) const;
    // Opens the folder itself (O_PATH | O_DIRECTORY): for the *at calls. -1 on failure.
    int open_folder() const;
    // Whether the path cannot be opened because a link on it leads out of the root (or, with
    // Links::none, because there is a link on it at all).
    bool leads_out() const;

    // A whole regular file; false when it cannot be read, is no regular file or is longer
    // than `limit` bytes.
    bool read(std::string& data, std::uintmax_t limit = kNoLimit) const;
    std::optional<text::Lines> read_lines(std::uintmax_t limit = kNoLimit) const;

    // Writes a whole file through a hidden sibling temporary and a rename, so that a failed
    // write leaves the old file as it was. The folder must exist. A read-only file (see
    // read_only_entry) is not replaced: false, errno EACCES.
    bool write_atomic(std::string_view data) const;
    // The same for a secret: readable and writable by its owner only.
    bool write_private_atomic(std::string_view data) const;
    bool write_lines_atomic(const std::vector<std::string>& lines) const;

    // The folder and any missing parents; true when it exists afterwards.
    bool make_folder() const;
    // Deletes a file (a link goes as a link); false for a folder or a missing file.
    bool remove_file() const;
    // Deletes a folder with everything in it; a link to a folder goes as a link.
    bool remove_folder() const;
    // Renames a file or folder to `to` (across file systems: copies, then deletes).
    bool move_to(const Place& to) const;
    // Copies a regular file; an existing target is replaced only when `overwrite`.
    bool copy_to(const Place& to, bool overwrite = true) const;
    // Copies a folder with everything in it; files in the target are replaced.
    bool copy_folder_to(const Place& to) const;

    // The parent folder opened beneath the root (O_PATH) and the last component in `leaf`, for
    // the *at calls that act on the entry itself (a link there is never followed). -1 on failure.
    int open_parent(std::string& leaf) const;
    // Deletes the folder when it is empty.
    bool remove_empty_folder() const;

    // open() that also gives the size of the file it judged. On failure errno tells why:
    // ENOENT (nothing there), EXDEV or ELOOP (a link leads out, see leads_out()), EINVAL (no
    // regular file), or what open(2) gave.
    int open_sized(int flags, unsigned mode, std::uintmax_t& size) const;

private:
    std::shared_ptr<const Root> root_;
    Path rel_;
    Links links_ = Links::beneath;
};

// Makes `root` a folder whose files are opened beneath it by Place::of_path: every
// installation folder registers itself. Kept while `root` lives. A root that is the file
// system's own root guards nothing and is not kept.
void keep_beneath(const std::shared_ptr<const Root>& root);

// `native` below `base` as a relative path (written under it, lexically), or empty when it is
// not written below it.
std::optional<Path> path_below(const Path& base, const Path& native);

// Whether the entry `leaf` of the folder `dir` (a descriptor) is a regular file whose mode lets
// nobody write it (the user's read-only mark; a link is not followed): such a file is never
// replaced or written, whoever runs the program. Sets errno to EACCES when it is.
bool read_only_entry(int dir, const std::string& leaf);

// Counts what the door has changed in this process (files opened for writing, entries created,
// renamed or deleted): a memo of what was read stays good while the count stands still.
std::uint64_t change_count();
// Counts a change the door's own writers make on a descriptor it opened.
void note_change();

// Whether paths are resolved by the kernel (openat2); off, the door walks each path itself and
// refuses every link, as it does on a system without openat2. For tests of that walk.
void resolve_in_kernel(bool on);

// Creates a hidden temporary ".LEAF.xvk~XXXXXX" (the suite's mark: see stale_temporaries.h) in
// the folder `dir` (a descriptor): its descriptor (and its name in `name`), or -1.
int make_temporary(int dir, const std::string& leaf, std::string& name);

// Temporaries of a file written in several steps (an import puts all its files in place
// together): made beside `target`, renamed over it with the read and write bits of the file
// replaced (never an execute bit), or dropped. The folder is opened anew each time, the same way.
int make_temporary_beside(const Place& target, std::string& name);
// Whether a temporary could be put in place of `target` now: its folder opens and the target is
// neither a folder nor read-only (see read_only_entry). For judging every target of a group
// before the first of them is replaced.
bool can_put_in_place(const Place& target);
// Puts the temporary `name` in place of `target`; the entry it replaces is kept aside under a
// temporary name of its own, given in `kept` (empty when there was none), for
// take_back_from_place() or drop_temporary().
bool put_temporary_in_place(const Place& target, const std::string& name, std::string& kept);
// Undoes put_temporary_in_place(): the entry kept aside goes back, or, when none was, the target
// is removed.
bool take_back_from_place(const Place& target, const std::string& kept);
void drop_temporary(const Place& target, const std::string& name);

} // namespace platform::fs
