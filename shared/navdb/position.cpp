/*
 * Converts the position block between text, whole units and degrees. The three fields lie end to
 * end: latitude in characters 1-8, longitude in 9-17 and variation in 18-22. Reading goes through
 * whole units first, and degrees are divided out of them, so the units stay exact for comparing
 * and writing back.
 */
#include "shared/navdb/position.h"

#include "shared/navdb/field.h"
#include "shared/navdb/number.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace shared::navdb {
namespace {

constexpr Field Lat{1, 8};
constexpr Field Lon{9, 9};
constexpr Field Var{18, 5};

std::int32_t read_units(std::string_view block, Field f) {
    return static_cast<std::int32_t>(read_whole(get(block, f)));
}

// Writes a sign character and `digits` digits; `widest` must have no more digits than that, or the
// block would grow. With 4 digits, -75 gives "-0075" and 75 gives "00075". Zero takes "0" as its
// sign.
void write_signed(std::string& out, std::int32_t v, int digits, std::int32_t widest) {
    const bool negative = v < 0;
    std::int64_t mag = std::min<std::int64_t>(std::llabs(v), widest);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%c%0*lld", negative && mag != 0 ? '-' : '0', digits,
                  static_cast<long long>(mag));
    out += buf;
}

std::int32_t round_units(double v, double scale) {
    return static_cast<std::int32_t>(std::lround(v * scale));
}

} // namespace

PositionUnits read_position_units(std::string_view block) {
    return {read_units(block, Lat), read_units(block, Lon), read_units(block, Var)};
}

Position read_position(std::string_view block) {
    const auto u = read_position_units(block);
    return {u.lat / 100000.0, u.lon / 100000.0, u.var / 10.0};
}

// The length is checked first, so the field cuts stay inside the text. Digits alone could still
// say 99 degrees, hence the range test in units: 9000000 is 90 degrees. The variation has no such
// limit.
bool position_readable(std::string_view block) {
    if (block.size() != 22) return false;
    for (const Field f : {Lat, Lon, Var}) {
        const std::string_view text = block.substr(f.first - 1, f.width);
        if (text[0] != '0' && text[0] != '+' && text[0] != '-') return false;
        for (char c : text.substr(1))
            if (c < '0' || c > '9') return false;
    }
    const PositionUnits u = read_position_units(block);
    return std::llabs(u.lat) <= 9000000 && std::llabs(u.lon) <= 18000000;
}

std::string format_position(const PositionUnits& p) {
    std::string out;
    out.reserve(22);
    write_signed(out, p.lat, 7, 9999999);
    write_signed(out, p.lon, 8, 99999999);
    write_signed(out, p.var, 4, 9999);
    return out;
}

PositionUnits to_units(double lat, double lon, double var) {
    return {round_units(lat, 100000.0), round_units(lon, 100000.0), round_units(var, 10.0)};
}

} // namespace shared::navdb
