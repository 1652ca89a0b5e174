// The hand-made flight of the loader's tests (and of the fuzz target's seeds): its main route
// and alternate as calculation rows.
#pragma once

#include "tests/simexport/segment_builder.h"

namespace fs_test {

// KBOS to EIDW, alternate EINN. LstFPL after the load, by hand from the section codes:
//  0 KBOS inserted   1 OS22A sec 1   2 BOS sec 1    3 ENE sec 3    4 BGR sec 3 (TOC)
//  5 SHA sec 3       6 LAPMO sec 2 (TOD)            7 RAMOX sec 4  8 DW410 "I"
//  9 FD28 "F" OM     10 RW28 "G"     11 DW410 "M" (main ends)
// 12 SHA  13 ABC  14 FR24 "F"  15 RW24 "G"  16 MAP "M" (the alternate, its SID row left out)
inline std::vector<std::string> Main_Rows() {
    return {
        Row("BOS5", "OS22A")
            .sec('1')
            .fl(10)
            .dist(4.6)
            .set(calc::RunwayMark, "RW")
            .set(calc::Runway, "22R"),
        Row("BOS5", "BOS").sec('1').fl(50).dist(4.6),
        Row("J575", "ENE").sec('3').fl(200).dist(66.3).set(calc::AirwayLevel, "H"),
        Row("J575", "BGR").sec('3').fl(330).dist(113.4).set(calc::AirwayLevel, "V"),
        Row("DCT", "SHA").sec('3').fl(330).dist(1500),
        Row("LAPM1", "LAPMO").sec('2').fl(150).dist(80),
        Row("T28", "RAMOX").sec('4').fl(80).dist(20),
        Row("I28", "DW410").sec('5').fl(40).dist(10).set(calc::ApproachFix, "I"),
        Row("I28", "FD28")
            .sec('5')
            .fl(30)
            .dist(5)
            .set(calc::ApproachFix, "F")
            .set(calc::FafNavaid, "IDWD")
            .set(calc::OuterMarker, "OM"),
        Row("I28", "RW28").sec('5').fl(0).dist(4).set(calc::AirportLeg, "G"),
        Row("I28", "DW410").sec('5').dist(6).set(calc::Missed, "M").restriction("050"),
        Marker(true, 3),
        Marker(false, 5),
    };
}

inline std::vector<std::string> Alt_Rows() {
    return {
        Row("SID1", "XX1").sec('1').fl(20),
        Row("DCT", "SHA").sec('3').fl(70),
        Row("STAR", "ABC").sec('2').fl(60),
        Row("R24", "FR24").sec('5').fl(30).set(calc::ApproachFix, "F").set(calc::FafNavaid, "SHN"),
        Row("R24", "RW24").sec('5').fl(0).set(calc::AirportLeg, "G"),
        Row("R24", "MAP").sec('5').set(calc::Missed, "M").restriction("040"),
        Marker(true, 1),
        Marker(false, 2),
    };
}

} // namespace fs_test
