// The ACS GPS and EFIS98 writers' tests: XVK_FS on a temporary installation with stand-in FS98,
// FS2004 and EFIS98 folders (ACS GPS in both simulators), and a loaded plan set by hand as the
// loader leaves it: leg lines, marks, airport labels, runway boxes and the FAF navaids.
#pragma once

#include "tests/simexport/fs_fixture.h"
#include "tests/simexport/segment_builder.h"

#include "platform/ui/buttons.h"

namespace fs_test {

// Each line of `lines` ended by CR LF: a written file as it must stand.
inline std::string Crlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

// A point of a leg line: ident, position block, leg letter and the flown leg's course and
// distance.
inline Row Point(std::string_view way, std::string_view ident, std::string_view pos, char leg,
                 char section) {
    Row r(way, ident);
    r.set(calc::Position, pos).set(calc::PointKind, std::string(1, leg)).sec(section);
    return r.set(calc::Course, "090").dist(12.5);
}

// KBOS to EIDW, alternate EINN, as LstFPL holds it after the load:
//  0 KBOS inserted "GD1"  1 OS22A SID "D"  2 BOS SID "D" 112.70  3 ENE 117.10  4 5030N joining "R"
//  5 LAPMO STAR "E"  6 DW28F FAF "F" (navaid 108.90)  7 EIDW landing  8 DUB missed approach 114.90
//  9 SHA 113.30  10 NN24F FAF "F" (navaid 109.50)  11 EINN landing  12 SHN missed approach NDB
inline std::vector<std::string> Hand_Plan() {
    // As the loader inserts it: the airport record in the route columns, its longest runway
    // (101 hundred feet) at 150-152.
    std::string apt = Row("APT", "KBOS")
                          .set(calc::Position, "04236430-0710052000145")
                          .set(calc::PointCourse, "101");
    calc::put(apt, calc::PointRoleSection, "GD1");
    return {
        apt,
        Point("BOS5", "OS22A", "04230000-0710600000000", 'D', '1'),
        Point("BOS5", "BOS", "04235730-0709897000145", 'D', '1').set(calc::Freq, "112.70"),
        Point("J575", "ENE", "04342556-0706136100155", ' ', '3')
            .set(calc::Freq, "117.10")
            .set(calc::AirwayLevel, "H"),
        Point("NATA", "5030N", "05000000-0300000000000", 'R', '3').set(calc::AirwayLevel, "H"),
        Point("LAPM1", "LAPMO", "05330000-0080000000000", 'E', '2'),
        Point("I28", "DW28F", "05343000-0061000000000", 'F', '5')
            .set(calc::FafNavaid, "108.90")
            .set(calc::MinAlt, "03000")
            .set(calc::PointCourse, "280"),
        Point("I28", "EIDW", "05342130-0062700700030", 'A', '5')
            .set(calc::AirportLeg, "G")
            .set(calc::PointCourse, "280"),
        Point("G28", "DUB", "05342194-0063047200030", 'F', '5').set(calc::Freq, "114.90"),
        Point("DCT", "SHA", "05272028-0088852800066", 'E', '3').set(calc::Freq, "113.30"),
        Point("I24", "NN24F", "05275000-0088000000066", 'F', '5')
            .set(calc::FafNavaid, "109.50")
            .set(calc::MinAlt, "02000")
            .set(calc::RestrictionMark, "+")
            .set(calc::PointCourse, "240"),
        Point("I24", "EINN", "05270200-0089248200066", 'A', '5')
            .set(calc::AirportLeg, "G")
            .set(calc::PointCourse, "240"),
        Point("G24", "SHN", "05272500-0088750000066", 'F', '5').set(calc::Freq, "0352.0"),
    };
}

using simexport::Fpl_Mark;
using Marks = std::vector<std::pair<Fpl_Mark, int>>;
inline const Marks kHandMarks = {
    {simexport::kMarkDepApt, 0},        {simexport::kMarkDepEnd, 2},
    {simexport::kMarkEnrouteEnd, 4},    {simexport::kMarkArrEnd, 5},
    {simexport::kMarkApprStart, 6},     {simexport::kMarkFaf, 6},
    {simexport::kMarkLanding, 7},       {simexport::kMarkMainEnd, 8},
    {simexport::kMarkAltEnrouteEnd, 9}, {simexport::kMarkAltArrEnd, 9},
    {simexport::kMarkAltApprStart, 10}, {simexport::kMarkAltFaf, 10},
    {simexport::kMarkAltLanding, 11},   {simexport::kMarkAltEnd, 12},
};

class AddonTest : public FsTest {
protected:
    void SetUp() override {
        FsTest::SetUp();
        Registry({}, "", "");
        fs98 = Folder("FS98", {"FLTSIM98.exe", "ACSGPSda.exe"});
        fs9 = Folder("FS9", {"fs9.exe", "ACSGPSda.exe"});
        efis = Folder("EFIS98", {"EFIS98.exe"});
        sfs::create_directories(sfs::path(fs98) / "ACS-GPS" / "Programs");
        sfs::create_directories(sfs::path(fs9) / "ACS-GPS" / "Programs");
        sfs::create_directories(sfs::path(efis) / "FlightPlans");
        User_Ini({{"FS98_PATH", fs98}, {"FS2004_PATH", fs9}, {"EFIS_PATH", efis}});
        Start();
    }

    // The plan as the loader leaves it: the leg lines and the marks named, the rest as below.
    void Plan(const std::vector<std::string>& lines, const Marks& marks) {
        w().LstFPL.Clear();
        for (const std::string& l : lines) w().LstFPL.AddItem(l);
        m().FPL_Marks.reset();
        for (const auto& [k, v] : marks) m().FPL_Marks[k] = v;
        m().Seg_Name = "KBOSEIDW";
        w().Lbl_DEPAPT.Caption(
            Airport("KBOS", "BOSTON LOGAN", "04236430-0710052000145", "18000", "101"));
        w().Lbl_DESAPT.Caption(Airport("EIDW", "DUBLIN", "05342130-0062700700030", "05000"));
        w().Lbl_ALTAPT.Caption(Airport("EINN", "SHANNON", "05270200-0089248200066", "05000"));
        w().Txt_SRWY.Text("22R");
        w().Txt_DRWY.Text("28");
        w().Txt_ARWY.Text("24");
        m().FAF_Nav_Main = "108.90";
        m().FAF_Nav_Alt = "109.50";
        m().Alt_Choice = 1;
    }
    static void Tick(ui::CheckBox& box, bool on) {
        box.Enabled(true);
        box.Value(on ? ui::vbChecked : ui::vbUnchecked);
    }
    std::string Prg(const std::string& sim) const {
        return Read(sfs::path(sim) / "ACS-GPS" / "Programs" / "KBOSEIDW.prg");
    }
    std::string Efpu(const std::string& name = "KBOSEIDW.efpu") const {
        return Read(sfs::path(efis) / "FlightPlans" / name);
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> out;
        for (const std::string& e : host.events())
            if (e.rfind("BOX ", 0) == 0) out.push_back(e);
        return out;
    }
    static std::vector<std::string> Items(const ui::ListBox& l) {
        std::vector<std::string> out;
        for (int i = 0; i < l.ListCount(); ++i) out.push_back(l.List(i));
        return out;
    }

    std::string fs98, fs9, efis;
};

} // namespace fs_test
