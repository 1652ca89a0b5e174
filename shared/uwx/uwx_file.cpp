/*
 * Reads and writes fixed-size records at offsets computed from their number, through a descriptor
 * the object owns alone. open accepts a file only when its size is exactly that of the grid named
 * in its first record, so the later calls need to check just the record number or byte span. The
 * stamp is taken from the descriptor at open and again after each write; UwxFileCache compares it
 * with stamp_of to notice changes made by others.
 */
#include "shared/uwx/uwx_file.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace shared::uwx {

namespace {

FileStamp stamp_from(const struct stat& st) {
    // Seconds and nanoseconds are joined into one count, so two changes within the same second
    // still differ where the file system records the fraction.
    return FileStamp{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                     static_cast<std::int64_t>(st.st_size),
                     static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 +
                         st.st_mtim.tv_nsec};
}

// Reads exactly `size` bytes at `offset`; false on a short read or an error.
bool read_exact(int fd, unsigned char* buf, std::size_t size, off_t offset) {
    // pread may deliver less than asked for, so the loop goes on from where it stopped; an
    // interrupted call is repeated. A return of 0 is the end of the file and counts as failure.
    // The descriptor's own position is neither used nor moved.
    while (size > 0) {
        const ssize_t n = ::pread(fd, buf, size, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        buf += n;
        size -= static_cast<std::size_t>(n);
        offset += n;
    }
    return true;
}

bool write_exact(int fd, const unsigned char* buf, std::size_t size, off_t offset) {
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, buf, size, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        buf += n;
        size -= static_cast<std::size_t>(n);
        offset += n;
    }
    return true;
}

off_t offset_of(std::int32_t number) {
    // Record 1 lies at offset 0. Widening before the multiplication keeps the product out of
    // 32-bit arithmetic. Callers check the number first.
    return static_cast<off_t>(number - 1) * static_cast<off_t>(kRecordBytes);
}

} // namespace

std::optional<FileStamp> stamp_of(const std::filesystem::path& path) {
    struct stat st {};
    // Any failure of stat gives an empty result, not just a missing file.
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return stamp_from(st);
}

bool settled(const FileStamp& stamp) {
    constexpr std::int64_t kUnsettledNs = 2'000'000'000;
    const std::int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    // A stamp from the future, as after the clock was set back, counts as unsettled until the
    // clock has passed it by two seconds.
    return stamp.modified_ns + kUnsettledNs <= now;
}

UwxFile::~UwxFile() {
    close();
}

UwxFile::UwxFile(UwxFile&& other) noexcept
    : fd_(other.fd_), writable_(other.writable_), path_(std::move(other.path_)),
      stamp_(other.stamp_), grid_(other.grid_) {
    // Without this the destructor of the moved-from object would close the descriptor that now
    // belongs to the new one.
    other.fd_ = -1;
    other.grid_.reset();
}

UwxFile& UwxFile::operator=(UwxFile&& other) noexcept {
    if (this != &other) {
        // Releases the descriptor held so far, which the next line would otherwise overwrite and
        // leak.
        close();
        fd_ = other.fd_;
        writable_ = other.writable_;
        path_ = std::move(other.path_);
        stamp_ = other.stamp_;
        grid_ = other.grid_;
        other.fd_ = -1;
        other.grid_.reset();
    }
    return *this;
}

// May be called repeatedly. The path and stamp keep their last values; only the descriptor, the
// write flag and the grid are reset.
void UwxFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    writable_ = false;
    grid_.reset();
}

UwxStatus UwxFile::open(const platform::fs::Place& place, Mode mode) {
    close();
    const std::filesystem::path path = place.native();
    const int fd = place.open(mode == Mode::read_write ? O_RDWR : O_RDONLY);
    if (fd < 0) return errno == ENOENT ? UwxStatus::not_found : UwxStatus::cannot_open;

    struct stat st {};
    // Asks the descriptor and not the path: size and stamp then belong to the file actually
    // opened, even if another one has taken its name since.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return UwxStatus::cannot_open;
    }
    if (st.st_size < static_cast<off_t>(kRecordBytes)) {
        ::close(fd);
        return UwxStatus::empty_file;
    }
    unsigned char first[kRecordBytes];
    if (!read_exact(fd, first, kRecordBytes, 0)) {
        ::close(fd);
        return UwxStatus::read_failed;
    }
    // The step is the only thing believed from the content; make refuses values that don't divide
    // 90, so no size is computed from them.
    const auto grid = UwxGrid::make(from_bytes(first).grid_step);
    if (!grid) {
        ::close(fd);
        return UwxStatus::bad_grid_step;
    }
    // The grid fixes the size exactly: a longer file has bytes where none belong, and every
    // record after them would be read shifted.
    if (st.st_size != grid->byte_size()) {
        ::close(fd);
        return st.st_size < grid->byte_size() ? UwxStatus::too_short : UwxStatus::too_long;
    }
    // Members are set only after every check has passed, so each early return above closes the
    // local descriptor and leaves the object closed.
    fd_ = fd;
    writable_ = mode == Mode::read_write;
    path_ = path;
    stamp_ = stamp_from(st);
    grid_ = grid;
    return UwxStatus::ok;
}

