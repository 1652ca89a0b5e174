// The temporary files the atomic writers leave when a save is killed mid-write: hidden
// siblings ".NAME.xvk~XXXXXX" (the suite's mark, then six letters or digits) of the file being
// saved. Only names with the mark are the suite's: a user's ".notes.backup" is never swept.
#pragma once

#include <chrono>
#include <cstddef>
#include <string_view>

#include "platform/fs/files.h"

namespace platform::fs {

// How old a temporary file must be before it counts as left behind: no save takes that long.
inline constexpr std::chrono::seconds kStaleTemporaryAge{3600};

// What a temporary's name adds to the name of its file: ".", ".", the mark, six characters.
inline constexpr std::string_view kTemporaryMark = "xvk~";
inline constexpr std::size_t kTemporaryNameExtra = 2 + kTemporaryMark.size() + 6;

// True for a name of the writers' pattern: ".", a name, ".", the mark, six letters or digits.
bool is_temporary_name(const std::string& name);

// Removes the temporary files of the writers' pattern in `folder` that were last written more
// than `age` ago. Only plain files are removed (a link of that name stays, and so does what it
// leads to); the folder is read at most once an hour per process, so a folder that is saved
// into many times is listed only once. Failures are passed over: this is housekeeping.
void remove_stale_temporaries(const Path& folder, std::chrono::seconds age = kStaleTemporaryAge);
// The same in the folder already opened as `dir` (a descriptor), named `folder`.
void remove_stale_temporaries(int dir, const Path& folder,
                              std::chrono::seconds age = kStaleTemporaryAge);

} // namespace platform::fs
