#include "shared/uwx/uwx_create.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace shared::uwx {

namespace {

bool write_all(int fd, const unsigned char* buf, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, buf, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        buf += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

UwxStatus write_grid(const std::filesystem::path& path, int grid_step, const WindField& field) {
    const auto grid = UwxGrid::make(grid_step);
    if (!grid) return UwxStatus::bad_grid_step;

    std::vector<unsigned char> data(static_cast<std::size_t>(grid->byte_size()));
    std::size_t at = 0;
    for (int level = 0; level < kLevelCount; ++level) {
        for (int row = 0; row < grid->rows(); ++row) {
            for (int column = 0; column < grid->columns(); ++column) {
                const GridPoint p{level, row, column};
                UwxRecord rec =
                    field ? field(p, grid->latitude_of_row(row), grid->longitude_of_column(column))
                          : UwxRecord{};
                rec.grid_step = static_cast<std::int16_t>(grid_step);
                const auto bytes = to_bytes(rec);
                for (unsigned char b : bytes) data[at++] = b;
            }
        }
    }

    std::filesystem::path temp = path;
    temp += ".tmp~";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return UwxStatus::write_failed;
    const bool written = write_all(fd, data.data(), data.size());
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return UwxStatus::write_failed;
    }
    return UwxStatus::ok;
}

UwxStatus create_db(const std::filesystem::path& path, int grid_step) {
    return write_grid(path, grid_step, [](const GridPoint&, int, int) {
        return UwxRecord{0, 360, 0, 0};
    });
}

} // namespace shared::uwx
