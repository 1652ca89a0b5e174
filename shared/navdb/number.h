// Number reading of record fields: the leading-number parse of the suite.
#pragma once

#include <cstdint>
#include <string_view>

namespace shared::navdb {

// Whole part of the leading number of a field ("-00" reads 0, "  12X" 12, "" 0).
std::int64_t read_whole(std::string_view text);

} // namespace shared::navdb
