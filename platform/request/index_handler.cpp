#include "platform/request/index_handler.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include <sys/stat.h>

namespace platform::request {
namespace {

// File layout: magic, entry count (32-bit little-endian), then per entry in key order the
// record number (32-bit), the key length (32-bit) and the key bytes.
constexpr std::string_view kMagic = "TRVNIDX1";
constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
// After the key bytes of a search row: the record number and the entry's place.
constexpr std::size_t kRowTail = 2 * sizeof(std::int32_t);
// The widest key the search numbers hold.
constexpr std::size_t kNodeBytes = 12;
// The longest keys an exact lookup finds in the short keys' slots.
constexpr std::size_t kShortBytes = 16;
// Searches for a first key not below made on an index's entries before its rows are made.
constexpr std::size_t kPlainSearches = 16;

using Key96 = unsigned __int128;

// `len` bytes of a key (at most kNodeBytes) as a number that orders as the bytes do, the bytes
// missing to kNodeBytes taken as NULs.
Key96 key96(const char* p, std::size_t len) {
    Key96 v = 0;
    for (std::size_t i = 0; i < kNodeBytes; ++i)
        v = (v << 8) | (i < len ? static_cast<unsigned char>(p[i]) : 0u);
    return v;
}

// The same for keys of at most 4 bytes.
constexpr std::size_t kSmallBytes = 4;
std::uint32_t key32(const char* p, std::size_t len) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < kSmallBytes; ++i)
        v = (v << 8) | (i < len ? static_cast<unsigned char>(p[i]) : 0u);
    return v;
}

// Keys of at most 8 bytes.
constexpr std::size_t kMidBytes = 8;
std::uint64_t key64(const char* p, std::size_t len) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < kMidBytes; ++i)
        v = (v << 8) | (i < len ? static_cast<unsigned char>(p[i]) : 0u);
    return v;
}

Key96 node_key(std::uint64_t high, std::uint32_t low) {
    return (static_cast<Key96>(high) << 32) | low;
}

void put_u32(std::string& out, std::uint32_t v) {
    char b[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                 static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
    out.append(b, 4);
}

std::uint32_t get_u32(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint32_t>(u[0]) | (static_cast<std::uint32_t>(u[1]) << 8) |
           (static_cast<std::uint32_t>(u[2]) << 16) | (static_cast<std::uint32_t>(u[3]) << 24);
}

int compare(const char* a, std::size_t alen, const char* b, std::size_t blen) {
    const std::size_t n = alen < blen ? alen : blen;
    if (n > 0) {
        const int c = std::memcmp(a, b, n); // memcmp compares as unsigned char
        if (c != 0) return c;
    }
    if (alen == blen) return 0;
    return alen < blen ? -1 : 1;
}

// Bytes `at` to `at` + 8 of a key (NULs for those it lacks) as a number that orders as they do.
std::uint64_t word_at(const char* key, std::size_t len, std::size_t at) {
    std::uint64_t w = 0;
    if (len >= at + 8)
        std::memcpy(&w, key + at, 8);
    else if (len > at)
        std::memcpy(&w, key + at, len - at);
    if constexpr (std::endian::native == std::endian::little) w = __builtin_bswap64(w);
    return w;
}

// A hash of a short key's two numbers and its length.
std::uint64_t short_hash(std::uint64_t head, std::uint64_t second, std::size_t len) {
    constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
    std::uint64_t h = (head ^ len) * kMul;
    h ^= h >> 29;
    h = (h ^ second) * kMul;
    h ^= h >> 32;
    h *= kMul;
    return h ^ (h >> 29);
}

// A hash of a key's bytes, eight at a time: the low bits choose the slot, the high 32 are kept
// in it to pass over most other keys without reading them.
std::uint64_t key_hash(const char* p, std::size_t len) {
    constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
    std::uint64_t h = len * kMul;
    for (; len >= 8; p += 8, len -= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * kMul;
        h ^= h >> 29;
    }
    if (len > 0) {
        std::uint64_t w = 0;
        std::memcpy(&w, p, len);
        h = (h ^ w) * kMul;
    }
    h ^= h >> 32;
    h *= kMul;
    return h ^ (h >> 29);
}

} // namespace

