#include "shared/container/staged_files.h"

#include <unistd.h>

namespace shared::container {

bool StagedFiles::finish() {
    if (!file_) return ok_;
    if (std::fclose(file_) != 0) ok_ = false;
    file_ = nullptr;
    return ok_;
}

bool StagedFiles::start(const platform::fs::Place& target) {
    if (!finish()) return false;
    std::string temp;
    const int fd = platform::fs::make_temporary_beside(target, temp);
    if (fd < 0) return ok_ = false;
    file_ = ::fdopen(fd, "wb");
    staged_.push_back({target, std::move(temp)});
    if (!file_) {
        ::close(fd);
        return ok_ = false;
    }
    return true;
}

bool StagedFiles::write(std::string_view data) {
    if (!file_ || !ok_) return false;
    if (!data.empty() && std::fwrite(data.data(), 1, data.size(), file_) != data.size())
        ok_ = false;
    return ok_;
}

bool StagedFiles::put_all_in_place(std::string& failed) {
    if (!finish()) {
        failed = staged_.empty() ? std::string() : staged_.back().target.native().string();
        drop_all();
        return false;
    }
    // Every target is judged before the first is replaced: most failures change nothing.
    for (const Staged& s : staged_) {
        if (!platform::fs::can_put_in_place(s.target)) {
            failed = s.target.native().string();
            drop_all();
            return false;
        }
    }
    std::vector<std::string> kept; // what each file put in place replaced, kept aside
    for (std::size_t i = 0; i < staged_.size(); ++i) {
        const Staged& s = staged_[i];
        std::string aside;
        // An imported file is data: it is never made one that may be run.
        if (!platform::fs::put_temporary_in_place(s.target, s.temp, aside)) {
            failed = s.target.native().string();
            // What was put in place goes back as it was, the last first (a target named twice
            // gets its first entry back, then what it was before).
            for (std::size_t j = i; j-- > 0;)
                platform::fs::take_back_from_place(staged_[j].target, kept[j]);
            staged_.erase(staged_.begin(), staged_.begin() + static_cast<std::ptrdiff_t>(i));
            drop_all();
            return false;
        }
        kept.push_back(std::move(aside));
    }
    for (std::size_t i = 0; i < staged_.size(); ++i)
        if (!kept[i].empty()) platform::fs::drop_temporary(staged_[i].target, kept[i]);
    staged_.clear();
    return true;
}

void StagedFiles::drop_all() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    for (const Staged& s : staged_) platform::fs::drop_temporary(s.target, s.temp);
    staged_.clear();
    ok_ = true;
}

} // namespace shared::container
