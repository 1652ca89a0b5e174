/*
 * Checks what the record files are built on: fields cut from fixed columns, position blocks turned
 * into numbers and back, index keys put together from record fields, and the templates for user
 * records. A Field counts columns from 1, while substr counts from 0, so column 75 appears here as
 * 74. Widths and padding are compared exactly because index lookups depend on the order and length
 * of the key text.
 */
#include "shared/navdb/field.h"
#include "shared/navdb/keys.h"
#include "shared/navdb/position.h"
#include "shared/navdb/records.h"
#include "shared/navdb/user_records.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace shared::navdb {
namespace {

TEST(NavdbField, GetPadsAndPutKeepsLength) {
    std::string rec = "ABCDEFGH";
    EXPECT_EQ(get(rec, Field{3, 3}), "CDE");
    // Columns beyond the end read as blanks, so a short record still yields a field of full width.
    EXPECT_EQ(get(rec, Field{7, 4}), "GH  ");
    EXPECT_EQ(get(rec, Field{20, 2}), "  ");
    put(rec, Field{2, 3}, "xy"); // shorter: the rest of the field stays
    EXPECT_EQ(rec, "AxyDEFGH");
    put(rec, Field{2, 3}, "12345"); // longer: cut to the width
    EXPECT_EQ(rec, "A123EFGH");
    put(rec, Field{7, 5}, "zzzzz"); // never grows the record
    EXPECT_EQ(rec, "A123EFzz");
    EXPECT_TRUE(blank("A   B", Field{2, 3}));
    // Columns 2 to 4 are blank, but a width of 4 takes in the B in column 5.
    EXPECT_FALSE(blank("A   B", Field{2, 4}));
}

struct PositionCase {
    const char* block;
    std::int32_t lat, lon, var;
};

TEST(NavdbPosition, ReadsSignedUnits) {
    // Latitude and longitude count in 1/100000 degree, variation in tenths. The minus has a column
    // of its own, so -0012345 stays south although its degrees are 00.
    const PositionCase cases[] = {
        {"05012345000812345-0025", 5012345, 812345, -25},  // north, east, 2.5 east variation
        {"-0012345-0731234500125", -12345, -7312345, 125}, // just south of the equator
        {"0000000000000000000000", 0, 0, 0},
        {"-9000000-18000000-1800", -9000000, -18000000, -1800},
        {"                      ", 0, 0, 0},
    };
    for (const auto& c : cases) {
        const auto u = read_position_units(c.block);
        EXPECT_EQ(u, (PositionUnits{c.lat, c.lon, c.var})) << c.block;
        // A blank block reads as zeros and is written as zeros, so it does not come back as it
        // was.
        EXPECT_EQ(format_position(u), std::string(c.block) == std::string(22, ' ')
                                          ? std::string("0000000000000000000000")
                                          : std::string(c.block))
            << c.block;
    }
    const auto p = read_position("-0012345-0731234500125");
    EXPECT_DOUBLE_EQ(p.lat, -0.12345);
    EXPECT_DOUBLE_EQ(p.lon, -73.12345);
    EXPECT_DOUBLE_EQ(p.var, 12.5); // west variation is positive
}

TEST(NavdbPosition, DegreesRoundToBlockUnits) {
    // -0.461941 degree is -46194.1 units, rounded to -46194 and printed in nine columns as
    // -00046194.
    EXPECT_EQ(format_position(to_units(51.47060, -0.461941, 0.5)), "05147060-0004619400005");
    EXPECT_EQ(format_position(to_units(-33.9, 151.2, -12.3)), "-3390000015120000-0123");
    // A tenth of a unit rounds to 0 and must leave no minus behind, or one place would have two
    // texts.
    EXPECT_EQ(format_position(to_units(-0.000001, 0, 0)), "0000000000000000000000");
}

NavRecord nav(std::string_view ident, std::string_view region, char cls, std::string_view area,
              std::string_view lat_block = "05000000") {
    auto r = blank_record<NavRecord>();
    r.set(NavRecord::Ident, ident);
    r.set(NavRecord::Latitude, lat_block);
    r.set(NavRecord::KeyRegion, region);
    r.set(NavRecord::KeyClass, std::string(1, cls));
    r.set(NavRecord::KeyIdent, ident);
    r.set(NavRecord::Area, area);
    return r;
}

TEST(NavdbKeys, NavIndexKeysFromColumns) {
    const auto r = nav("ABC", "EG", 'V', "EUR");
    // Region, class and identifier in 10 columns. map_key puts the area before them; wpt_key
    // starts with the identifier instead and keeps two letters of the area.
    EXPECT_EQ(nav_key(r), "EG V ABC  ");
    EXPECT_EQ(wpt_key(r), "ABC  EUEGV"); // the two blanks of a three-letter ident stay inside
    EXPECT_EQ(map_key(r), "EUREG V ABC  ");
    EXPECT_EQ(nat_key(r), "ABC  ");
    // A zero byte ends the key text and 50 blanks follow; key_text below gets the text back
    // without them. The lookup form fits the same layout: 3 + 1 + 40 is 44.
    EXPECT_EQ(insert_form("ABC"), std::string("ABC") + '\0' + std::string(50, ' '));
    EXPECT_EQ(lookup_form("EUR", 40).size(), 44u);
    EXPECT_EQ(ident_search_field("ABC"), "ABC" + std::string(37, ' '));
    // A longer identifier is cut to five letters, the width of the identifier in the keys.
    EXPECT_EQ(ident_search_field("ABCDEFG").substr(0, 6), "ABCDE ");
    EXPECT_EQ(key_text(insert_form("XY")), "XY");
}

TEST(NavdbKeys, OrganisedTrackFilter) {
    struct Case {
        const char* area;
        const char* lat;
        bool passes;
    };
    // Texts such as "N U" and "M  " pass though they are no area names, so the test is looser than
    // a match of whole names, but letter case counts. South of the equator -0.12345 degree passes
    // and -1.12345 does not.
    const Case cases[] = {
        {"EUR", "05500000", true},  {"CAN", "04400000", true},  {"USA", "00000001", true},
        {"AFR", "01000000", true},  {"LAM", "02000000", true},  {"   ", "05000000", true},
        {"eur", "05500000", false}, {"PAC", "05500000", false}, {"N U", "05500000", true},
        {"R A", "05500000", true},  {"EUR", "-0012345", true},  {"EUR", "-0112345", false},
        {"M  ", "05500000", true},  {"MES", "05500000", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(passes_track_filter(nav("X", "EG", 'E', c.area, c.lat)), c.passes)
            << c.area << " " << c.lat;
}

TEST(NavdbKeys, RunAndRtiKeys) {
    auto a = blank_record<AirwayRecord>();
    a.set(AirwayRecord::Direct, "DCT");
    a.set(AirwayRecord::Descriptor, "DCT / EUR   : ABCDE-FGHIJ");
    a.set(AirwayRecord::Key, "EG E ABCDE");
    a.set(AirwayRecord::Level, "H");
    a.set(AirwayRecord::OneWay, "F");
    EXPECT_EQ(awy_key(a), "DCT / EUR   : ABCDE-FGHIJ");
    // 10 columns of waypoint key and 25 of descriptor, then level, one-way mark and a D for the
    // direct segment. With UL9 in the Direct field the last letter becomes I.
    EXPECT_EQ(rti_of(a).text(), "EG E ABCDEDCT / EUR   : ABCDE-FGHIJHFD");
    a.set(AirwayRecord::Direct, "UL9");
    a.set(AirwayRecord::OneWay, " ");
    EXPECT_EQ(rti_of(a).text().substr(35), "H I");
    const RtiRecord rti(rti_of(a).text() + "\r\n");
    // 38 columns and the line end: a key made from a record without its line end would be two
    // characters shorter and differ from this one.
    EXPECT_EQ(awpt_key(rti).size(), 40u);
    EXPECT_EQ(awpt_key(rti).substr(38), "\r\n");

    auto f = blank_record<FirRecord>();
    f.set(FirRecord::Ident, "EGGX");
    EXPECT_EQ(fir_key(f), "EGGX");
    auto p = blank_record<ProcedureRecord>();
    p.set(ProcedureRecord::Airport, "EGLL");
    EXPECT_EQ(def_key(p), "EGLL");
}

} // namespace
} // namespace shared::navdb

namespace shared::navdb {
namespace {

TEST(NavdbUserRecords, TemplatesAndSegmentDescriptor) {
    const auto w = user_waypoint_template().text();
    ASSERT_EQ(w.size(), 160u);
    // Offset 3 holds W, 74 holds E, 81 to 83 hold "U F" and 93 holds W.
    EXPECT_EQ(w.substr(3, 1) + w.substr(74, 1) + w.substr(81, 3) + w.substr(93, 1), "WEU FW");
    EXPECT_EQ(w.find_first_not_of(' ', 94), std::string::npos);
    const auto a = user_segment_template().text();
    ASSERT_EQ(a.size(), 190u);
    EXPECT_EQ(a.substr(0, 3), "DCT");
    EXPECT_EQ(a.substr(20, 6), "DCT  /");
    EXPECT_EQ(a.substr(74, 1), "E");
    EXPECT_EQ(a.substr(81, 5), " DE C");
    EXPECT_EQ(a.substr(93, 2), "WR");
    EXPECT_EQ(a.find_first_not_of(' ', 95), std::string::npos);
    const auto p = user_airport_template().text();
    ASSERT_EQ(p.size(), 160u);
    EXPECT_EQ(p.substr(74, 1) + p.substr(94, 1), "AA");
    // 158 blanks and the two letters A make up the 160, so nothing else is set.
    EXPECT_EQ(std::count(p.begin(), p.end(), ' '), 158);
    // Identifiers are padded or cut to five: ABC gains two blanks and DEFGHIJ loses two letters,
    // which keeps the descriptor at 25 columns.
    EXPECT_EQ(user_segment_descriptor("EUR", "ABC", "DEFGHIJ"), "DCT / EUR   : ABC  -DEFGH");
}

} // namespace
} // namespace shared::navdb