std::string_view index_key(std::string_view text) {
    const std::size_t nul = text.find('\0');
    return nul == std::string_view::npos ? text : text.substr(0, nul);
}

IndexHandler::IndexHandler(fs::Installation base) : base_(std::move(base)) {}

IndexHandler::~IndexHandler() {
    close_all();
}

IndexHandler::Slot* IndexHandler::slot_at(int slot) {
    if (slot < 0 || slot >= kSlots) return nullptr;
    return &slots_[static_cast<std::size_t>(slot)];
}

const IndexHandler::Slot* IndexHandler::slot_at(int slot) const {
    if (slot < 0 || slot >= kSlots) return nullptr;
    return &slots_[static_cast<std::size_t>(slot)];
}

bool IndexHandler::is_open(int slot) const {
    const Slot* s = slot_at(slot);
    return s != nullptr && s->open;
}

std::size_t IndexHandler::size(int slot) const {
    const Slot* s = slot_at(slot);
    return s != nullptr && s->open ? s->data->entries.size() : 0;
}

std::shared_ptr<const void> IndexHandler::contents(int slot) const {
    const Slot* s = slot_at(slot);
    if (s == nullptr || !s->open) return nullptr;
    s->data->handed_out = true;
    return s->data;
}

bool IndexHandler::load(Data& d, const std::string& data) {
    if (data.size() < kMagic.size() + 4 || data.compare(0, kMagic.size(), kMagic) != 0)
        return false;
    std::size_t pos = kMagic.size();
    const std::uint32_t count = get_u32(data.data() + pos);
    pos += 4;
    if (count > (data.size() - pos) / 8) return false;
    d.entries.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (data.size() - pos < 8) return false;
        const auto recno = static_cast<std::int32_t>(get_u32(data.data() + pos));
        const std::uint32_t len = get_u32(data.data() + pos + 4);
        pos += 8;
        if (len > data.size() - pos) return false;
        // A file whose keys are out of order (damaged, or made by another tool) is sorted before
        // its first search, or the binary searches would miss keys it holds.
        if (!d.entries.empty()) {
            const Entry& last = d.entries.back();
            if (compare(data.data() + last.offset, last.length, data.data() + pos, len) > 0)
                d.sorted = false;
        }
        d.entries.push_back({static_cast<std::uint32_t>(pos), len, recno});
        pos += len;
    }
    return pos == data.size();
}

std::string IndexHandler::serialise(const Data& d) {
    std::size_t size = kMagic.size() + 4;
    for (const Entry& e : d.entries) size += 8 + e.length;
    std::string out;
    out.reserve(size);
    out.append(kMagic);
    put_u32(out, static_cast<std::uint32_t>(d.entries.size()));
    for (const Entry& e : d.entries) {
        put_u32(out, static_cast<std::uint32_t>(e.recno));
        put_u32(out, e.length);
        out.append(d.keys, e.offset, e.length);
    }
    return out;
}

namespace {

// What tells a changed file: a rewrite through a rename gives a new file number, an edit in
// place a new size or change time.
bool stamp_of(const fs::Path& p, std::uintmax_t& size, std::uintmax_t& device,
              std::uintmax_t& inode, std::int64_t& mtime_ns, std::int64_t& ctime_ns) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    size = static_cast<std::uintmax_t>(st.st_size);
    device = static_cast<std::uintmax_t>(st.st_dev);
    inode = static_cast<std::uintmax_t>(st.st_ino);
    mtime_ns = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    ctime_ns = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return true;
}

} // namespace

IndexHandler::Data& IndexHandler::own(Slot& s) {
    if (s.data.use_count() > 1 || s.data->handed_out) {
        s.data = std::make_shared<Data>(*s.data);
        s.data->handed_out = false;
    }
    return *s.data;
}

