// The GPS plan writer's tests: a small release whose legs carry every kind of waypoint the
// writer tells apart, opened through "&OPEN FLIGHTPLAN", and "PROCEED GPS  &PLAN" pressed.
#pragma once

#include <string>
#include <vector>

#include "shared/navdb/records.h"
#include "tests/simexport/fs_fixture.h"
#include "tests/simexport/hand_flight.h"

namespace fs_test {

// KBOS (elevation 364 ft) to EIDW (-12 ft), alternate EINN. LstFPL after the load:
//  0 KBOS inserted "APT"       1 OS22A sec 1 "E"      2 BOS sec 1 "V" (mark 3)
//  3 ENE "V" high airway       4 BGR "V" victor       5 BGR again (DCT)   6 *Proc, no position
//  7 YSJ "N"                   8 5050N "W" on a DIR leg with leg letter "R"
//  9 TOLMA "E" on UN560 with leg letter "R"           10 RW10 "G" sec 2 (mark 5)
// 11 RAMOX sec 4               12 DW410 "I"           13 FD28 "F" (mark 7)
// 14 RW28 "G" landing          15 DW410 missed approach
inline std::vector<std::string> Gps_Rows(bool first_is_airport = false) {
    Row first = Row("BOS5", first_is_airport ? "RW22R" : "OS22A");
    first.sec('1')
        .fl(10)
        .dist(4.6)
        .set(calc::RunwayMark, "RW")
        .set(calc::Runway, "22R")
        .set(calc::Position, "04230000-0710600000000")
        .set(calc::KeyRegion, "K6")
        .set(calc::KeyClass, "E");
    if (first_is_airport) first.set(calc::AirportLeg, "G");
    const auto at = [](Row r, const char* position, const char* kind) -> Row {
        r.set(calc::Position, position).set(calc::KeyClass, kind);
        return r;
    };
    return {
        first,
        at(Row("BOS5", "BOS").sec('1').fl(50).dist(4.6), "04235000-0709500000000", "V"),
        at(Row("J575", "ENE").sec('3').fl(200).dist(66.3).set(calc::AirwayLevel, "H"),
           "04342500-0706125000000", "V"),
        at(Row("J575", "BGR").sec('3').fl(330).dist(113.4).set(calc::AirwayLevel, "V"),
           "04485000-0688750000000", "V"),
        at(Row("DCT", "BGR").sec('3').fl(330).dist(0), "04485000-0688750000000", "V"),
        Row("DCT", "*Proc").sec('3').fl(330),
        at(Row("N105", "YSJ").sec('3').fl(330).dist(200), "04532000-0658900000000", "N"),
        at(Row("DIR", "5050N").sec('3').fl(330).dist(500).set(calc::PointKind, "R"),
           "05000000-0500000000000", "W"),
        at(Row("UN560", "TOLMA")
               .sec('3')
               .fl(330)
               .dist(900)
               .set(calc::PointKind, "R")
               .set(calc::KeyRegion, "EI"),
           "05400000-0100000000000", "E"),
        at(Row("LAPM1", "RW10").sec('2').fl(150).dist(80), "05350000-0063000000000", "G"),
        at(Row("T28", "RAMOX").sec('4').fl(80).dist(20), "05330000-0060000000000", "E"),
        at(Row("I28", "DW410").sec('5').fl(40).dist(10).set(calc::ApproachFix, "I"),
           "05325000-0061500000000", "E"),
        at(Row("I28", "FD28").sec('5').fl(30).dist(5).set(calc::ApproachFix, "F"),
           "05341000-0062000000000", "E"),
        at(Row("I28", "RW28").sec('5').fl(0).dist(4).set(calc::AirportLeg, "G"),
           "05342130-0062700700030", "G"),
        at(Row("I28", "DW410").sec('5').dist(6).set(calc::Missed, "M").restriction("050"),
           "05325000-0061500000000", "E"),
        Marker(true, 3),
        Marker(false, 8),
    };
}

// An airport record of the release with its elevation and the airport class "A".
inline std::string With_Elevation(std::string record, const char* feet) {
    shared::navdb::AirportRecord a(std::move(record));
    a.set(shared::navdb::AirportRecord::Elevation, feet);
    a.set(shared::navdb::AirportRecord::Class, "A");
    return a.text();
}

inline std::string Gps_Release(bool first_is_airport = false) {
    shared::Segment_File f = Release(Gps_Rows(first_is_airport), Alt_Rows());
    f.departure = With_Elevation(f.departure, "00364");
    f.destination = With_Elevation(f.destination, "-0012");
    f.alternates[0] = With_Elevation(f.alternates[0], "00046");
    return File_Text(f);
}

class GpsTest : public FsTest {
protected:
    // Starts the utility (on the folders the test has laid out) and opens the release.
    void Start_And_Open(bool first_is_airport = false) {
        Start();
        Put(inst() / "Flplan" / "Segment" / "GPS.RLS", Gps_Release(first_is_airport));
        host.queue_file(p().installation().suite_path("Flplan\\Segment\\GPS.RLS"));
        w().CmdLoad.user_click();
        ASSERT_EQ(w().LstFPL.ListCount(), first_is_airport ? 20 : 21);
        ASSERT_TRUE(w().Cmd_FS2K_Pref.Enabled());
    }
    // Presses "PROCEED GPS  &PLAN" and gives the plan file's text ("" when there is none).
    std::string Proceed() {
        host.clear_events();
        w().Cmd_FS2K_Pref_Click();
        return Read(inst() / "Flplan" / "FS2K" / "KBOS to EIDW.PLN");
    }
    // Line n (from 1) of a file's text with CR LF ends.
    static std::string Line(const std::string& text, int n) {
        std::size_t at = 0;
        for (int i = 1; i < n && at != std::string::npos; ++i) {
            at = text.find("\r\n", at);
            if (at != std::string::npos) at += 2;
        }
        if (at == std::string::npos) return "";
        return text.substr(at, text.find("\r\n", at) - at);
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> out;
        for (const std::string& e : host.events())
            if (e.rfind("BOX ", 0) == 0) out.push_back(e);
        return out;
    }
};

} // namespace fs_test
