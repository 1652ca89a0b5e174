#include "shared/uwx/uwx_cache.h"

namespace shared::uwx {

UwxFileCache::Hold::Hold(UwxFileCache& c) : c_(c) {
    if (c_.holds_++ == 0) ++c_.hold_;
}

UwxFileCache::Hold::~Hold() {
    --c_.holds_;
}

UwxFileCache::Entry* UwxFileCache::find_fresh(const std::filesystem::path& path, bool writable,
                                              UwxStatus& status) {
    for (auto it = files_.begin(); it != files_.end(); ++it) {
        if (it->file.path() != path) continue;
        if (held() && it->checked == hold_ && (it->file.writable() || !writable)) {
            if (it != files_.begin()) files_.splice(files_.begin(), files_, it);
            status = UwxStatus::ok;
            return &files_.front();
        }
        break;
    }
    const auto now = stamp_of(path);
    for (auto it = files_.begin(); it != files_.end(); ++it) {
        if (it->file.path() != path) continue;
        if (now && *now == it->file.stamp() && (it->file.writable() || !writable)) {
            files_.splice(files_.begin(), files_, it);
            it->checked = held() ? hold_ : 0;
            status = UwxStatus::ok;
            return &files_.front();
        }
        files_.erase(it);
        break;
    }
    if (!now) {
        status = UwxStatus::not_found;
        return nullptr;
    }
    Entry entry;
    status =
        entry.file.open(inst_ ? inst_->place_of(path) : platform::fs::Place::in_own_folder(path),
                        writable ? UwxFile::Mode::read_write : UwxFile::Mode::read_only);
    if (status != UwxStatus::ok) return nullptr;
    entry.checked = held() ? hold_ : 0;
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
    if (!held()) return e->file.read(number, out);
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
    const Entry* e = find_fresh(path, false, status);
    return e ? e->file.read_at(latitude, longitude, flight_level, out) : status;
}

UwxStatus UwxFileCache::write(const std::filesystem::path& path, std::int32_t number,
                              const UwxRecord& rec) {
    UwxStatus status;
    Entry* e = find_fresh(path, true, status);
    if (!e) return status;
    status = e->file.write(number, rec);
    Kept& k = e->kept[static_cast<std::uint32_t>(number) % kKeptSlots];
    if (k.number == number) k = Kept{};
    if (status == UwxStatus::ok && held()) k = Kept{hold_, number, rec};
    return status;
}

void UwxFileCache::forget(const std::filesystem::path& path) {
    files_.remove_if([&](const Entry& e) { return e.file.path() == path; });
}

} // namespace shared::uwx
