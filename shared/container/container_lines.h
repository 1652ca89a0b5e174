// The export/import container (".XVX" files, the set-up file XVK.CFG, the aircraft editor's
// export files): one text file of CR LF lines. A line beginning with "XVP=" names a folder
// relative to the installation folder, one beginning with "XVX=" starts a file there, every
// other line is a line of the file named last. Paths begin with a backslash ("\" alone is the
// installation folder itself); the prefixes are compared exactly, so "xvx=" is a content line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/fs/listing_cache.h"

namespace shared::container {

inline constexpr std::string_view kFolderPrefix = "XVP=";
inline constexpr std::string_view kFilePrefix = "XVX=";

enum class LineKind { Folder, File, Content };

LineKind line_kind(std::string_view line);
// The path behind the prefix of a folder or file line.
inline std::string_view line_path(std::string_view line) {
    return line.substr(kFilePrefix.size());
}

// Where a folder line (`folder` true) or a file line leads under the installation folder, or
// nothing when the path may not be used: it does not begin with a backslash (it would name a
// sibling of the installation folder), begins with two (a network path), holds a drive, a
// parent step or a NUL, names no file (file lines), names a file a container must never write
// (is_protected_file), or leads through a link out of the installation. `folders` resolves the
// path and keeps the listings it read.
std::optional<platform::fs::Path> entry_target(platform::fs::ListingCache& folders,
                                               std::string_view path, bool folder);

// Whether a path relative to the installation folder names a file that a container must never
// write, without regard to case: a program (a name ending in ".exe", ".com", ".bat", ".cmd",
// ".dll", ".scr" or ".pif", or one of the suite's program files, also without ".exe") or a
// settings file that names the programs the suite starts (registry.ini, XVK_FS.ini).
bool is_protected_file(std::string_view relative);

// Whether a file's first line begins as a program does: "MZ", "#!" or the ELF magic bytes.
bool starts_like_program(std::string_view first_line);

} // namespace shared::container
