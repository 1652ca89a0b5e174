// The navigation index handler: four slots, each holding one open index file of keys with the
// record numbers they point to. Keys are the text up to the first NUL (the whole text when it
// holds none), ordered as unsigned bytes; equal keys are all kept, in the order inserted. An
// index is read whole on open and, when changed, written whole on close through a temporary
// file and a rename, so a reader never sees half an index. An index read once is kept while its
// file stays as it was (size, time and file number), so the many short opens of a lookup do not
// read and parse a large index again.
//
// Results follow the callers: 0 or more is success or "found", below 0 is failure or "none".
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/paths.h"

namespace platform::request {

// The key part of a key text: up to the first NUL.
std::string_view index_key(std::string_view text);

class IndexHandler {
public:
    static constexpr int kSlots = 4;

    // Operation codes of the numeric entry call().
    enum Operation : std::int32_t {
        kOpen = 1,
        kClose = 2,
        kInsert = 3,
        kEmpty = 11,
        kLookupRecord = 61,
        kLookup = 70,
        kFirstNotBelow = 71,
        kNext = 72,
    };

    // Index paths are suite paths (see platform/fs/paths.h), relative ones taken under `base`.
    explicit IndexHandler(fs::Installation base);
    IndexHandler(const IndexHandler&) = delete;
    IndexHandler& operator=(const IndexHandler&) = delete;
    // Closes every open slot, keeping changed indexes on disk.
    ~IndexHandler();

    void set_base(fs::Installation base) {
        base_ = std::move(base);
        resolved_.clear();
    }

    // 1: the slot holds the index file `path` (a slot still open is closed first, its changes
    // kept). A missing file opens as an empty index (result 0); a file that is not an index of
    // ours also opens empty, with result -1.
    std::int32_t open(int slot, std::string_view path);
    // 11: the open index becomes empty; it is written on close even if nothing is inserted.
    std::int32_t empty(int slot);
    // 3: adds the key of `key_text` pointing at `recno`.
    std::int32_t insert(int slot, std::string_view key_text, std::int32_t recno);
    // 2: closes the slot; a changed index is written. Below 0 when the write failed (the old
    // file is then left as it was).
    std::int32_t close(int slot);

    // 61 and 70: exact lookup of the key of `key_text`; when found, `recno` is set to the
    // record number of the first entry inserted with that key and the result is 0; otherwise
    // `recno` is left as passed and the result is -1.
    std::int32_t lookup_record(int slot, std::string_view key_text, std::int32_t& recno);
    std::int32_t lookup(int slot, std::string_view key_text, std::int32_t& recno);

    // 71: the first entry whose key is equal to or above the key of `key_buffer`. When found,
    // the key and a NUL are written over the start of `key_buffer` (which grows when too short),
    // `recno` is set and the result is 0; otherwise both are left and the result is -1.
    std::int32_t first_not_below(int slot, std::string& key_buffer, std::int32_t& recno);
    // 72: the entry after the one last found in this slot, with the results of 71. When the
    // slot has no current entry (none found yet, or the index changed since), the entry after
    // the key in `key_buffer` and all its equals is taken.
    std::int32_t next(int slot, std::string& key_buffer, std::int32_t& recno);

    // The numeric entry: one of the operations above by code; unknown codes give -1.
    std::int32_t call(std::int32_t slot, std::int32_t operation, std::string& key_text,
                      std::int32_t& recno);

    void close_all();
    bool is_open(int slot) const;

