#include "shared/container/staged_files.h"

#include <fcntl.h>
#include <sys/stat.h>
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
    std::string leaf, temp;
    const int dir = target.open_parent(leaf);
    const int fd = dir < 0 ? -1 : platform::fs::make_temporary(dir, leaf, temp);
    if (dir >= 0) ::close(dir);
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
        // The folder again, the same way: a folder swapped for a link meanwhile is refused.
        std::string leaf;
        const int dir = s.target.open_parent(leaf);
        struct stat st {};
        // An imported file is data: it is never made one that may be run.
        const mode_t mode = dir >= 0 &&
                                    ::fstatat(dir, leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                                    S_ISREG(st.st_mode)
                                ? (st.st_mode & 0666)
                                : 0644;
        const bool ok = dir >= 0 && ::fchmodat(dir, s.temp.c_str(), mode, 0) == 0 &&
                        ::renameat(dir, s.temp.c_str(), dir, leaf.c_str()) == 0;
        if (dir >= 0) ::close(dir);
        if (!ok) {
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
    for (const Staged& s : staged_) {
        std::string leaf;
        const int dir = s.target.open_parent(leaf);
        if (dir < 0) continue;
        ::unlinkat(dir, s.temp.c_str(), 0);
        ::close(dir);
    }
    staged_.clear();
    ok_ = true;
}

} // namespace shared::container
