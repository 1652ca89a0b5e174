#include "shared/uwx/uwx_cache.h"

namespace shared::uwx {

UwxFile* UwxFileCache::find_fresh(const std::filesystem::path& path, bool writable,
                                  UwxStatus& status) {
    const auto now = stamp_of(path);
    for (auto it = files_.begin(); it != files_.end(); ++it) {
        if (it->path() != path) continue;
        if (now && *now == it->stamp() && (it->writable() || !writable)) {
            files_.splice(files_.begin(), files_, it);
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
    UwxFile file;
    status = file.open(path, writable ? UwxFile::Mode::read_write : UwxFile::Mode::read_only);
    if (status != UwxStatus::ok) return nullptr;
    files_.push_front(std::move(file));
    while (files_.size() > capacity_) files_.pop_back();
    return &files_.front();
}

const UwxFile* UwxFileCache::get(const std::filesystem::path& path, UwxStatus& status) {
    return find_fresh(path, false, status);
}

UwxStatus UwxFileCache::read(const std::filesystem::path& path, std::int32_t number,
                             UwxRecord& out) {
    UwxStatus status;
    const UwxFile* file = find_fresh(path, false, status);
    return file ? file->read(number, out) : status;
}

UwxStatus UwxFileCache::read_at(const std::filesystem::path& path, double latitude,
                                double longitude, double flight_level, UwxRecord& out) {
    UwxStatus status;
    const UwxFile* file = find_fresh(path, false, status);
    return file ? file->read_at(latitude, longitude, flight_level, out) : status;
}

UwxStatus UwxFileCache::write(const std::filesystem::path& path, std::int32_t number,
                              const UwxRecord& rec) {
    UwxStatus status;
    UwxFile* file = find_fresh(path, true, status);
    return file ? file->write(number, rec) : status;
}

void UwxFileCache::forget(const std::filesystem::path& path) {
    files_.remove_if([&](const UwxFile& f) { return f.path() == path; });
}

} // namespace shared::uwx