    // While held, the indexes are taken as they were when first opened in the hold: a path
    // is resolved and a kept index checked on disk once per hold, not at every open. For a run
    // of many short lookups in which nothing writes the index files (a search step, a redraw);
    // an index this handler writes is read again. Holds nest; the outermost one counts.
    class Hold {
    public:
        explicit Hold(IndexHandler& h) : h_(h) {
            if (h_.holds_++ == 0) ++h_.hold_;
        }
        // Resumes the outermost hold `id` (a last_hold()) when no other one came since: for a
        // caller that has seen every file opened in it unchanged on disk meanwhile (a search
        // between its yields). Otherwise, and for id 0, a hold of its own.
        Hold(IndexHandler& h, std::uint64_t id) : h_(h) {
            if (h_.holds_++ == 0 && (id == 0 || id != h_.hold_)) ++h_.hold_;
        }
        ~Hold() { --h_.holds_; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        IndexHandler& h_;
    };
    // The number of the outermost hold open now, or of the last one (0 before the first).
    std::uint64_t last_hold() const { return hold_; }
    // Entries in the slot's index (0 when closed).
    std::size_t size(int slot) const;
    // What the slot's index holds, for a caller that keeps what it found there: the same owner
    // while the index stays as it is, a new one after any change or a new reading of its file.
    // Null when the slot is closed.
    std::shared_ptr<const void> contents(int slot) const;

private:
    // Allocates on cache-line boundaries, so that the rows a search fetches ahead fill whole
    // lines.
    template <class T> struct Line_Allocator {
        using value_type = T;
        Line_Allocator() = default;
        template <class U> Line_Allocator(const Line_Allocator<U>&) {}
        T* allocate(std::size_t n) {
            return static_cast<T*>(::operator new (n * sizeof(T), std::align_val_t{64}));
        }
        void deallocate(T* p, std::size_t) { ::operator delete (p, std::align_val_t{64}); }
        bool operator==(const Line_Allocator&) const = default;
    };
    struct Entry {
        std::uint32_t offset; // into keys
        std::uint32_t length;
        std::int32_t recno;
    };
    struct Data {
        std::string keys; // all key bytes, one after the other
        std::vector<Entry> entries;
        bool sorted = true;
        // The sorted keys again as one block of rows: `width` bytes of key padded with NULs
        // (which no key holds, so the rows compare as the keys do), then the record number and
        // the entry's place among the sorted entries. The rows stand in the order of a binary
        // search's steps (row 1 the middle key, the rows 2i and 2i + 1 the two halves below row
        // i), so that a search's next rows lie together and can be fetched ahead. Made before
        // the first search after a change; left empty (width 0) where it would be much larger
        // than the keys.
        bool flat_made = false;
        // Searches for a first key not below made before the rows: a walk of one range (a map
        // area) needs one, and making the rows for it would cost more than the walk.
        std::size_t plain_searches = 0;
        std::size_t width = 0;
        std::string flat;
        // The keys' first 12 bytes again as numbers that compare as those bytes do, in the
        // rows' order, each with its record number: a search compares 16 bytes a row, four to a
        // cache line, reads a wider row's other bytes only where its first 12 are the key's, and
        // finds the record number in the row it ended at.
        struct Node {
            std::uint64_t high; // key bytes 1-8, the first the highest
            std::uint32_t low;  // key bytes 9-12
            std::int32_t recno;
        };
        std::vector<Node> nodes;
        // Keys of at most 4 bytes: the same in half the room, eight rows to a cache line, in
        // place of `nodes`.
        struct Small_Node {
            std::uint32_t key;
            std::int32_t recno;
        };
        std::vector<Small_Node, Line_Allocator<Small_Node>> small;
        // Keys of 5 to 8 bytes: the keys whole as numbers that compare as their bytes do (NULs
        // for the bytes they lack), eight rows to a cache line, in place of `nodes`; the record
        // numbers by row beside them, read once a search has ended.
        std::vector<std::uint64_t, Line_Allocator<std::uint64_t>> mid;
        std::vector<std::int32_t> mid_recnos;
        // A key holding a NUL (from a file made elsewhere) pads as its start does: the row an
        // exact lookup ends at is then checked against its entry's length too.
        bool nul_in_keys = false;
        // Where a key is longer than 16 bytes, the distinct keys by hash, for exact lookups:
        // each slot the hash's high 32 bits and the key's row (or, without rows, its entry's
        // place + 1); 0 an empty slot. Twice as many slots as keys at least, a power of two.
        std::vector<std::uint64_t> key_slots;
        // Where no key is longer than 16 bytes but the search numbers do not hold them whole
        // (or no rows are made), for exact lookups: the distinct keys by hash, each slot its key's
        // bytes 1-8 and 9-16 as two numbers (NULs for the bytes it lacks), its length + 1 (0: an
        // empty slot) and the record number of the first entry with the key, so that a lookup
        // reads one slot and no row. Twice as many slots as keys at least, a power of two.
        struct Short_Slot {
            std::uint64_t head;
            std::uint64_t second;
            std::int32_t recno;
            std::uint32_t length;
        };
        std::vector<Short_Slot> short_slots;
        // Handed out by contents(): a change then goes to a copy, so the owner a caller keeps
        // never stands for other keys.
        bool handed_out = false;
    };
    struct Slot {
        bool open = false;
        bool dirty = false;
        fs::Path path;
        // Shared with the cache and other slots until changed (see own()).
        std::shared_ptr<Data> data = std::make_shared<Data>();
        std::size_t cursor = 0; // entry last found, or npos
    };
    struct Stamp {
        std::uintmax_t size = 0, device = 0, inode = 0;
        std::int64_t mtime_ns = 0, ctime_ns = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Cached {
        Stamp stamp;
        std::shared_ptr<Data> data;
        std::uint64_t checked = 0; // the hold it was last checked in
    };
    struct Resolved {
        fs::Path path;
        std::uint64_t hold = 0;
    };
    static constexpr std::size_t kCached = 8;

    Slot* slot_at(int slot);
    const Slot* slot_at(int slot) const;
    static Data& own(Slot& s);
    static void sort(Slot& s);
    // Sorted, with the block of rows made: ready for a search.
    static const Data& ready(Slot& s);
    // The exact-lookup slots of sorted data; `row_of`: the row of each entry, empty without rows.
    static void make_slots(Data& d, const std::vector<std::uint32_t>& row_of);
    // The short keys' slots of sorted data.
    static void make_short_slots(Data& d);
    static std::size_t lower_bound(const Data& d, std::string_view key);
    // The same by a binary search over the sorted entries, which needs no rows.
    static std::size_t entry_lower_bound(const Data& d, std::string_view key);
    // The search row of the first entry not below `key` (0: none), for data with rows.
    static std::size_t lower_row(const Data& d, std::string_view key);
    // Whether the key of search row `row` is `len` bytes long.
    static bool row_length_is(const Data& d, std::size_t row, std::size_t len);
    std::int32_t found(Slot& s, std::size_t pos, std::string& key_buffer, std::int32_t& recno);
    static bool load(Data& d, const std::string& data);
    static std::string serialise(const Data& d);

    fs::Installation base_;
    std::array<Slot, kSlots> slots_;
    std::map<fs::Path, Cached> cache_;
    int holds_ = 0;
    std::uint64_t hold_ = 0; // numbers the outermost holds from 1
    std::map<std::string, Resolved, std::less<>> resolved_;
};

} // namespace platform::request
