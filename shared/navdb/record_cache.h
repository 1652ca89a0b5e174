// Record files kept in memory between uses (the route builder's lists and map, which open the
// same large files at every redraw or choice): a file is read once and again only when its
// size or time stamp changed since. A file written within the last two seconds is read again
// at its next use, as a later edit of the same size may still carry the same time stamp.
#pragma once

#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <string>

#include "shared/navdb/record_file.h"

namespace shared::navdb {

class Record_Cache {
public:
    explicit Record_Cache(std::size_t capacity = 8) : capacity_(capacity ? capacity : 1) {}

    // The records of the file at `path` as kept or read now; a file that cannot be read opens
    // with no records (and is looked for again at the next use).
    RecordFile open(const std::filesystem::path& path, int length, bool encoded);
    // How often a file has been read.
    std::size_t reads() const { return reads_; }

private:
    struct Kept {
        std::filesystem::path path;
        std::uintmax_t size = 0;
        std::int64_t modified = 0;
        bool settled = false;
        std::shared_ptr<const std::string> bytes;
    };
    std::size_t capacity_;
    std::list<Kept> kept_; // most recently used first
    std::size_t reads_ = 0;
};

} // namespace shared::navdb
