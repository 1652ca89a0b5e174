/*
 * Checks the byte layout of the route and via records against hex written out by hand, in both
 * directions. A record is filled field by field, turned into bytes or appended to a string that
 * stands for the file, and compared with the expected bytes; the same bytes are then read back and
 * compared with the record. A route file is a run of equally long records, the header first and
 * the legs after it, numbered from 1. Via records have a shorter length of their own, and a record
 * that is not complete reads as absent.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "shared/ps1/ps1_records.h"
#include "tests/support/hex_bytes.h"

namespace {

using namespace shared::ps1;

// "DF D4FE" -> the bytes; blanks only separate.
using test_support::hex;

// Passing the length keeps zero bytes; building from the pointer alone would stop at the first
// one.
template <std::size_t N> std::string str(const std::array<unsigned char, N>& b) {
    return std::string(reinterpret_cast<const char*>(b.data()), N);
}

// 33 30.0 S, 73 27.0 W, "abc", altitude 3500 (tens of feet),
// Mach 0.87, leg type 49, heading 270.
const std::string kLegHex = "DF D4FE B7FF F2FE 616263 5F5F5F5F AC0D 6603 78 31 0E01";
// The header fills 22 bytes, just as a leg does, which lets both lie in one file and be found by
// number alone. F401 is 0x01F4, the transition altitude 500, and FA00 is 0x00FA, the speed 250.
const std::string kHeaderHex = "6C 7300 7A00 6800 6B6A666B 5F5F5F F401 FA00 78 0C AC0D";
// 0500 is the record number 5, 06 the length of "direct", and the remaining twelve bytes are the
// airway field, whose text beyond that length is stored as well.
const std::string kViaHex = "0500 06 6469726563745F 6162636465";

// Degrees and tenths of minutes both carry the sign: 33 30.0 S is -33 and -300, not -33 and 300.
// The two must change sign together.
LegRecord sample_leg() {
    LegRecord r;
    r.lat_degrees = -33;
    r.lat_tenths = -300;
    r.lon_degrees = -73;
    r.lon_tenths = -270;
    r.ident = field_of<7>("abc");
    r.altitude = 3500;
    r.speed = 870;
    r.constraint = 'x';
    r.leg_type = 49;
    r.heading = 270;
    return r;
}

TEST(Ps1Records, LegFieldsLieAtTheirBytesLeastSignificantFirst) {
    EXPECT_EQ(str(to_bytes(sample_leg())), hex(kLegHex));
    const std::string bytes = hex(kLegHex);
    const LegRecord back = leg_from_bytes(reinterpret_cast<const unsigned char*>(bytes.data()));
    EXPECT_EQ(back, sample_leg());
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xDF); // degrees -33 as one byte
    EXPECT_EQ(text_of(back.ident), "abc____");
}

TEST(Ps1Records, HeaderKeepsTheLetterCodesInSixteenBitFields) {
    RouteHeader h;
    h.departure_1 = 'l';
    h.departure_2 = 's';
    h.departure_3 = 'z';
    h.departure_4 = 'h';
    h.destination = field_of<7>("kjfk");
    h.transition_altitude = 500;
    h.speed = 250;
    h.constraint = 'x';
    h.leg_type = 12;
    h.cruise = 3500;
    EXPECT_EQ(str(to_bytes(h)), hex(kHeaderHex));
    const auto back = read_header(hex(kHeaderHex));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, h);
    // A letter code with a high byte is kept as stored, for the reader to judge.
    const auto odd = read_header(hex("6C 7301 7A00 6800 6B6A666B 5F5F5F F401 FA00 78 0C AC0D"));
    ASSERT_TRUE(odd);
    // The bytes 73 01 make 0x0173, so the upper byte is not cut off to leave a plain 's'.
    EXPECT_EQ(odd->departure_2, 0x0173);
}

TEST(Ps1Records, ViaRecordIsFifteenBytes) {
    ViaRecord v;
    v.last_record = 5;
    v.name_length = 6;
    v.airway = field_of<12>("direct_abcde");
    EXPECT_EQ(str(to_bytes(v)), hex(kViaHex));
    const auto back = read_via(hex(kViaHex), 1);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, v);
}

// The limits show the width and sign of each field: -128 is the single byte 80, -32768 is 0080,
// and a heading of -32767 is 0180. Name bytes such as 00, FF and 80 pass through unchanged, so the
// fields are raw bytes and not checked text.
TEST(Ps1Records, ExtremeValuesRoundTrip) {
    LegRecord r;
    r.lat_degrees = std::numeric_limits<std::int8_t>::min();
    r.lat_tenths = std::numeric_limits<std::int16_t>::min();
    r.lon_degrees = std::numeric_limits<std::int16_t>::max();
    r.lon_tenths = -1;
    r.ident = {'\0', '\xFF', '_', ' ', 'A', 'z', '\x80'};
    r.altitude = -1;
    r.speed = std::numeric_limits<std::int16_t>::min();
    r.constraint = '\xFF';
    r.leg_type = 255;
    r.heading = -32767;
    std::string file;
    append(file, r);
    EXPECT_EQ(file, hex("80 0080 FF7F FFFF 00FF5F20417A80 FFFF 0080 FF FF 0180"));
    EXPECT_EQ(read_leg(file, 1), r);

    ViaRecord v;
    v.last_record = -2;
    v.name_length = 255;
    // The second argument replaces the usual underscore as filler, so an empty name becomes twelve
    // zero bytes.
    v.airway = field_of<12>("", '\0');
    std::string via;
    append(via, v);
    EXPECT_EQ(via, hex("FEFF FF 000000000000000000000000"));
    EXPECT_EQ(read_via(via, 1), v);
}

// The count is the file size divided by the record length, rounded down: 22 + 22 + 21 bytes hold
// two records, and the 21 left over are neither counted nor read. Record 0 does not exist, since
// numbering starts at 1.
TEST(Ps1Records, OnlyWholeRecordsAreRead) {
    std::string file = hex(kHeaderHex) + hex(kLegHex);
    file += file.substr(0, 21); // a record short of its last byte
    EXPECT_EQ(route_record_count(file), 2u);
    EXPECT_TRUE(read_leg(file, 2));
    EXPECT_FALSE(read_leg(file, 3));
    EXPECT_FALSE(read_leg(file, 0));
    EXPECT_FALSE(read_header(""));
    EXPECT_FALSE(read_header(file.substr(0, 21)));
    EXPECT_EQ(route_record_count(""), 0u);

    const std::string via = hex(kViaHex) + hex(kViaHex).substr(0, 14);
    EXPECT_EQ(via_record_count(via), 1u);
    EXPECT_TRUE(read_via(via, 1));
    EXPECT_FALSE(read_via(via, 2));
}

TEST(Ps1Records, FilesBuiltWholeHoldTheirRecordsInOrder) {
    RouteHeader h;
    h.departure_1 = 'e';
    std::string rou;
    append(rou, h);
    LegRecord a = sample_leg();
    LegRecord b = sample_leg();
    b.ident = field_of<7>("xyz");
    b.heading = 90;
    append(rou, a);
    append(rou, b);
    ASSERT_EQ(rou.size(), 3 * kRouteRecordBytes);
    EXPECT_EQ(read_header(rou), h);
    // The first leg is record 2 because the header takes record 1.
    EXPECT_EQ(read_leg(rou, 2), a);
    EXPECT_EQ(read_leg(rou, 3), b);
}

} // namespace
