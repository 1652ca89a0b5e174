// The loader's tests: XVK_FS started on a temporary installation, segment files put into
// Flplan\Segment and opened through "&OPEN FLIGHTPLAN", and a small hand-made flight.
#pragma once

#include "tests/simexport/fs_fixture.h"
#include "tests/simexport/segment_builder.h"

#include "shared/text/columns.h"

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

class PlanTest : public FsTest {
protected:
    void SetUp() override {
        FsTest::SetUp();
        Registry({}, "", "");
        User_Ini({{"FS2004_PATH", Folder("FS9", {"fs9.exe"})}});
        Start();
    }
    // Puts the file into Flplan\Segment and opens it with the button.
    void Open(const std::string& name, const std::string& text) {
        Put(inst() / "Flplan" / "Segment" / name, text);
        host.queue_file(p().installation().suite_path("Flplan\\Segment\\" + name));
        w().CmdLoad.user_click();
    }
    void Open(const shared::Segment_File& f, bool encoded = false) {
        Open("TEST.RLS", File_Text(f, encoded));
    }
    // Ident, level and phase digit of every line of LstFPL.
    std::vector<std::string> Legs() {
        std::vector<std::string> out;
        for (int i = 0; i < w().LstFPL.ListCount(); ++i) {
            const std::string& l = w().LstFPL.List(i);
            out.push_back(std::string(shared::Cols(l, 8, 12)) + " " +
                          std::string(shared::Cols(l, 21, 23)) + " " +
                          std::string(shared::Cols(l, 147, 147)));
        }
        return out;
    }
    int Mark(simexport::Fpl_Mark k) { return m().FPL_Marks[k]; }
    std::vector<std::string> Boxes() {
        std::vector<std::string> out;
        for (const std::string& e : host.events())
            if (e.rfind("BOX ", 0) == 0) out.push_back(e);
        return out;
    }
};

} // namespace fs_test
