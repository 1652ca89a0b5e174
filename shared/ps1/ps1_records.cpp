/*
 * Turns route and airway records into their stored bytes and back. Legs and headers both pass
 * through Raw, so the 22-byte layout stands in one pair of functions, raw_bytes and raw_from; the
 * airway record is laid out directly. The read functions find a record with record_at and decode
 * it, and append encodes one onto the end of a string. Nothing here touches a file: callers supply
 * and keep the bytes.
 */
#include "shared/ps1/ps1_records.h"

#include <cstring>

namespace shared::ps1 {

namespace {

// Going through the unsigned type makes the mask and shift work on the two's complement bits: -2
// becomes 0xFFFE and is stored as FE FF.
void put16(unsigned char* at, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    at[0] = static_cast<unsigned char>(u & 0xFF);
    at[1] = static_cast<unsigned char>(u >> 8);
}

// The inverse of put16: FE FF gives 65534, which the last cast turns back into -2.
std::int16_t get16(const unsigned char* at) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(at[0] | (at[1] << 8)));
}

template <std::size_t N> void put_chars(unsigned char* at, const std::array<char, N>& field) {
    std::memcpy(at, field.data(), N);
}

template <std::size_t N> std::array<char, N> get_chars(const unsigned char* at) {
    std::array<char, N> out;
    std::memcpy(out.data(), at, N);
    return out;
}

// Header and leg share every position; only the meanings differ.
struct Raw {
    std::uint8_t a;
    std::int16_t b, c, d;
    std::array<char, 7> name;
    std::int16_t e, f;
    char g;
    std::uint8_t h;
    std::int16_t i;
};

// Each field goes to its own offset instead of the struct being copied whole, because the compiler
// may pad Raw after its single-byte members. These offsets must stay equal to those in raw_from.
RouteRecordBytes raw_bytes(const Raw& r) {
    RouteRecordBytes out{};
    out[0] = r.a;
    put16(&out[1], r.b);
    put16(&out[3], r.c);
    put16(&out[5], r.d);
    put_chars(&out[7], r.name);
    put16(&out[14], r.e);
    put16(&out[16], r.f);
    out[18] = static_cast<unsigned char>(r.g);
    out[19] = r.h;
    put16(&out[20], r.i);
    return out;
}

// The values fill Raw by position, so their order must follow its member order.
Raw raw_from(const unsigned char* p) {
    return {p[0],
            get16(p + 1),
            get16(p + 3),
            get16(p + 5),
            get_chars<7>(p + 7),
            get16(p + 14),
            get16(p + 16),
            static_cast<char>(p[18]),
            p[19],
            get16(p + 20)};
}

// Dividing the size avoids an overflow that multiplying a huge recno could cause. With 50 bytes
// and length 22 there are 2 whole records: recno 2 starts at byte 22, recno 3 gives null. The test
// for 0 comes first, as recno - 1 would wrap.
const unsigned char* record_at(std::string_view file, std::size_t recno, std::size_t length) {
    if (recno < 1 || recno > file.size() / length) return nullptr;
    return reinterpret_cast<const unsigned char*>(file.data()) + (recno - 1) * length;
}

template <std::size_t N>
void append_bytes(std::string& file, const std::array<unsigned char, N>& b) {
    file.append(reinterpret_cast<const char*>(b.data()), N);
}

} // namespace

// The latitude degrees travel as an unsigned byte: -33 is stored as 223, and leg_from_bytes casts
// it back to -33.
RouteRecordBytes to_bytes(const LegRecord& rec) {
    return raw_bytes({static_cast<std::uint8_t>(rec.lat_degrees), rec.lat_tenths, rec.lon_degrees,
                      rec.lon_tenths, rec.ident, rec.altitude, rec.speed, rec.constraint,
                      rec.leg_type, rec.heading});
}

RouteRecordBytes to_bytes(const RouteHeader& rec) {
    return raw_bytes({rec.departure_1, rec.departure_2, rec.departure_3, rec.departure_4,
                      rec.destination, rec.transition_altitude, rec.speed, rec.constraint,
                      rec.leg_type, rec.cruise});
}

ViaRecordBytes to_bytes(const ViaRecord& rec) {
    ViaRecordBytes out{};
    put16(&out[0], rec.last_record);
    out[2] = rec.name_length;
    put_chars(&out[3], rec.airway);
    return out;
}

LegRecord leg_from_bytes(const unsigned char* bytes) {
    const Raw r = raw_from(bytes);
    return {static_cast<std::int8_t>(r.a), r.b, r.c, r.d, r.name, r.e, r.f, r.g, r.h, r.i};
}

RouteHeader header_from_bytes(const unsigned char* bytes) {
    const Raw r = raw_from(bytes);
    return {r.a, r.b, r.c, r.d, r.name, r.e, r.f, r.g, r.h, r.i};
}

ViaRecord via_from_bytes(const unsigned char* bytes) {
    return {get16(bytes), bytes[2], get_chars<12>(bytes + 3)};
}

std::size_t route_record_count(std::string_view file) {
    return file.size() / kRouteRecordBytes;
}

std::size_t via_record_count(std::string_view file) {
    return file.size() / kViaRecordBytes;
}

std::optional<RouteHeader> read_header(std::string_view file) {
    const unsigned char* p = record_at(file, 1, kRouteRecordBytes);
    if (!p) return std::nullopt;
    return header_from_bytes(p);
}

// The bytes do not tell a leg from a header, so recno 1 is decoded as a leg too; callers start at
// 2 in a route file.
std::optional<LegRecord> read_leg(std::string_view file, std::size_t recno) {
    const unsigned char* p = record_at(file, recno, kRouteRecordBytes);
    if (!p) return std::nullopt;
    return leg_from_bytes(p);
}

std::optional<ViaRecord> read_via(std::string_view file, std::size_t recno) {
    const unsigned char* p = record_at(file, recno, kViaRecordBytes);
    if (!p) return std::nullopt;
    return via_from_bytes(p);
}

// A record's number is its position, so in a route file the header has to be appended before the
// legs.
void append(std::string& file, const LegRecord& rec) {
    append_bytes(file, to_bytes(rec));
}

void append(std::string& file, const RouteHeader& rec) {
    append_bytes(file, to_bytes(rec));
}

void append(std::string& file, const ViaRecord& rec) {
    append_bytes(file, to_bytes(rec));
}

} // namespace shared::ps1