UwxStatus UwxFile::read(std::int32_t number, UwxRecord& out) const {
    if (!is_open()) return UwxStatus::read_failed;
    if (number < 1 || number > grid_->record_count()) return UwxStatus::bad_record_number;
    unsigned char buf[kRecordBytes];
    if (!read_exact(fd_, buf, kRecordBytes, offset_of(number))) return UwxStatus::read_failed;
    out = from_bytes(buf);
    return UwxStatus::ok;
}

UwxStatus UwxFile::read_range(std::int32_t first, std::int32_t count,
                              std::vector<UwxRecord>& out) const {
    out.clear();
    if (!is_open()) return UwxStatus::read_failed;
    // Compares `count` with what remains instead of adding it to `first`, which could overflow:
    // with 100 records and first = 99, at most 2 are allowed. A count of 0 is accepted and gives
    // an empty result.
    if (first < 1 || count < 0 || first > grid_->record_count() ||
        count > grid_->record_count() - first + 1) {
        return UwxStatus::bad_record_number;
    }
    std::vector<unsigned char> buf(static_cast<std::size_t>(count) * kRecordBytes);
    if (!read_exact(fd_, buf.data(), buf.size(), offset_of(first))) return UwxStatus::read_failed;
    out.reserve(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < buf.size(); i += kRecordBytes) out.push_back(from_bytes(&buf[i]));
    return UwxStatus::ok;
}

UwxStatus UwxFile::read_all(Grid_Bytes& out) const {
    out.clear();
    if (!is_open()) return UwxStatus::read_failed;
    out.resize(static_cast<std::size_t>(grid_->byte_size()));
    // On failure `out` is emptied, so a partly filled buffer can't be taken for a grid.
    if (!read_exact(fd_, out.data(), out.size(), 0)) {
        out.clear();
        return UwxStatus::read_failed;
    }
    return UwxStatus::ok;
}

UwxStatus UwxFile::read_bytes(std::int64_t offset, std::size_t size, unsigned char* out) const {
    if (!is_open()) return UwxStatus::read_failed;
    // The sign is tested first, because a negative offset would turn into a huge value in the
    // unsigned sum.
    if (offset < 0 || static_cast<std::uint64_t>(offset) + size >
                          static_cast<std::uint64_t>(grid_->byte_size())) {
        return UwxStatus::bad_record_number;
    }
    if (!read_exact(fd_, out, size, static_cast<off_t>(offset))) return UwxStatus::read_failed;
    return UwxStatus::ok;
}

UwxStatus UwxFile::read_at(double latitude, double longitude, double flight_level,
                           UwxRecord& out) const {
    if (!is_open()) return UwxStatus::read_failed;
    const auto number = grid_->record_at(latitude, longitude, flight_level);
    if (!number) return UwxStatus::outside_grid;
    return read(*number, out);
}

UwxStatus UwxFile::write(std::int32_t number, const UwxRecord& rec) {
    // A file opened read-only is refused here, before any system call.
    if (!is_open() || !writable_) return UwxStatus::write_failed;
    if (number < 1 || number > grid_->record_count()) return UwxStatus::bad_record_number;
    const auto bytes = to_bytes(rec);
    if (!write_exact(fd_, bytes.data(), bytes.size(), offset_of(number))) {
        return UwxStatus::write_failed;
    }
    struct stat st {};
    // Takes over the new modification time, so that the cache doesn't mistake this object's own
    // write for a change from outside and reopen the file. If fstat fails, the write still counts
    // as done and the old stamp stays.
    if (::fstat(fd_, &st) == 0) stamp_ = stamp_from(st);
    return UwxStatus::ok;
}

} // namespace shared::uwx
