#include "shared/container/staged_files.h"

#include <sys/stat.h>
#include <unistd.h>

namespace shared::container {

bool StagedFiles::finish() {
    if (!file_) return ok_;
    if (std::fclose(file_) != 0) ok_ = false;
    file_ = nullptr;
    return ok_;
}

bool StagedFiles::start(const platform::fs::Path& target) {
    if (!finish()) return false;
    const platform::fs::Path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return ok_ = false;
    file_ = ::fdopen(fd, "wb");
    if (!file_) {
        ::close(fd);
        ::unlink(temp.c_str());
        return ok_ = false;
    }
    staged_.push_back({target, std::move(temp)});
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
        failed = staged_.empty() ? std::string() : staged_.back().target.string();
        drop_all();
        return false;
    }
    for (std::size_t i = 0; i < staged_.size(); ++i) {
        const Staged& s = staged_[i];
        struct stat st {};
        // An imported file is data: it is never made one that may be run.
        const mode_t mode = ::stat(s.target.c_str(), &st) == 0 ? (st.st_mode & 0666) : 0644;
        if (::chmod(s.temp.c_str(), mode) != 0 ||
            std::rename(s.temp.c_str(), s.target.c_str()) != 0) {
            failed = s.target.string();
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
    for (const Staged& s : staged_) ::unlink(s.temp.c_str());
    staged_.clear();
    ok_ = true;
}

} // namespace shared::container
