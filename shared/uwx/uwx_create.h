// Writing whole upper-wind grid files: a new manual database, or a grid filled from a field.
#pragma once

#include <filesystem>
#include <functional>

#include "platform/fs/door.h"
#include "shared/uwx/uwx_grid.h"
#include "shared/uwx/uwx_record.h"
#include "shared/uwx/uwx_status.h"

namespace shared::uwx {

// The wind and temperature of one grid point; latitude and longitude in whole degrees, north
// and east positive. The writer puts the grid step into each record itself.
using WindField = std::function<UwxRecord(const GridPoint& point, int latitude, int longitude)>;

// Writes every record of a grid of `grid_step` in record-number order. The file is written
// beside its final name and renamed over it, so an existing file is replaced whole or not at all.
UwxStatus write_grid(const platform::fs::Place& path, int grid_step, const WindField& field);

// The content of the editor's CreateDB: every record (g, 360, 0, 0).
UwxStatus create_db(const platform::fs::Place& path, int grid_step);

} // namespace shared::uwx
