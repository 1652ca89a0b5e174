// The 22-character position block of a waypoint line (columns 50-71).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace shared::navdb {

// Exact units of the block: 1/100000 degree for latitude and longitude (north and east
// positive), 1/10 degree for the magnetic variation (west positive).
struct PositionUnits {
    std::int32_t lat = 0;
    std::int32_t lon = 0;
    std::int32_t var = 0;
    friend bool operator==(const PositionUnits&, const PositionUnits&) = default;
};

struct Position {
    double lat = 0; // degrees, north positive
    double lon = 0; // degrees, east positive
    double var = 0; // degrees, west positive
};

// Reads a block (shorter text reads as blanks; a field without a number reads as 0).
PositionUnits read_position_units(std::string_view block);
Position read_position(std::string_view block);

// True when the block reads as its layout says: 22 characters, each field a sign ("0", "+" or
// "-") and digits, the latitude within 90 and the longitude within 180 degrees.
bool position_readable(std::string_view block);

// Writes the 22-character block. Values beyond the field widths are clamped to the widest
// value the field holds.
std::string format_position(const PositionUnits& p);

// Degrees to block units, rounding halves away from zero (sources carry more digits).
PositionUnits to_units(double lat, double lon, double var);

} // namespace shared::navdb
