/*
 * Builds a complete grid file in memory, asking the field for one record per grid point, and hands
 * it to the file layer in a single atomic write; create_db is the same with a constant field.
 */
#include "shared/uwx/uwx_create.h"

#include <string>

#include "platform/fs/files.h"

namespace shared::uwx {

UwxStatus write_grid(const platform::fs::Place& path, int grid_step, const WindField& field) {
    const auto grid = UwxGrid::make(grid_step);
    if (!grid) return UwxStatus::bad_grid_step;

    std::string data(static_cast<std::size_t>(grid->byte_size()), '\0');
    std::size_t at = 0;
    // The nesting is the file's record order, as UwxGrid::record_number counts it: columns run
    // fastest, then rows, then levels.
    for (int level = 0; level < kLevelCount; ++level) {
        for (int row = 0; row < grid->rows(); ++row) {
            for (int column = 0; column < grid->columns(); ++column) {
                const GridPoint p{level, row, column};
                UwxRecord rec =
                    field ? field(p, grid->latitude_of_row(row), grid->longitude_of_column(column))
                          : UwxRecord{};
                // Overrides whatever the field returned. UwxFile::open takes the step of the whole
                // file from record 1.
                rec.grid_step = static_cast<std::int16_t>(grid_step);
                const auto bytes = to_bytes(rec);
                for (unsigned char b : bytes) data[at++] = static_cast<char>(b);
            }
        }
    }

    return path.write_atomic(data) ? UwxStatus::ok : UwxStatus::write_failed;
}

UwxStatus create_db(const platform::fs::Place& path, int grid_step) {
    return write_grid(path, grid_step, [](const GridPoint&, int, int) {
        return UwxRecord{0, 360, 0, 0};
    });
}

} // namespace shared::uwx
