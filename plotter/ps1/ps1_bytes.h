// The PS1 data files' little fields: little-endian integers and the coordinate built from whole
// degrees and tenths of minutes (signed ddmm.m, both parts carrying the hemisphere's sign).
#pragma once

#include <cstdint>

#include "plotter/geo/position.h"

namespace plotter::ps1 {

inline std::int16_t Signed16(const unsigned char* p) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | p[1] << 8));
}
inline std::uint16_t Unsigned16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
inline double Ps1Coordinate(int degrees, int tenths) {
    return degrees * 100 + tenths * 0.1;
}

// A latitude of a signed 8-bit degree byte and a longitude of a 16-bit degree field, each with
// its 16-bit tenths; out-of-range values become the invalid position.
inline Position Ps1Position(const unsigned char* lat_bytes, const unsigned char* lon_bytes) {
    Position p;
    SetPosition(p, Ps1Coordinate(static_cast<std::int8_t>(lat_bytes[0]), Signed16(lat_bytes + 1)),
                Ps1Coordinate(Signed16(lon_bytes), Signed16(lon_bytes + 2)));
    return p;
}

} // namespace plotter::ps1