std::int32_t IndexHandler::open(int slot, std::string_view path) {
    Slot* s = slot_at(slot);
    if (s == nullptr) return -1;
    if (s->open) close(slot);
    *s = Slot{};
    s->open = true;
    s->cursor = kNone;
    if (holds_ == 0) {
        s->path = base_.resolve(path);
    } else if (const auto r = resolved_.find(path);
               r != resolved_.end() && r->second.hold == hold_) {
        s->path = r->second.path;
        if (const auto it = cache_.find(s->path);
            it != cache_.end() && it->second.checked == hold_) {
            s->data = it->second.data;
            return 0;
        }
    } else {
        s->path = base_.resolve(path);
        resolved_.insert_or_assign(std::string(path), Resolved{s->path, hold_});
    }
    const std::uint64_t checked = holds_ > 0 ? hold_ : 0;
    Stamp stamp;
    if (!stamp_of(s->path, stamp.size, stamp.device, stamp.inode, stamp.mtime_ns, stamp.ctime_ns)) {
        cache_.erase(s->path);
        if (!fs::file_exists(s->path)) return 0;
    } else if (const auto it = cache_.find(s->path);
               it != cache_.end() && it->second.stamp == stamp) {
        it->second.checked = checked;
        s->data = it->second.data;
        return 0;
    }
    std::string bytes;
    if (!fs::read_file(s->path, bytes)) return -1;
    Data& d = *s->data;
    d.keys = std::move(bytes);
    if (!load(d, d.keys)) {
        d = Data{};
        return -1;
    }
    // Kept sorted, so that the readers sharing it never change it.
    sort(*s);
    if (cache_.size() >= kCached) cache_.erase(cache_.begin());
    cache_[s->path] = Cached{stamp, s->data, checked};
    return 0;
}

std::int32_t IndexHandler::empty(int slot) {
    Slot* s = slot_at(slot);
    if (s == nullptr || !s->open) return -1;
    s->data = std::make_shared<Data>();
    s->dirty = true;
    s->cursor = kNone;
    return 0;
}

std::int32_t IndexHandler::insert(int slot, std::string_view key_text, std::int32_t recno) {
    Slot* s = slot_at(slot);
    if (s == nullptr || !s->open) return -1;
    const std::string_view key = index_key(key_text);
    Data& d = own(*s);
    if (key.size() > std::numeric_limits<std::uint32_t>::max() - d.keys.size()) return -1;
    const Entry e{static_cast<std::uint32_t>(d.keys.size()), static_cast<std::uint32_t>(key.size()),
                  recno};
    d.keys.append(key);
    if (d.sorted && !d.entries.empty()) {
        const Entry& last = d.entries.back();
        if (compare(d.keys.data() + last.offset, last.length, key.data(), key.size()) > 0)
            d.sorted = false;
    }
    d.entries.push_back(e);
    d.flat_made = false;
    s->dirty = true;
    return 0;
}

void IndexHandler::sort(Slot& s) {
    if (s.data->sorted) return;
    Data& d = own(s);
    const char* k = d.keys.data();
    std::sort(d.entries.begin(), d.entries.end(), [k](const Entry& a, const Entry& b) {
        const int c = compare(k + a.offset, a.length, k + b.offset, b.length);
        return c != 0 ? c < 0 : a.offset < b.offset; // equal keys keep insertion order
    });
    d.sorted = true;
    d.flat_made = false;
    s.cursor = kNone;
}

