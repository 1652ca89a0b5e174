// The temporary files the atomic writers leave when a save is killed mid-write: hidden
// siblings ".NAME.XXXXXX" (six letters or digits) of the file being saved.
#pragma once

#include <chrono>

#include "platform/fs/files.h"

namespace platform::fs {

// How old a temporary file must be before it counts as left behind: no save takes that long.
inline constexpr std::chrono::seconds kStaleTemporaryAge{3600};

// True for a name of the writers' pattern: ".", a name, ".", six letters or digits.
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
