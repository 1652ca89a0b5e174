// The positions the route map reads from its records: a position block (latitude and
// longitude in 1/100000 degree) and the ICAO code of an airport record or point.
#pragma once

#include <string_view>

#include "shared/navdb/field.h"
#include "shared/text/columns.h"

namespace routebuilder {

constexpr shared::navdb::Field kBlockLat{1, 8}, kBlockLon{9, 9};
constexpr shared::navdb::Field kAirportIcao{1, 4};
// The ident of an airport's waypoint key, its ICAO code (columns 77-80 of the key block).
constexpr shared::navdb::Field kAirportKeyIcao{77, 4};

// The degrees of field `f` of a record.
inline double Field_Degrees(std::string_view text, shared::navdb::Field f) {
    return shared::Cols_Val(text, f.first, f.last()) / 100000;
}

} // namespace routebuilder
