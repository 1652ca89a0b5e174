// Outcome of an upper-wind grid file operation, with a clear text for the caller's message.
#pragma once

#include <string_view>

namespace shared::uwx {

enum class UwxStatus {
    ok,
    not_found,         // no such file
    cannot_open,       // exists but cannot be opened
    empty_file,        // shorter than one record: no grid step to read
    bad_grid_step,     // record 1 holds a step of 0, a negative one or one that is no divisor of 90
    too_short,         // fewer bytes than the grid's records need
    too_long,          // more bytes than the grid's records: bytes inserted or a text-mode copy
    bad_record_number, // outside 1 .. the grid's record count
    outside_grid,      // a position or level that lies on no grid point
    read_failed,
    write_failed,
};

std::string_view status_text(UwxStatus status);

} // namespace shared::uwx
