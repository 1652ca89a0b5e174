/*
 * Passes a line to the platform's navigation-data transform, changing the caller's string.
 */
#include "platform/request/transforms.h"
#include "shared/navdb/record_file.h"

namespace shared::navdb {

void transform_line(std::string& line) {
    platform::request::navdata_transform_in_place(line);
}

} // namespace shared::navdb
