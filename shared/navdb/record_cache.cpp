#include "shared/navdb/record_cache.h"

#include <chrono>

#include "platform/fs/files.h"

namespace shared::navdb {
namespace {

// A time stamp this close to the reading may still change within the same second.
constexpr std::int64_t kUnsettledSeconds = 2;

std::int64_t now_seconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

RecordFile Record_Cache::open(const std::filesystem::path& path, int length, bool encoded) {
    RecordFile file;
    const auto size = platform::fs::file_size(path);
    const auto modified = platform::fs::modified_time(path);
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
        if (it->path != path) continue;
        if (size && modified && it->settled && *size == it->size && *modified == it->modified) {
            kept_.splice(kept_.begin(), kept_, it);
            file.open(kept_.front().bytes, length, encoded);
            return file;
        }
        kept_.erase(it);
        break;
    }
    if (!size || !modified) return file;
    auto bytes = std::make_shared<std::string>();
    ++reads_;
    if (!platform::fs::read_file(path, *bytes)) return file;
    // Taken before the reading: a change made while it reads shows at the next use.
    kept_.push_front(
        Kept{path, *size, *modified, *modified + kUnsettledSeconds <= now_seconds(), bytes});
    while (kept_.size() > capacity_) kept_.pop_back();
    file.open(std::move(bytes), length, encoded);
    return file;
}

} // namespace shared::navdb
