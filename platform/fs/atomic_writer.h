// A file written piece by piece through a sibling temporary file (hidden, so no listing shows
// it) and renamed over its target by commit(), for files too large to build in memory first.
// Until commit() the old file stays as it was; abandon(), a failed write or destruction
// without commit() removes the temporary file and leaves the target untouched.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/fs/door.h"

namespace platform::fs {

class AtomicWriter {
public:
    AtomicWriter() = default;
    AtomicWriter(const AtomicWriter&) = delete;
    AtomicWriter& operator=(const AtomicWriter&) = delete;
    ~AtomicWriter();

    // Starts a new temporary file beside `target`; false when its folder cannot take one or
    // the target is read-only (see read_only_entry), which is never replaced.
    bool open(const Place& target);
    bool is_open() const { return file_ != nullptr; }
    // Appends bytes; false once any write failed.
    bool write(std::string_view data);
    // Appends the bytes of the file `source`, unchanged; false when it cannot be read whole
    // or a write failed.
    bool append_file(const Place& source);
    // Puts everything written so far on disk; false once any write failed (a full disk), so
    // that several files can all be written before any of them is renamed.
    bool flush();
    // Flushes, keeps the mode of a replaced file and renames the temporary file over the
    // target; false (and the target as it was) when anything failed.
    bool commit();
    // Drops the temporary file.
    void abandon();

private:
    std::FILE* file_ = nullptr;
    int dir_ = -1; // the target's folder, opened beneath its root
    std::string leaf_, temp_;
    bool ok_ = false;
};

} // namespace platform::fs
