// Keeps upper-wind grid files open between lookups: the calculation reads one record per row
// from the same few files. A file replaced or changed on disk by anyone else is opened again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <list>

#include "shared/uwx/uwx_file.h"

namespace shared::uwx {

class UwxFileCache {
public:
    explicit UwxFileCache(std::size_t capacity = 6) : capacity_(capacity ? capacity : 1) {}

    // The open file for `path`, opened on first use and again when the file on disk is no
    // longer the one that was opened. Null on failure, with `status` telling why.
    const UwxFile* get(const std::filesystem::path& path, UwxStatus& status);

    UwxStatus read(const std::filesystem::path& path, std::int32_t number, UwxRecord& out);
    UwxStatus read_at(const std::filesystem::path& path, double latitude, double longitude,
                      double flight_level, UwxRecord& out);
    // Writes through the cache, so later reads of the same file see the record at once.
    UwxStatus write(const std::filesystem::path& path, std::int32_t number, const UwxRecord& rec);

    // Closes the file of `path` (before it is deleted, copied over or renamed).
    void forget(const std::filesystem::path& path);
    void clear() { files_.clear(); }
    std::size_t open_count() const { return files_.size(); }

private:
    UwxFile* find_fresh(const std::filesystem::path& path, bool writable, UwxStatus& status);

    std::size_t capacity_;
    std::list<UwxFile> files_; // most recently used first
};

} // namespace shared::uwx
