/*
 * Maps the outcome of an operation to a fixed English text; the views point at string literals, so
 * they stay valid for the whole run.
 */
#include "shared/uwx/uwx_status.h"

namespace shared::uwx {

std::string_view status_text(UwxStatus status) {
    switch (status) {
    case UwxStatus::ok:
        return "OK";
    case UwxStatus::not_found:
        return "Upper wind file not found";
    case UwxStatus::cannot_open:
        return "Upper wind file cannot be opened";
    case UwxStatus::empty_file:
        return "Upper wind file is empty";
    case UwxStatus::bad_grid_step:
        return "Upper wind file has an invalid grid step";
    case UwxStatus::too_short:
        return "Upper wind file is shorter than its grid";
    case UwxStatus::too_long:
        return "Upper wind file is longer than its grid";
    case UwxStatus::bad_record_number:
        return "Upper wind record number outside the grid";
    case UwxStatus::outside_grid:
        return "Position outside the upper wind grid";
    case UwxStatus::read_failed:
        return "Upper wind file cannot be read";
    case UwxStatus::write_failed:
        return "Upper wind file cannot be written";
    }
    // Reached by a value outside the enumerators, such as a cast integer. With no default in the
    // switch, compilers can warn about an enumerator added without a text.
    return "Upper wind file error";
}

} // namespace shared::uwx
