#include "plotter/overlay/user_text_cache.h"

#include <sys/stat.h>

#include <chrono>
#include <istream>
#include <optional>
#include <string>

#include "platform/fs/input_file.h"
#include "plotter/overlay/line_chunks.h"

namespace plotter {

namespace {

// A file written this close before it was read may still change within the same timestamp
// (coarse file-system clocks tick in milliseconds, some in seconds): it is read again.
constexpr std::int64_t UnsettledNs = 2'000'000'000;

std::int64_t Nanoseconds(const timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

std::optional<UserTextCache::Stamp> StampOf(const platform::fs::Path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return std::nullopt;
    UserTextCache::Stamp s;
    s.device = static_cast<std::uint64_t>(st.st_dev);
    s.inode = static_cast<std::uint64_t>(st.st_ino);
    s.size = static_cast<std::int64_t>(st.st_size);
    s.modified_ns = Nanoseconds(st.st_mtim);
    s.changed_ns = Nanoseconds(st.st_ctim);
    return s;
}

std::int64_t NowNs() {
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return Nanoseconds(t);
}

} // namespace

const std::vector<UserCommand>* UserTextCache::Commands(const platform::fs::Path& file) {
    // Taken before the reading: a change made while it reads shows at the next call.
    const std::optional<Stamp> stamp = StampOf(file);
    if (settled_ && stamp && *stamp == stamp_ && file == file_)
        return opened_ ? &commands_ : nullptr;
    ++reads_;
    file_ = file;
    commands_.clear();
    // Only a regular file: a pipe would hold the paint, a device might never end.
    // Far beyond any hand-made overlay: a larger file is refused, and said once per version.
    platform::fs::InputFile in(file, TooLargeBytes);
    opened_ = in.is_open();
    // A file that is not there is looked for again at every call.
    settled_ = false;
    if (!opened_) {
        if (in.result() == platform::fs::ReadResult::too_large && stamp && stamp != too_large_) {
            too_large_ = stamp;
            too_large_untold_ = true;
        }
        return nullptr;
    }
    if (stamp) {
        stamp_ = *stamp;
        settled_ = stamp_.modified_ns < NowNs() - UnsettledNs;
    }
    std::string line;
    while (ReadLineChunk(in, line)) {
        UserCommand c = ParseUserCommand(line);
        if (c.keyword != UserKeyword::None) commands_.push_back(std::move(c));
    }
    commands_.shrink_to_fit();
    return &commands_;
}

bool UserTextCache::TakeTooLarge() {
    const bool untold = too_large_untold_;
    too_large_untold_ = false;
    return untold;
}

} // namespace plotter
