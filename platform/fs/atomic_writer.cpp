#include "platform/fs/atomic_writer.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/fs/stale_temporaries.h"

namespace platform::fs {

AtomicWriter::~AtomicWriter() {
    abandon();
}

bool AtomicWriter::open(const Path& target) {
    abandon();
    if (target.empty()) return false;
    target_ = target;
    const Path folder = target.has_parent_path() ? target.parent_path() : Path(".");
    remove_stale_temporaries(folder);
    temp_ = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp_.data());
    if (fd < 0) {
        temp_.clear();
        return false;
    }
    file_ = ::fdopen(fd, "wb");
    if (file_ == nullptr) {
        ::close(fd);
        ::unlink(temp_.c_str());
        temp_.clear();
        return false;
    }
    ok_ = true;
    return true;
}

bool AtomicWriter::write(std::string_view data) {
    if (!file_ || !ok_) return false;
    if (!data.empty() && std::fwrite(data.data(), 1, data.size(), file_) != data.size())
        ok_ = false;
    return ok_;
}

bool AtomicWriter::append_file(const Path& source) {
    if (!file_ || !ok_) return false;
    std::FILE* in = std::fopen(source.c_str(), "rb");
    if (!in) return false;
    std::string buf(1 << 16, '\0');
    bool ok = true;
    std::size_t n = 0;
    while (ok && (n = std::fread(buf.data(), 1, buf.size(), in)) > 0)
        ok = write(std::string_view(buf.data(), n));
    if (std::ferror(in)) ok = false;
    std::fclose(in);
    return ok;
}

bool AtomicWriter::flush() {
    if (!file_ || !ok_) return false;
    if (std::fflush(file_) != 0 || ::fsync(::fileno(file_)) != 0) ok_ = false;
    return ok_;
}

bool AtomicWriter::commit() {
    if (!file_) return false;
    bool ok = ok_ && std::fflush(file_) == 0;
    struct stat st {};
    const mode_t mode = ::stat(target_.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
    if (ok && ::fchmod(::fileno(file_), mode) != 0) ok = false;
    if (std::fclose(file_) != 0) ok = false;
    file_ = nullptr;
    if (ok && std::rename(temp_.c_str(), target_.c_str()) != 0) ok = false;
    if (!ok) ::unlink(temp_.c_str());
    temp_.clear();
    return ok;
}

void AtomicWriter::abandon() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
    ok_ = false;
}

} // namespace platform::fs
