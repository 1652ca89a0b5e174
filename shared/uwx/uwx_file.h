// An open upper-wind grid file, read and written by record number.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/fs/door.h"
#include "shared/uwx/uwx_grid.h"
#include "shared/uwx/uwx_record.h"
#include "shared/uwx/uwx_status.h"

namespace shared::uwx {

// Identity of a file on disk at the time it was opened: a replaced or rewritten file differs.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified_ns = 0;

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file now; empty when it does not exist.
std::optional<FileStamp> stamp_of(const std::filesystem::path& path);

// True when the stamp's time lies more than two seconds back: a file or folder changed after
// that gets another time. A newer one may still change within the same tick of the clock the
// file system stamps with (coarse on many kernels and file systems), so an equal stamp proves
// nothing.
bool settled(const FileStamp& stamp);

// Bytes that a resize leaves as they are instead of setting to zero: a whole grid (megabytes)
// is read over them at once.
template <class T> struct Unset_Allocator : std::allocator<T> {
    template <class U> struct rebind { using other = Unset_Allocator<U>; };
    Unset_Allocator() = default;
    template <class U> Unset_Allocator(const Unset_Allocator<U>&) noexcept {}
    template <class U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
    template <class U, class... A> void construct(U* p, A&&... a) {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
};
using Grid_Bytes = std::vector<unsigned char, Unset_Allocator<unsigned char>>;

class UwxFile {
public:
    enum class Mode { read_only, read_write };

    UwxFile() = default;
    ~UwxFile();
    UwxFile(UwxFile&& other) noexcept;
    UwxFile& operator=(UwxFile&& other) noexcept;
    UwxFile(const UwxFile&) = delete;
    UwxFile& operator=(const UwxFile&) = delete;

    // Opens the file, takes the grid step from record 1 and checks that the file holds every
    // record of that grid. On failure the object stays closed.
    // Opened beneath its root: a link that leads out of it is never written through.
    UwxStatus open(const platform::fs::Place& place, Mode mode = Mode::read_only);
    // Beneath the installation the file lies in, else its own folder (Place::of_path).
    UwxStatus open(const std::filesystem::path& path, Mode mode = Mode::read_only) {
        return open(platform::fs::Place::of_path(path), mode);
    }
    void close();

    bool is_open() const { return fd_ >= 0; }
    bool writable() const { return writable_; }
    const std::filesystem::path& path() const { return path_; }
    const FileStamp& stamp() const { return stamp_; }
    // Valid while open.
    const UwxGrid& grid() const { return *grid_; }

    // Record 1 .. grid().record_count().
    UwxStatus read(std::int32_t number, UwxRecord& out) const;
    // `count` records from record `first` into `out` (replaced), in one read.
    UwxStatus read_range(std::int32_t first, std::int32_t count, std::vector<UwxRecord>& out) const;
    // The bytes of every record of the grid (grid().byte_size()), in one read.
    UwxStatus read_all(Grid_Bytes& out) const;
    // `size` bytes from byte `offset` into `out`, in one read; the span must lie within the
    // grid's bytes.
    UwxStatus read_bytes(std::int64_t offset, std::size_t size, unsigned char* out) const;
    // The nearest grid point of a position and flight level.
    UwxStatus read_at(double latitude, double longitude, double flight_level, UwxRecord& out) const;

    // Writes one record as given (the caller puts the grid step into it).
    UwxStatus write(std::int32_t number, const UwxRecord& rec);

private:
    int fd_ = -1;
    bool writable_ = false;
    std::filesystem::path path_;
    FileStamp stamp_;
    std::optional<UwxGrid> grid_;
};

} // namespace shared::uwx
