// The names in a folder, read straight from the kernel: one open, the reads of its entries and
// one close, without the checks a directory stream makes on the way.
#pragma once

#include <string>
#include <vector>

#include "platform/fs/files.h"

namespace platform::fs {

// The native names of the entries of the folder open as `dir` (a descriptor, which stays open
// and is not moved), "." and ".." left out, in the order the kernel gives them; false when
// it cannot be read (the names read so far are kept).
bool folder_names_at(int dir, std::vector<std::string>& names);

// The same for the folder at `folder`; none when it cannot be opened.
std::vector<std::string> folder_names(const Path& folder);

// The entries of the folder at `folder` with what each is, links followed (as
// `std::filesystem::status` tells it: a link to nothing is `not_found`); the kernel's listing
// tells it for all but links and the entries of file systems that give no type.
struct FolderEntry {
    std::string name;
    std::filesystem::file_type type;
};
std::vector<FolderEntry> folder_entries(const Path& folder);

} // namespace platform::fs