const IndexHandler::Data& IndexHandler::ready(Slot& s) {
    sort(s);
    // Made in the data the readers share: it adds to what they read and changes nothing of it.
    Data& d = *s.data;
    if (d.flat_made) return d;
    d.flat_made = true;
    d.flat.clear();
    d.nodes.clear();
    d.small.clear();
    d.mid.clear();
    d.mid_recnos.clear();
    d.key_slots.clear();
    d.short_slots.clear();
    d.width = 0;
    std::size_t width = 0, total = 0;
    d.nul_in_keys = false;
    for (const Entry& e : d.entries) {
        width = std::max<std::size_t>(width, e.length);
        total += e.length;
        if (e.length > 0 && std::memchr(d.keys.data() + e.offset, '\0', e.length) != nullptr)
            d.nul_in_keys = true;
    }
    // A few long keys among many short ones would make the block mostly padding.
    if (width == 0 || width * d.entries.size() > 4 * total + 65536) {
        if (width <= kShortBytes)
            make_short_slots(d);
        else
            make_slots(d, {});
        return d;
    }
    d.width = width;
    // Each row (key bytes, then NULs to the width) ends with its record number and place, so
    // that a lookup reads no entry after the search. Row 0 stands unused, so that row i's
    // halves are rows 2i and 2i + 1.
    const std::size_t stride = width + kRowTail;
    d.flat.assign(stride * (d.entries.size() + 1), '\0');
    std::size_t next = 0;
    std::vector<std::uint32_t> row_of(d.entries.size());
    // The sorted entries go to the rows in the order of an in-order walk of the search tree.
    const auto place = [&](auto& self, std::size_t row) -> void {
        if (row > d.entries.size()) return;
        self(self, 2 * row);
        row_of[next] = static_cast<std::uint32_t>(row);
        const Entry& e = d.entries[next];
        char* at = d.flat.data() + row * stride;
        std::memcpy(at, d.keys.data() + e.offset, e.length);
        const auto place_no = static_cast<std::uint32_t>(next++);
        std::memcpy(at + width, &e.recno, sizeof e.recno);
        std::memcpy(at + width + sizeof e.recno, &place_no, sizeof place_no);
        self(self, 2 * row + 1);
    };
    place(place, 1);
    if (width <= kSmallBytes) {
        d.small.resize(d.entries.size() + 1);
        for (std::size_t row = 1; row <= d.entries.size(); ++row) {
            const char* at = d.flat.data() + row * stride;
            d.small[row].key = key32(at, width);
            std::memcpy(&d.small[row].recno, at + width, sizeof(std::int32_t));
        }
        return d;
    }
    if (width <= kMidBytes) {
        d.mid.resize(d.entries.size() + 1);
        d.mid_recnos.resize(d.entries.size() + 1);
        for (std::size_t row = 1; row <= d.entries.size(); ++row) {
            const char* at = d.flat.data() + row * stride;
            d.mid[row] = key64(at, width);
            std::memcpy(&d.mid_recnos[row], at + width, sizeof(std::int32_t));
        }
        return d;
    }
    // Wider keys keep their first bytes here too: the search compares those, and reads the rest
    // of a row only where they tie.
    d.nodes.resize(d.entries.size() + 1);
    for (std::size_t row = 1; row <= d.entries.size(); ++row) {
        const char* at = d.flat.data() + row * stride;
        const Key96 k = key96(at, std::min(width, kNodeBytes));
        Data::Node& node = d.nodes[row];
        node.high = static_cast<std::uint64_t>(k >> 32);
        node.low = static_cast<std::uint32_t>(k);
        std::memcpy(&node.recno, at + width, sizeof node.recno);
    }
    if (width > kShortBytes)
        make_slots(d, row_of);
    else if (width > kNodeBytes)
        make_short_slots(d);
    return d;
}

namespace {

// A slot table's size for n keys: a power of two at least twice n, so that probes stay short.
std::size_t slot_table_size(std::size_t n) {
    std::size_t size = 16;
    while (size < 2 * n) size *= 2;
    return size;
}

// Each entry in order whose key differs from the one before: of equal keys the first in order
// is the one a lookup finds.
template <class Data, class Visit> void each_distinct_key(const Data& d, Visit visit) {
    const char* k = d.keys.data();
    for (std::size_t pos = 0; pos < d.entries.size(); ++pos) {
        const auto& e = d.entries[pos];
        if (pos > 0) {
            const auto& before = d.entries[pos - 1];
            if (compare(k + before.offset, before.length, k + e.offset, e.length) == 0) continue;
        }
        visit(pos, e, k + e.offset);
    }
}

} // namespace

void IndexHandler::make_short_slots(Data& d) {
    const std::size_t size = slot_table_size(d.entries.size());
    d.short_slots.assign(size, Data::Short_Slot{0, 0, 0, 0});
    const std::size_t mask = size - 1;
    each_distinct_key(d, [&](std::size_t, const Entry& e, const char* key) {
        const std::uint64_t head = word_at(key, e.length, 0);
        const std::uint64_t second = word_at(key, e.length, 8);
        std::size_t i = short_hash(head, second, e.length) & mask;
        while (d.short_slots[i].length != 0) i = (i + 1) & mask;
        d.short_slots[i] = {head, second, e.recno, e.length + 1};
    });
}

