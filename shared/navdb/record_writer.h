// Writing navigation record files: each line cut or blank-padded to the record width,
// passed through the navigation-data transform when the data are encoded, and ended with
// CR LF. The file is written beside its final name and renamed over it, so a reader never
// meets half a file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/door.h"

namespace shared::navdb {

class RecordWriter {
public:
    // width: characters per record before CR LF (160, 190 or 38); 0 keeps each line as given.
    RecordWriter(int width, bool encoded) : width_(width), encoded_(encoded) {}

    void add(std::string_view line);
    std::size_t size() const { return lines_; }
    const std::string& data() const { return data_; }

    // Writes the lines to path through a sibling temporary file; false when that fails (the
    // old file is then left as it was).
    bool write(const platform::fs::Place& path) const;

private:
    int width_;
    bool encoded_;
    std::size_t lines_ = 0;
    std::string data_;
};

// Writes bytes to path through a sibling temporary file renamed over it.
bool write_file_replacing(const platform::fs::Place& path, std::string_view bytes);

} // namespace shared::navdb
