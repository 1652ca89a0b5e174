// The installation folder and the suite's backslash paths. The suite names files as
// "NAVDB\apt.dat" or as the installation folder followed by "\NAVDB\apt.dat", with any letter
// case; resolve() finds each component without regard to case and spells components that do
// not exist yet as given, so a new file takes the name as the suite spells it. A last component
// "NAME.exe" that does not exist means the executable "NAME".
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/door.h"
#include "platform/fs/files.h"

namespace platform::fs {

struct InstallMemo;

// Resolves `relative` (components separated by '\' or '/') under `base` without regard to case.
// "." is skipped; ".." goes up one component but never above `base`.
// When the path exists as spelt, `type` (if given) is set to what it is.
Path resolve_under(const Path& base, std::string_view relative,
                   std::filesystem::file_type* type = nullptr);

// True for a single file or folder name: not empty, no '\', '/', ':' or NUL, not "." or "..".
bool is_plain_name(std::string_view name);

class Installation {
public:
    // `root` is the installation folder (made absolute).
    explicit Installation(Path root);

    // The folder of the running program file.
    static Installation of_running_program();

    const Path& root() const { return root_; }
    // The installation folder as the suite's text (what the suite's paths begin with).
    const std::string& folder() const { return folder_text_; }
    // The suite's text of `relative` under the installation folder ("<folder>\Weather\UWX"):
    // what controls and requests that hold suite paths are given. A native path (resolve()'s
    // result) is never suite text: converted again, a non-ASCII folder name would not be found.
    std::string suite_path(std::string_view relative) const;

    // A suite path: relative ("NAVDB\apt.dat", "\NAVDB\apt.dat") is taken under the installation
    // folder; one that begins with folder() likewise; any other absolute path ('/...') is
    // resolved from the file-system root; one that begins with "C:" is taken under the drive-root
    // folder (empty when none is set: nothing exists there and nothing can be written there).
    // Never climbs above its base with "..".
    Path resolve(std::string_view suite_path) const;

    // The folder that stands in for the root of drive C:, which this system lacks; empty (the
    // default) when there is none.
    const Path& drive_c() const { return drive_c_; }
    void drive_c(Path folder);

    // The door to a suite path: the file resolve() finds, beneath the installation folder (or
    // the drive-root folder for "C:"), never reached through a link that leads out of it.
    Place place(std::string_view suite_path, Links links = Links::beneath) const;
    // The door to a native path: beneath the installation folder or the drive-root folder when
    // it is written under one of them, else beneath its own folder (a file the user chose).
    Place place_of(const Path& native, Links links = Links::beneath) const;
    // Whether `native` is written under the installation folder and reaches no link that
    // leads out of it: for a native path a setting names, which must stay in the installation.
    bool holds(const Path& native) const;
    // A folder a setting or the user names, as a root of its own.
    static Place folder_root(const Path& native_folder, Links links = Links::beneath);
    // The folders settings name outside the installation (a simulator's, an add-on's, the
    // user's documents), as suite paths: each becomes a root of its own, so that a path
    // beneath one is opened beneath it and a link on the way out of it is never followed, as
    // inside the installation. Replaces the folders named before; copies of this installation
    // share them. How paths are opened, not what they name: hence const.
    // `derived_folders` are the folders a program derives from a setting (a subfolder it looks
    // for in a named one): each is a root of its own too, opened beneath the innermost named
    // folder it lies in (else beneath its own parent folder) with no link on the way, so that
    // a link planted there is refused, never followed.
    void folder_roots(const std::vector<std::string>& suite_folders,
                      const std::vector<std::string>& derived_folders = {}) const;
    // Whether the suite folder `derived`, which a program derives from the named folder
    // `base`, is a link or is reached through one from `base` (see folder_roots()): such a
    // folder is refused and named, never used.
    bool derived_through_link(std::string_view base, std::string_view derived) const;

    // `relative` under the suite folder `folder`, or empty when `relative` is absolute or would
    // climb out of that folder: for names that come from outside input.
    std::optional<Path> resolve_inside(std::string_view folder, std::string_view relative) const;

    // The file-system object on suite paths.
    bool exists(std::string_view p) const;
    bool file_exists(std::string_view p) const;
    bool folder_exists(std::string_view p) const;
    bool make_folder(std::string_view p) const;
    bool copy_file(std::string_view from, std::string_view to, bool overwrite = true) const;
    bool copy_folder(std::string_view from, std::string_view to) const;
    bool move(std::string_view from, std::string_view to) const;
    bool delete_file(std::string_view p) const;
    bool delete_folder(std::string_view p) const;
    std::optional<std::int64_t> modified_time(std::string_view p) const {
        return fs::modified_time(resolve(p));
    }
    std::vector<std::string> list(std::string_view folder, std::string_view patterns = "*",
                                  Kind kind = Kind::Files) const;
    bool read_file(std::string_view p, std::string& data) const;
    std::optional<text::Lines> read_lines(std::string_view p) const;
    bool write_file_atomic(std::string_view p, std::string_view data) const;
    bool write_lines_atomic(std::string_view p, const std::vector<std::string>& lines) const;

    // While held, the paths resolve() and resolve_inside() give, what exists there, the folder
    // listings and the files read through this installation are kept as first seen and served
    // again without asking the disk: a calculation looks at the same few files again and again
    // and changes none that it reads. Anything the door changes in this process (a write, a
    // rename, a delete) drops all of it; the next hold sees the disk as it is then. Holds nest;
    // copies of an installation share them.
    class Hold {
    public:
        explicit Hold(const Installation& inst);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        std::shared_ptr<InstallMemo> memo_;
    };

private:
    Path resolve_now(std::string_view suite_path, std::filesystem::file_type* type) const;
    // A folder a setting names as a native path, empty when it needs no root of its own.
    Path setting_folder(std::string_view folder) const;
    static std::shared_ptr<const Root>
    derived_root(const std::vector<std::shared_ptr<const Root>>& named, const Path& native);

    std::shared_ptr<InstallMemo> memo_;
    Path root_;
    std::string folder_text_;
    Path drive_c_;
    std::shared_ptr<const Root> door_, drive_door_;
    struct FolderRoots;
    std::shared_ptr<FolderRoots> folder_roots_;
};

} // namespace platform::fs