void IndexHandler::make_slots(Data& d, const std::vector<std::uint32_t>& row_of) {
    const std::size_t size = slot_table_size(d.entries.size());
    d.key_slots.assign(size, 0);
    const std::size_t mask = size - 1;
    each_distinct_key(d, [&](std::size_t pos, const Entry& e, const char* key) {
        const std::uint64_t h = key_hash(key, e.length);
        std::size_t i = h & mask;
        while (d.key_slots[i] != 0) i = (i + 1) & mask;
        const std::uint64_t at = row_of.empty() ? pos + 1 : row_of[pos];
        d.key_slots[i] = (h & 0xFFFFFFFF00000000ull) | at;
    });
}

std::int32_t IndexHandler::close(int slot) {
    Slot* s = slot_at(slot);
    if (s == nullptr || !s->open) return -1;
    std::int32_t result = 0;
    if (s->dirty) {
        sort(*s);
        cache_.erase(s->path);
        if (!base_.place_of(s->path).write_atomic(serialise(*s->data))) result = -1;
    }
    *s = Slot{};
    return result;
}

void IndexHandler::close_all() {
    for (int i = 0; i < kSlots; ++i)
        if (slots_[static_cast<std::size_t>(i)].open) close(i);
}

std::size_t IndexHandler::lower_bound(const Data& d, std::string_view key) {
    const std::size_t n = d.entries.size();
    if (d.width == 0) return entry_lower_bound(d, key);
    const std::size_t row = lower_row(d, key);
    if (row == 0) return n;
    std::uint32_t place = 0;
    std::memcpy(&place, d.flat.data() + row * (d.width + kRowTail) + d.width + sizeof(std::int32_t),
                sizeof place);
    return place;
}

std::size_t IndexHandler::entry_lower_bound(const Data& d, std::string_view key) {
    const char* k = d.keys.data();
    const auto it = std::lower_bound(
        d.entries.begin(), d.entries.end(), key, [k](const Entry& e, std::string_view v) {
            return compare(k + e.offset, e.length, v.data(), v.size()) < 0;
        });
    return static_cast<std::size_t>(it - d.entries.begin());
}

std::size_t IndexHandler::lower_row(const Data& d, std::string_view key) {
    const std::size_t n = d.entries.size();
    // A row is below a key no longer than the rows when its first key-length bytes are (equal
    // bytes leave the row's key equal or longer); a longer key is above every row equal to
    // its start.
    const char* rows = d.flat.data();
    const std::size_t w = d.width, stride = w + kRowTail;
    const std::size_t len = std::min(key.size(), w);
    const int below = key.size() > w ? 1 : 0;
    // Down the tree: right of each row below the key, left of the others. The rows four steps
    // down (five, for keys of 5-8 bytes) lie side by side and are fetched while the steps
    // between are compared.
    std::size_t row = 1;
    if (!d.small.empty()) {
        // Eight rows to a cache line: the rows four steps down fill two.
        const Data::Small_Node* small = d.small.data();
        const std::uint32_t mask = len == 0 ? 0u : ~std::uint32_t{0} << (8 * (kSmallBytes - len));
        const std::uint32_t wanted = key32(key.data(), len);
        while (row <= n) {
            const std::size_t ahead = std::min(16 * row, n);
            __builtin_prefetch(small + ahead);
            __builtin_prefetch(small + std::min(ahead + 8, n));
            const std::uint32_t at = small[row].key & mask;
            row = 2 * row + ((below ? at <= wanted : at < wanted) ? 1 : 0);
        }
        return row >> (std::countr_one(row) + 1);
    }
    if (!d.mid.empty()) {
        // The same with the keys whole: bytes beyond the key's are NULs in its number, so the
        // row's number is below it just when the row's key is. In the last five steps, the
        // row's record number is fetched too: the row the search ends at is one of them mostly,
        // and its number is then at hand.
        const std::uint64_t* mid = d.mid.data();
        const std::int32_t* recnos = d.mid_recnos.data();
        const std::uint64_t wanted = key64(key.data(), len);
        while (row <= n) {
            const std::size_t ahead = std::min(32 * row, n);
            for (std::size_t line = 0; line < 32; line += 8)
                __builtin_prefetch(mid + std::min(ahead + line, n));
            if (ahead == n) __builtin_prefetch(recnos + row);
            const std::uint64_t at = mid[row];
            row = 2 * row + ((below ? at <= wanted : at < wanted) ? 1 : 0);
        }
        return row >> (std::countr_one(row) + 1);
    }
    // The row's first bytes (at most kNodeBytes of the key's) against the key's, as numbers: the
    // bytes beyond masked.
    const Data::Node* nodes = d.nodes.data();
    const std::size_t head = std::min(len, kNodeBytes);
    const Key96 mask = ((Key96{1} << (8 * head)) - 1) << (8 * (kNodeBytes - head));
    const Key96 wanted = key96(key.data(), head);
    if (len <= kNodeBytes) {
        while (row <= n) {
            const std::size_t ahead = std::min(16 * row, n);
            for (std::size_t line = 0; line < 16; line += 4)
                __builtin_prefetch(nodes + std::min(ahead + line, n));
            const Key96 at = node_key(nodes[row].high, nodes[row].low) & mask;
            row = 2 * row + ((below ? at <= wanted : at < wanted) ? 1 : 0);
        }
    } else {
        // Only a row whose first bytes are the key's needs the rest of its bytes compared.
        const std::size_t rest = len - kNodeBytes;
        const char* key_rest = key.data() + kNodeBytes;
        while (row <= n) {
            const std::size_t ahead = std::min(16 * row, n);
            for (std::size_t line = 0; line < 16; line += 4)
                __builtin_prefetch(nodes + std::min(ahead + line, n));
            const Key96 at = node_key(nodes[row].high, nodes[row].low);
            const bool right = at != wanted ? at < wanted
                                            : std::memcmp(rows + row * stride + kNodeBytes,
                                                          key_rest, rest) < below;
            row = 2 * row + (right ? 1 : 0);
        }
    }
    // The last row the walk went left at is the first one not below the key; none: 0.
    return row >> (std::countr_one(row) + 1);
}

