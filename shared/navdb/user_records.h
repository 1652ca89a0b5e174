// The blank records from which the user-data editor builds its own records, and the
// descriptor of a user direct segment.
#pragma once

#include "shared/navdb/records.h"

#include <string_view>

namespace shared::navdb {

// 160 blanks with "W" at 4, "E" at 75, "U F" at 82-84 and "W" at 94.
NavRecord user_waypoint_template();
// 190 blanks with "DCT" at 1-3, "DCT  /" at 21-26, "E" at 75, " DE C" at 82-86, "WR" at 94-95.
AirwayRecord user_segment_template();
// 160 blanks with "A" at 75 and 95.
AirportRecord user_airport_template();

// "DCT /" at 1-5, the first point's area at 7-9, ":" at 13, the first point's ident at 15-19,
// "-" at 20 and the last point's ident at 21-25; 25 characters.
std::string user_segment_descriptor(std::string_view first_area, std::string_view first_ident,
                                    std::string_view last_ident);

} // namespace shared::navdb
