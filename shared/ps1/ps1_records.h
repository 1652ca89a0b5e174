// The records of the PS1.3 route files: the 22-byte record of a route file (".ROU", record 1 the
// route header, then one leg record per waypoint; PS1's procedure files hold the same leg
// records) and the 15-byte airway record of its companion (".VIA"). Integers are stored least
// significant byte first, two's complement; records have no padding and no separators.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace shared::ps1 {

inline constexpr std::size_t kRouteRecordBytes = 22;
inline constexpr std::size_t kViaRecordBytes = 15;

using RouteRecordBytes = std::array<unsigned char, kRouteRecordBytes>;
using ViaRecordBytes = std::array<unsigned char, kViaRecordBytes>;

// A leg: one waypoint of a route (records 2, 3, ... of a route file) or one leg of a procedure.
struct LegRecord {
    std::int8_t lat_degrees = 0;  // byte 0: whole degrees, south negative
    std::int16_t lat_tenths = 0;  // 1-2: minutes in tenths, negative in the south
    std::int16_t lon_degrees = 0; // 3-4: whole degrees, west negative
    std::int16_t lon_tenths = 0;  // 5-6: minutes in tenths, negative in the west
    std::array<char, 7> ident{};  // 7-13: lower case, padded with "_"
    std::int16_t altitude = 0;    // 14-15: tens of feet; a negative n is flight level -n / 10
    std::int16_t speed = 0;       // 16-17: knots up to 400, above that Mach x 1000
    char constraint = 0;          // 18: altitude constraint letter
    std::uint8_t leg_type = 0;    // 19: leg type code
    std::int16_t heading = 0;     // 20-21: heading or course, whole degrees

    bool operator==(const LegRecord&) const = default;
};

// Record 1 of a route file: the same field positions, other meanings.
struct RouteHeader {
    std::uint8_t departure_1 = 0;         // byte 0: code of the departure's first letter
    std::int16_t departure_2 = 0;         // 1-2: code of its second letter (high byte 0)
    std::int16_t departure_3 = 0;         // 3-4: third letter
    std::int16_t departure_4 = 0;         // 5-6: fourth letter
    std::array<char, 7> destination{};    // 7-13: destination code, padded with "_"
    std::int16_t transition_altitude = 0; // 14-15: tens of feet
    std::int16_t speed = 0;               // 16-17
    char constraint = 0;                  // 18
    std::uint8_t leg_type = 0;            // 19
    std::int16_t cruise = 0;              // 20-21: cruise flight level x 10

    bool operator==(const RouteHeader&) const = default;
};

// One airway segment of the route.
struct ViaRecord {
    std::int16_t last_record = 0;  // bytes 0-1: route-file record of the segment's last waypoint
    std::uint8_t name_length = 0;  // 2: characters of the airway name that count (1-7)
    std::array<char, 12> airway{}; // 3-14: name in 1-7, a waypoint ident in 8-12

    bool operator==(const ViaRecord&) const = default;
};

RouteRecordBytes to_bytes(const LegRecord& rec);
RouteRecordBytes to_bytes(const RouteHeader& rec);
ViaRecordBytes to_bytes(const ViaRecord& rec);

// From the first kRouteRecordBytes (kViaRecordBytes) bytes at `bytes`.
LegRecord leg_from_bytes(const unsigned char* bytes);
RouteHeader header_from_bytes(const unsigned char* bytes);
ViaRecord via_from_bytes(const unsigned char* bytes);

// Whole records in a file's bytes: a trailing part shorter than a record is never read.
std::size_t route_record_count(std::string_view file);
std::size_t via_record_count(std::string_view file);

// Record `recno` (1-based) of a file's bytes; empty when it is not a whole record of the file.
std::optional<RouteHeader> read_header(std::string_view file); // record 1
std::optional<LegRecord> read_leg(std::string_view file, std::size_t recno);
std::optional<ViaRecord> read_via(std::string_view file, std::size_t recno);

// Appends the record's bytes to a file being built whole.
void append(std::string& file, const LegRecord& rec);
void append(std::string& file, const RouteHeader& rec);
void append(std::string& file, const ViaRecord& rec);

// The characters of a text field as stored.
template <std::size_t N> std::string text_of(const std::array<char, N>& field) {
    return std::string(field.data(), N);
}

// A text field from a text: its first N characters, the rest filled with `fill`.
template <std::size_t N> std::array<char, N> field_of(std::string_view text, char fill = '_') {
    std::array<char, N> out;
    out.fill(fill);
    for (std::size_t i = 0; i < N && i < text.size(); ++i) out[i] = text[i];
    return out;
}

} // namespace shared::ps1
