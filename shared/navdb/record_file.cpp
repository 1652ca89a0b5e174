#include "shared/navdb/record_file.h"

#include "shared/enc/is_enc.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <utility>
#include <vector>

namespace shared::navdb {
namespace {

// Reads exactly n bytes at offset (retrying short reads); false on error or end of file.
bool read_at(int fd, char* buf, std::size_t n, off_t offset) {
    std::size_t got = 0;
    while (got < n) {
        const ssize_t r = ::pread(fd, buf + got, n - got, offset + static_cast<off_t>(got));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        got += static_cast<std::size_t>(r);
    }
    return true;
}

} // namespace

RecordFile::RecordFile(RecordFile&& o) noexcept
    : fd_(std::exchange(o.fd_, -1)), length_(o.length_), encoded_(o.encoded_),
      count_(std::exchange(o.count_, 0)) {}

RecordFile& RecordFile::operator=(RecordFile&& o) noexcept {
    if (this != &o) {
        close();
        fd_ = std::exchange(o.fd_, -1);
        length_ = o.length_;
        encoded_ = o.encoded_;
        count_ = std::exchange(o.count_, 0);
    }
    return *this;
}

RecordFile::~RecordFile() {
    close();
}

bool RecordFile::open(const std::filesystem::path& path, int length, bool encoded) {
    close();
    if (length <= 0) return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    length_ = length;
    encoded_ = encoded;
    count_ = static_cast<std::int64_t>(st.st_size) / length;
    return true;
}

void RecordFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    count_ = 0;
}

bool RecordFile::read(std::int64_t n, std::string& out) const {
    out.clear();
    if (fd_ < 0 || n < 1 || n > count_) return false;
    out.resize(static_cast<std::size_t>(length_));
    if (!read_at(fd_, out.data(), out.size(), static_cast<off_t>((n - 1) * length_))) {
        out.clear();
        return false;
    }
    if (encoded_) transform_line(out);
    return true;
}

void RecordFile::read_each(const std::vector<std::int64_t>& numbers,
                           const std::function<bool(std::size_t, std::string&)>& f) const {
    if (fd_ < 0) return;
    std::string rec;
    if (static_cast<std::int64_t>(numbers.size()) * 4 <= count_) {
        for (std::size_t i = 0; i < numbers.size(); ++i)
            if (!read(numbers[i], rec) || !f(i, rec)) return;
        return;
    }
    const auto size = static_cast<std::size_t>(count_ * length_);
    const std::unique_ptr<char[]> all(new char[size]); // filled by the read, not before
    if (!read_at(fd_, all.get(), size, 0)) return;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::int64_t n = numbers[i];
        if (n < 1 || n > count_) return;
        rec.assign(all.get() + (n - 1) * length_, static_cast<std::size_t>(length_));
        if (encoded_) transform_line(rec);
        if (!f(i, rec)) return;
    }
}

void RecordFile::scan(const std::function<bool(std::int64_t, std::string&)>& f,
                      std::int64_t first) const {
    if (fd_ < 0 || first < 1) return;
    const std::int64_t per_chunk = std::max<std::int64_t>(1, (1 << 20) / length_);
    std::vector<char> buf(static_cast<std::size_t>(per_chunk * length_));
    std::string rec;
    for (std::int64_t n = first; n <= count_;) {
        const std::int64_t k = std::min(per_chunk, count_ - n + 1);
        const auto bytes = static_cast<std::size_t>(k * length_);
        if (!read_at(fd_, buf.data(), bytes, static_cast<off_t>((n - 1) * length_))) return;
        for (std::int64_t i = 0; i < k; ++i, ++n) {
            rec.assign(buf.data() + i * length_, static_cast<std::size_t>(length_));
            if (encoded_) transform_line(rec);
            if (!f(n, rec)) return;
        }
    }
}

bool is_encoded_file(const std::filesystem::path& path) {
    std::string first_line;
    const auto state = shared::Is_ENC(path, first_line);
    return state && *state == shared::kEncoded;
}

} // namespace shared::navdb