bool IndexHandler::row_length_is(const Data& d, std::size_t row, std::size_t len) {
    std::uint32_t place = 0;
    std::memcpy(&place, d.flat.data() + row * (d.width + kRowTail) + d.width + sizeof(std::int32_t),
                sizeof place);
    return d.entries[place].length == len;
}

std::int32_t IndexHandler::lookup_record(int slot, std::string_view key_text, std::int32_t& recno) {
    Slot* s = slot_at(slot);
    if (s == nullptr || !s->open) return -1;
    const Data& d = ready(*s);
    const std::string_view key = index_key(key_text);
    if (!d.short_slots.empty()) {
        // The two numbers and the length tell the key whole, NULs in it or not.
        if (key.size() > kShortBytes) return -1;
        const std::uint64_t head = word_at(key.data(), key.size(), 0);
        const std::uint64_t second = word_at(key.data(), key.size(), 8);
        const Data::Short_Slot* slots = d.short_slots.data();
        const std::size_t mask = d.short_slots.size() - 1;
        const auto length = static_cast<std::uint32_t>(key.size() + 1);
        for (std::size_t i = short_hash(head, second, key.size()) & mask;; i = (i + 1) & mask) {
            const Data::Short_Slot& t = slots[i];
            if (t.length == 0) return -1;
            if (t.head == head && t.second == second && t.length == length) {
                recno = t.recno;
                return 0;
            }
        }
    }
    if (d.width > 0 && d.width <= kNodeBytes) {
        // Keys this short lie whole in the search's numbers: the row the search ends at has
        // the key when its number is the key's (and, where a key holds a NUL, its length).
        const std::size_t r = lower_row(d, key);
        if (r == 0 || key.size() > d.width) return -1;
        std::int32_t at = 0;
        if (!d.small.empty()) {
            if (d.small[r].key != key32(key.data(), key.size())) return -1;
            at = d.small[r].recno;
        } else if (!d.mid.empty()) {
            if (d.mid[r] != key64(key.data(), key.size())) return -1;
            at = d.mid_recnos[r];
        } else {
            const Data::Node& node = d.nodes[r];
            if (node_key(node.high, node.low) != key96(key.data(), key.size())) return -1;
            at = node.recno;
        }
        if (d.nul_in_keys && !row_length_is(d, r, key.size())) return -1;
        recno = at;
        return 0;
    }
    // Wider keys: an exact lookup goes straight to the key's slot; the slots of equal high hash
    // bits hold the row (or, without rows, the entry) whose key is compared.
    const std::uint64_t h = key_hash(key.data(), key.size());
    const std::uint64_t tag = h & 0xFFFFFFFF00000000ull;
    const std::size_t mask = d.key_slots.size() - 1;
    const std::size_t stride = d.width + kRowTail;
    for (std::size_t i = h & mask;; i = (i + 1) & mask) {
        const std::uint64_t v = d.key_slots[i];
        if (v == 0) return -1;
        if ((v & 0xFFFFFFFF00000000ull) != tag) continue;
        const std::size_t at = static_cast<std::uint32_t>(v);
        if (d.width > 0) {
            // A row holds the key's bytes, then NULs to the width, then its record number.
            const char* row = d.flat.data() + at * stride;
            if (key.size() > d.width ||
                (!key.empty() && std::memcmp(row, key.data(), key.size())) ||
                (key.size() < d.width && row[key.size()] != '\0'))
                continue;
            if (d.nul_in_keys && !row_length_is(d, at, key.size())) continue;
            std::memcpy(&recno, row + d.width, sizeof recno);
            return 0;
        }
        const Entry& e = d.entries[at - 1];
        if (compare(d.keys.data() + e.offset, e.length, key.data(), key.size()) != 0) continue;
        recno = e.recno;
        return 0;
    }
}

