// The files of one import, each written in full to a hidden sibling temporary file of its
// target (".NAME.xvk~XXXXXX", the suite's temporary-file form) and closed, and put in place
// together only when all of them were written: until then no target changes, and drop_all()
// removes every temporary file. Entries for the same target are put in place in order, so the
// last one stays.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/door.h"

namespace shared::container {

class StagedFiles {
public:
    StagedFiles() = default;
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;
    ~StagedFiles() { drop_all(); }

    // Closes the file being written (false when it could not be written whole) and starts
    // the next one for `target`.
    bool start(const platform::fs::Place& target);
    bool write(std::string_view data);
    // Closes the file being written; false when it could not be written whole.
    bool finish();
    // Renames every temporary file over its target, keeping the read and write bits of a
    // replaced file (never an execute bit). Every target is judged before the first rename,
    // and when a later rename fails the files already put in place are taken back: the
    // targets stay as they were. False names the target that could not be replaced in `failed`.
    bool put_all_in_place(std::string& failed);
    void drop_all();
    int count() const { return static_cast<int>(staged_.size()); }
    // Where the i-th file was written, to be read back before it is put in place.
    platform::fs::Path written(std::size_t i) const {
        return staged_.at(i).target.native().parent_path() / staged_.at(i).temp;
    }

private:
    struct Staged {
        platform::fs::Place target;
        std::string temp; // its name in the target's folder
    };
    std::vector<Staged> staged_;
    std::FILE* file_ = nullptr;
    bool ok_ = true;
};

} // namespace shared::container
