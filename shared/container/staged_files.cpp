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
    for (std::size_t i = 0; i < staged_.size(); ++i) {
        const Staged& s = staged_[i];
        // An imported file is data: it is never made one that may be run.
        if (!platform::fs::put_temporary_in_place(s.target, s.temp)) {
            failed = s.target.native().string();
            staged_.erase(staged_.begin(), staged_.begin() + static_cast<std::ptrdiff_t>(i));
            drop_all();
            return false;
        }
    }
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
