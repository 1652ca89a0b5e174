// Keeps upper-wind grid files open between lookups: the calculation reads one record per row
// from the same few files. A file replaced or changed on disk by anyone else is opened again.
// A file whose time stamp has settled (written more than two seconds before it is checked) has
// its records read once, a block of bytes at the first look at any record in it (a route reads
// a few rows of a few levels of the grid), and served from memory until its size or time stamp
// changes; a
// file written since may still change within the same time stamp: a hold reads it whole at its
// check and the next hold again, and outside a hold it is read record by record.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <list>
#include <vector>

#include "platform/fs/paths.h"
#include "shared/uwx/uwx_file.h"

namespace shared::uwx {

class UwxFileCache {
public:
    explicit UwxFileCache(std::size_t capacity = 6) : capacity_(capacity ? capacity : 1) {}
    // Files below the installation folder are opened beneath it (a folder or file link that
    // leads out is refused); other files, and all of them while none is set, beneath their own
    // folder.
    void root(const platform::fs::Installation* inst) { inst_ = inst; }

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

    // While held, a file is checked on disk once, at its first use in the hold, and then taken
    // as unchanged, and the records read from it are kept: a route pass reads a record for
    // every row from the same few files and changes none of them in between. Writes through
    // the cache stay visible. Holds nest; the outermost one decides.
    class Hold {
    public:
        explicit Hold(UwxFileCache& c);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        UwxFileCache& c_;
    };

private:
    // Records kept during a hold, by record number; a slot of an earlier hold is empty.
    struct Kept {
        std::uint64_t hold = 0;
        std::int32_t number = 0;
        UwxRecord rec;
    };
    static constexpr std::size_t kKeptSlots = 256;

    struct Entry {
        UwxFile file;
        std::uint64_t checked = 0; // the hold in which it was last checked on disk
        std::array<Kept, kKeptSlots> kept{};
        // Every record's bytes, read while the file's stamp had settled; empty otherwise.
        Grid_Bytes whole;
        // Per block of kBlockBytes of `whole`: kUnread, kRead or kFailed (read record by
        // record from the file, which reports the failure).
        std::vector<unsigned char> blocks;
    };
    static constexpr std::size_t kBlockBytes = 16384; // whole records: a multiple of 8
    enum : unsigned char { kUnread, kRead, kFailed };

    Entry* find_fresh(const std::filesystem::path& path, bool writable, UwxStatus& status);
    // Makes room for the whole file in `e.whole` when its stamp has settled and it is not yet
    // there; its blocks are read at their first use.
    static void keep_whole(Entry& e);
    // Reads the whole file into `e.whole` at once, every block read; cleared on failure.
    static void read_whole(Entry& e);
    UwxStatus read_entry(Entry& e, std::int32_t number, UwxRecord& out);
    bool held() const { return holds_ > 0; }

    const platform::fs::Installation* inst_ = nullptr;
    std::size_t capacity_;
    std::list<Entry> files_; // most recently used first
    int holds_ = 0;
    std::uint64_t hold_ = 0; // numbers the outermost holds from 1; 0 while none has begun
};

} // namespace shared::uwx
