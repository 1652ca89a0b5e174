// The SquawkBox plan and the PS1.3 route made from leg lines: expected files written by hand,
// the route's as hex bytes, compared byte for byte; the route dumped again and read back.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "shared/ps1/ps1_records.h"
#include "simexport/plan/ps_rou_dump.h"
#include "simexport/writers/ps_route_writer.h"
#include "simexport/writers/sqbox_plan.h"
#include "tests/simexport/segment_builder.h"
#include "tests/support/hex_bytes.h"

namespace fs_test {
namespace {

using Lines = std::vector<std::string>;
using simexport::PS_Route_Files;
using simexport::SQBox_Lines;
using test_support::hex;

// A leg line with a position: latitude and longitude fields as the loader keeps them.
Row Positioned_Leg(std::string_view way, std::string_view ident, std::string_view lat,
                   std::string_view lon) {
    Row r(way, ident);
    r.set(calc::Lat, lat).set(calc::Lon, lon);
    return r;
}

const std::string kDep = Airport("LSZH", "ZURICH", "04727500000853000-0020", "05000");
const std::string kDes = Airport("KJFK", "NEW YORK KENNEDY", "04038400-0734665000130", "18000");
// l s z h, kjfk___, 500, 250, x, 12, FL350 x 10.
const std::string kRouteHeader = "6C 7300 7A00 6800 6B6A666B5F5F5F F401 FA00 78 0C AC0D";

TEST(SquawkBoxPlan, LinesFromTheFirstLegToTheFinalApproachFix) {
    const std::vector<std::string> fpl = {
        Positioned_Leg("APT", "LSZH", "04727500", "000853000").set(calc::KeyClass, "A"),
        Positioned_Leg("DCT", "ZUE", "04735500", "000848400").set(calc::KeyClass, "V"),
        Positioned_Leg("DCT", "ZUE", "04735500", "000848400").set(calc::KeyClass, "V"),
        Row("DCT", "NOPOS").set(calc::KeyClass, "N"),
        Positioned_Leg("UN871", "TRA", "04740000", "000825000").set(calc::KeyClass, "N"),
        Positioned_Leg("UN871", "BENAR", "05128500", "-00045000").set(calc::KeyClass, "W"),
        Positioned_Leg("UN871", "ZUE", "-3350000", "-07359600").set(calc::KeyClass, "V"),
        Positioned_Leg("ILS", "CI31", "04040000", "-07350000"),
        Positioned_Leg("ILS", "RW31", "04038400", "-07346650"),
    };
    // Index 7 is the final approach fix: the runway after it is left out.
    EXPECT_EQ(SQBox_Lines(fpl, 7, kDep, kDes, "350"), (Lines{
                                                          "LSZH:KJFK:35000",
                                                          "I:LSZH :47.275000:8.530000:0:0:0:0",
                                                          "V:ZUE  :47.355000:8.484000:0:0:0:0",
                                                          "N:TRA  :47.400000:8.250000:0:0:0:0",
                                                          "I:BENAR:51.285000:-0.450000:0:0:0:0",
                                                          "V:ZUE  :-33.500000:-73.596000:0:0:0:0",
                                                          "I:CI31 :40.400000:-73.500000:0:0:0:0",
                                                      }));
}

TEST(SquawkBoxPlan, RangeEndsWithTheListAndShortLinesReadBlanks) {
    const std::vector<std::string> fpl = {
        Positioned_Leg("DCT", "ABC", "00100000", "000200000"),
        "DCT    SHORT", // ends before the position block
    };
    EXPECT_EQ(SQBox_Lines(fpl, 7, "EG", "", "090"),
              (Lines{"EG::9000", "I:ABC  :1.000000:2.000000:0:0:0:0"}));
    EXPECT_EQ(SQBox_Lines(fpl, -1, kDep, kDes, "350"), Lines{"LSZH:KJFK:35000"});
}

std::string Route_Bytes(const std::vector<std::string>& fpl, std::string_view dep = kDep,
                        std::string_view des = kDes) {
    return PS_Route_Files(fpl, 0, static_cast<int>(fpl.size()) - 1, dep, des, "350").rou;
}

TEST(PsRoute, HeaderOfTheAirportsAndTheLevels) {
    EXPECT_EQ(Route_Bytes({}), hex(kRouteHeader));
    // Transition altitude 5009 ft gives 500; a destination of three letters ends in "_".
    const std::string dep = Airport("EGLL", "HEATHROW", "05128500-0002700000010", "05009");
    const std::string des = Airport("SAM", "", "", "");
    EXPECT_EQ(PS_Route_Files({}, 0, 0, dep, des, "080").rou,
              hex("65 6700 6C00 6C00 73616D5F5F5F5F F401 FA00 78 0C 2003"));
}

TEST(PsRoute, RangeWithoutPositionsGivesTheHeaderAndAnEmptyAirwayFile) {
    const std::vector<std::string> fpl = {
        Row("DCT", "ABC"),
        Positioned_Leg("APT", "KJFK", "04038400", "-07346650"),
        "SHORT",
    };
    const simexport::PS_Route r = PS_Route_Files(fpl, 0, 2, kDep, kDes, "350");
    EXPECT_EQ(r.rou, hex(kRouteHeader));
    EXPECT_EQ(r.via, "");
}

TEST(PsRoute, LegRecordFields) {
    struct Case {
        std::string line;
        const char* record;
    };
    const Case cases[] = {
        // 33 30 S: degrees -33 (DF), tenths -300; 151 12.0 E. TAS 450 gives 870; leg letter D.
        {Positioned_Leg("DCT", "SYD", "-3350000", "015120000")
             .fl(350)
             .set(calc::Tas, "0450")
             .set(calc::Course, "270")
             .set(calc::PointKind, "D"),
         "DF D4FE 9700 7800 7379645F5F5F5F AC0D 6603 78 31 0E01"},
        // 0 27 W: degrees 0, tenths -270; 51 17.1 N. TAS 399 stays; E.
        {Positioned_Leg("DCT", "ABCDE", "05128500", "-00045000")
             .fl(100)
             .set(calc::Tas, "0399")
             .set(calc::Course, "090")
             .set(calc::PointKind, "E"),
         "33 AB00 0000 F2FE 61626364655F5F E803 8F01 78 3B 5A00"},
        // 1.8 tenths: the north rounds down, the east to the nearest. TAS 400 would be Mach,
        // but on the ground it is 250 kt, the speed limit below FL100; F.
        {Positioned_Leg("DCT", "X1", "04500300", "000800300")
             .fl(0)
             .set(calc::Tas, "0400")
             .set(calc::Course, "360")
             .set(calc::PointKind, "F"),
         "2D 0100 0800 0200 78315F5F5F5F5F 0000 FA00 78 59 6801"},
        // The south and the west round towards minus infinity; a blank inside the ident; other
        // leg letters give 1.
        {Positioned_Leg("DCT", "AB CD", "-4500300", "-00800300")
             .fl(5)
             .set(calc::Tas, "0120")
             .set(calc::Course, "005")
             .set(calc::PointKind, "A"),
         "D3 FEFF F8FF FEFF 61625F63645F5F 3200 7800 78 01 0500"},
        // 0.6 tenths: north 0, east 1; a blank leg letter gives 1. No speed and none before:
        // the header's 250 kt, never a stop in the air.
        {Positioned_Leg("DCT", "EFGHIJ", "00000100", "000000100"),
         "00 0000 0000 0100 65666768695F5F 0000 FA00 78 01 0000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Route_Bytes({c.line}), hex(kRouteHeader) + hex(c.record)) << c.record;
}

TEST(PsRoute, RepeatedIdentWrittenOnceAndAgainAfterAnother) {
    const std::vector<std::string> fpl = {
        Positioned_Leg("A1", "AAA", "00100000", "000100000"),
        Positioned_Leg("A1", "AAA", "00100000", "000100000"),
        Positioned_Leg("A1", "BBB", "00200000", "000200000"),
        Positioned_Leg("A1", "AAA", "00100000", "000100000"),
    };
    EXPECT_EQ(Route_Bytes(fpl),
              hex(kRouteHeader) + hex("01 0000 0100 0000 6161615F5F5F5F 0000 FA00 78 01 0000"
                                      "02 0000 0200 0000 6262625F5F5F5F 0000 FA00 78 01 0000"
                                      "01 0000 0100 0000 6161615F5F5F5F 0000 FA00 78 01 0000"));
}

TEST(PsRoute, OneAirwayRecordPerCompletedSegmentTheLastOneOpen) {
    const std::vector<std::string> fpl = {
        Positioned_Leg("A", "W1", "00100000", "000100000"),
        Positioned_Leg("A", "W2", "00200000", "000200000"),
        Positioned_Leg("B", "W3", "00300000", "000300000"),
        Positioned_Leg("DCT", "W4", "00400000", "000400000"),
        Positioned_Leg("DCT", "W5", "00500000", "000500000"),
        Positioned_Leg("C", "W6", "00600000", "000600000"),
        Positioned_Leg("C", "W7", "00700000", "000700000"),
    };
    const simexport::PS_Route r = PS_Route_Files(fpl, 0, 6, kDep, kDes, "350");
    EXPECT_EQ(shared::ps1::route_record_count(r.rou), 8u);
    // A ends at record 3 (W2); B at 4, still naming W2; each direct leg its own "direct"
    // record; C is open at the end.
    EXPECT_EQ(r.via, hex("0300 01 615F5F5F5F5F5F 77325F5F5F"
                         "0400 01 625F5F5F5F5F5F 77325F5F5F"
                         "0500 06 6469726563745F 77325F5F5F"
                         "0600 06 6469726563745F 77325F5F5F"));
}

TEST(PsRoute, DumpedAgainFieldByField) {
    const std::vector<std::string> fpl = {
        Positioned_Leg("UN871", "SYD", "-3350000", "015120000")
            .fl(350)
            .set(calc::Tas, "0450")
            .set(calc::Course, "270")
            .set(calc::PointKind, "D"),
        Positioned_Leg("UN871", "BENAR", "05128500", "-00045000")
            .fl(100)
            .set(calc::Tas, "0250")
            .set(calc::Course, "090"),
        Positioned_Leg("DCT", "XYZ", "00100000", "000100000"),
    };
    const simexport::PS_Route r = PS_Route_Files(fpl, 0, 2, kDep, kDes, "350");
    const auto leg = shared::ps1::read_leg(r.rou, 2);
    ASSERT_TRUE(leg);
    EXPECT_EQ(leg->lat_degrees, -33);
    EXPECT_EQ(leg->lat_tenths, -300);
    EXPECT_EQ(leg->lon_degrees, 151);
    EXPECT_EQ(leg->lon_tenths, 120);
    EXPECT_EQ(shared::ps1::text_of(leg->ident), "syd____");
    EXPECT_EQ(leg->speed, 870);
    EXPECT_EQ(simexport::Rou_Dump_Lines(r.rou, r.via),
              (Lines{"lszh - kjfk___ TRALT:05000 SPD:00250 CST:x TYP:12 CRU:FL350",
                     "-033\xB0"
                     "30.0  0151\xB0"
                     "12.0  syd____ ALT:35000 MACH:0.87 CST:x TYP:49 HDG:270",
                     "051\xB0"
                     "17.1  0000\xB0"
                     "27.0  benar__ ALT:10000 SPD:00250 CST:x TYP:01 HDG:090",
                     "001\xB0"
                     "00.0  0001\xB0"
                     // No speed of its own (a go-around leg): the one flown before it.
                     "00.0  xyz____ ALT:00000 SPD:00250 CST:x TYP:01 HDG:000",
                     "un871       TO WPT:003"}));
}

// A leg without a speed of its own (a go-around) keeps the knots flown before it, at most the
// 250 kt below FL100 it is flown at; after a leg flown at Mach it takes the header's 250 knots.
TEST(PsRoute, GoAroundLegsTakeOnlyAKnotsSpeed) {
    const struct Case {
        std::vector<std::string> tas; // the legs' true air speeds before the go-around leg
        int want;
    } cases[] = {
        {{"0180"}, 180},         {{"0399"}, 250},         {{"0400"}, 250},         {{"0420"}, 250},
        {{"0420", "0000"}, 250}, {{"0180", "0000"}, 180}, {{"0420", "0210"}, 210},
    };
    for (const Case& c : cases) {
        std::vector<std::string> fpl;
        for (const std::string& tas : c.tas)
            fpl.push_back(
                Positioned_Leg("DCT", "P" + std::to_string(fpl.size()), "00100000", "000100000")
                    .set(calc::Tas, tas));
        fpl.push_back(Positioned_Leg("G28", "WINSO", "00200000", "000200000"));
        const int last = static_cast<int>(fpl.size()) - 1;
        const simexport::PS_Route r = PS_Route_Files(fpl, 0, last, kDep, kDes, "350");
        const auto leg = shared::ps1::read_leg(r.rou, static_cast<std::size_t>(last) + 2);
        ASSERT_TRUE(leg) << c.want;
        EXPECT_EQ(leg->speed, c.want)
            << c.tas.size() << " legs before, the last at " << (c.tas.empty() ? "-" : c.tas.back());
    }
}

} // namespace
} // namespace fs_test