std::int32_t IndexHandler::lookup(int slot, std::string_view key_text, std::int32_t& recno) {
    return lookup_record(slot, key_text, recno);
}

std::int32_t IndexHandler::found(Slot& s, std::size_t pos, std::string& key_buffer,
                                 std::int32_t& recno) {
    const Entry& e = s.data->entries[pos];
    if (key_buffer.size() < e.length + 1) key_buffer.resize(e.length + 1, ' ');
    key_buffer.replace(0, e.length, s.data->keys, e.offset, e.length);
    key_buffer[e.length] = '\0';
    recno = e.recno;
    s.cursor = pos;
    return 0;
}

std::int32_t IndexHandler::first_not_below(int slot, std::string& key_buffer, std::int32_t& recno) {
    Slot* s = slot_at(slot);
    if (s == nullptr || !s->open) return -1;
    sort(*s);
    Data& d = *s->data;
    // The rows pay for themselves over many searches; the first few go without them.
    const std::size_t pos = !d.flat_made && d.plain_searches < kPlainSearches
                                ? (++d.plain_searches, entry_lower_bound(d, index_key(key_buffer)))
                                : lower_bound(ready(*s), index_key(key_buffer));
    if (pos >= s->data->entries.size()) {
        s->cursor = kNone;
        return -1;
    }
    return found(*s, pos, key_buffer, recno);
}

std::int32_t IndexHandler::next(int slot, std::string& key_buffer, std::int32_t& recno) {
    Slot* s = slot_at(slot);
    if (s == nullptr || !s->open) return -1;
    sort(*s);
    std::size_t pos = 0;
    if (s->cursor != kNone) {
        pos = s->cursor + 1;
    } else {
        const std::string_view key = index_key(key_buffer);
        const char* k = s->data->keys.data();
        const auto it =
            std::upper_bound(s->data->entries.begin(), s->data->entries.end(), key,
                             [k](std::string_view v, const Entry& e) {
                                 return compare(v.data(), v.size(), k + e.offset, e.length) < 0;
                             });
        pos = static_cast<std::size_t>(it - s->data->entries.begin());
    }
    if (pos >= s->data->entries.size()) {
        s->cursor = kNone;
        return -1;
    }
    return found(*s, pos, key_buffer, recno);
}

std::int32_t IndexHandler::call(std::int32_t slot, std::int32_t operation, std::string& key_text,
                                std::int32_t& recno) {
    switch (operation) {
    case kOpen:
        return open(slot, index_key(key_text));
    case kClose:
        return close(slot);
    case kInsert:
        return insert(slot, key_text, recno);
    case kEmpty:
        return empty(slot);
    case kLookupRecord:
        return lookup_record(slot, key_text, recno);
    case kLookup:
        return lookup(slot, key_text, recno);
    case kFirstNotBelow:
        return first_not_below(slot, key_text, recno);
    case kNext:
        return next(slot, key_text, recno);
    default:
        return -1;
    }
}

} // namespace platform::request
