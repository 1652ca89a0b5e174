/*
 * Serves single wind records out of a short list of open grid files, the last used in front. Each
 * lookup goes through find_fresh, which compares the path's stamp on disk with that of the open
 * file and reopens on a difference; inside a hold it does so at the first use only. A record then
 * comes from the bytes in memory, from a slot kept for the hold, or from the file itself. The
 * current hold's number is what ties entries and slots to it.
 */
#include "shared/uwx/uwx_cache.h"

#include <algorithm>
#include <chrono>

namespace shared::uwx {

void UwxFileCache::keep_whole(Entry& e) {
    if (!e.whole.empty() || !settled(e.file.stamp())) return;
    // A settled file changes only with a new stamp, which the next check sees: a block read
    // later holds the bytes a read at the check would have given.
    e.whole.resize(static_cast<std::size_t>(e.file.grid().byte_size()));
    // Rounds up so that a shorter last block gets its own state: 40000 bytes make 3 blocks, the
    // last one of 7232 bytes.
    e.blocks.assign((e.whole.size() + kBlockBytes - 1) / kBlockBytes, kUnread);
}

void UwxFileCache::read_whole(Entry& e) {
    if (e.file.read_all(e.whole) == UwxStatus::ok) {
        e.blocks.assign((e.whole.size() + kBlockBytes - 1) / kBlockBytes, kRead);
    } else {
        // Empty `whole` is the sign for read_entry to go to the file, so a failed read costs speed
        // and not answers.
        e.whole.clear();
        e.blocks.clear();
    }
}

UwxStatus UwxFileCache::read_entry(Entry& e, std::int32_t number, UwxRecord& out) {
    if (e.whole.empty()) return e.file.read(number, out);
    // Must come before the index is worked out: record 0 would give a huge offset into `whole`.
    if (number < 1 || number > e.file.grid().record_count()) return UwxStatus::bad_record_number;
    const std::size_t at = static_cast<std::size_t>(number - 1) * kRecordBytes;
    // A reference, so the outcome of the read below is remembered for every other record of the
    // block.
    unsigned char& block = e.blocks[at / kBlockBytes];
    if (block == kUnread) {
        const std::size_t first = at / kBlockBytes * kBlockBytes;
        const std::size_t size = std::min(kBlockBytes, e.whole.size() - first);
        block = e.file.read_bytes(static_cast<std::int64_t>(first), size, &e.whole[first]) ==
                        UwxStatus::ok
                    ? kRead
                    : kFailed;
    }
    // A block that failed once is not tried again as a block; the single read may still succeed,
    // and otherwise gives the caller its status.
    if (block != kRead) return e.file.read(number, out);
    out = from_bytes(&e.whole[at]);
    return UwxStatus::ok;
}

UwxFileCache::Hold::Hold(UwxFileCache& c) : c_(c) {
    // Only the step from no hold to one takes a new number. Entries and slots marked with an older
    // number stop matching by that alone, so nothing has to be cleared when a hold ends.
    if (c_.holds_++ == 0) ++c_.hold_;
}

UwxFileCache::Hold::~Hold() {
    --c_.holds_;
}

// Returns the entry moved to the front of the list, or null with `status` set. The pointer lasts
// until a later call drops that entry, by eviction, reopening, forget or clear, so callers use it
// at once and don't store it.
UwxFileCache::Entry* UwxFileCache::find_fresh(const std::filesystem::path& path, bool writable,
                                              UwxStatus& status) {
    // A file whose stamp has not settled is read whole for a hold, which sees it as it was at
    // its check, and again at the next check; outside a hold record by record.
    const auto keep = [this](Entry& e) {
        if (!settled(e.file.stamp())) {
            e.whole.clear();
            e.blocks.clear();
            if (held()) read_whole(e);
            return;
        }
        keep_whole(e);
    };
    for (auto it = files_.begin(); it != files_.end(); ++it) {
        if (it->file.path().native() != path.native()) continue;
        // Already checked in this hold: no look at the disk. A file open for reading only does not
        // serve a writer and falls through to be reopened.
        if (held() && it->checked == hold_ && (it->file.writable() || !writable)) {
            if (it != files_.begin()) files_.splice(files_.begin(), files_, it);
            status = UwxStatus::ok;
            return &files_.front();
        }
        break;
    }
    const auto now = stamp_of(path);
    for (auto it = files_.begin(); it != files_.end(); ++it) {
        if (it->file.path().native() != path.native()) continue;
        if (now && *now == it->file.stamp() && (it->file.writable() || !writable)) {
            files_.splice(files_.begin(), files_, it);
            it->checked = held() ? hold_ : 0;
            keep(*it);
            status = UwxStatus::ok;
            return &files_.front();
        }
        // Stale, or not writable enough: the old descriptor is closed here, even when the path is
        // gone and the call ends in not_found.
        files_.erase(it);
        break;
    }
    if (!now) {
        status = UwxStatus::not_found;
        return nullptr;
    }
    Entry entry;
    status = entry.file.open(inst_ ? inst_->place_of(path) : platform::fs::Place::of_path(path),
                             writable ? UwxFile::Mode::read_write : UwxFile::Mode::read_only);
    if (status != UwxStatus::ok) return nullptr;
    // 0 marks a check made outside any hold; hold numbers start at 1, so such an entry is checked
    // again at its first use in a hold.
    entry.checked = held() ? hold_ : 0;
    keep(entry);
    files_.push_front(std::move(entry));
    while (files_.size() > capacity_) files_.pop_back();
    return &files_.front();
}

const UwxFile* UwxFileCache::get(const std::filesystem::path& path, UwxStatus& status) {
    Entry* e = find_fresh(path, false, status);
    return e ? &e->file : nullptr;
}

UwxStatus UwxFileCache::read(const std::filesystem::path& path, std::int32_t number,
                             UwxRecord& out) {
    UwxStatus status;
    Entry* e = find_fresh(path, false, status);
    if (!e) return status;
    if (!held() || !e->whole.empty()) return read_entry(*e, number, out);
    // Slots are shared by numbers 256 apart: 5 and 261 both use slot 5, and the later one
    // displaces the other. That costs only another read, since hold and number are both compared
    // before a slot is used.
    Kept& k = e->kept[static_cast<std::uint32_t>(number) % kKeptSlots];
    if (k.hold == hold_ && k.number == number) {
        out = k.rec;
        return UwxStatus::ok;
    }
    status = e->file.read(number, out);
    if (status == UwxStatus::ok) k = Kept{hold_, number, out};
    return status;
}

UwxStatus UwxFileCache::read_at(const std::filesystem::path& path, double latitude,
                                double longitude, double flight_level, UwxRecord& out) {
    UwxStatus status;
    Entry* e = find_fresh(path, false, status);
    if (!e) return status;
    const auto number = e->file.grid().record_at(latitude, longitude, flight_level);
    // Doesn't use the kept slots: with nothing in `whole`, each call reads the file.
    return number ? read_entry(*e, *number, out) : UwxStatus::outside_grid;
}

UwxStatus UwxFileCache::write(const std::filesystem::path& path, std::int32_t number,
                              const UwxRecord& rec) {
    UwxStatus status;
    Entry* e = find_fresh(path, true, status);
    if (!e) return status;
    status = e->file.write(number, rec);
    // The file's stamp is new now: its records are read from it again until it settles.
    e->whole.clear();
    e->blocks.clear();
    Kept& k = e->kept[static_cast<std::uint32_t>(number) % kKeptSlots];
    // Dropped before the status is looked at, so after a failed write the next read asks the file
    // and not the slot.
    if (k.number == number) k = Kept{};
    if (status == UwxStatus::ok && held()) k = Kept{hold_, number, rec};
    return status;
}

void UwxFileCache::forget(const std::filesystem::path& path) {
    // Compares paths element by element, where find_fresh compares their text: entries opened as
    // a/b and a//b are separate, and both are closed here.
    files_.remove_if([&](const Entry& e) { return e.file.path() == path; });
}

} // namespace shared::uwx
