// The GPS plan of "PROCEED GPS  &PLAN": whole files written by hand for the small release with
// and without its procedures, then the heading lines and the leg range case by case.
#include <functional>

#include "tests/simexport/gps_fixture.h"

namespace fs_test {
namespace {

// The release as loaded, "GATE" with "A 12" chosen, every box as the load left it.
const char* const kWithProcedures =
    "[flightplan]\r\n"
    "AppXVK=True\r\n"
    "title=TVA52 - KBOS to EIDW\r\n"
    "description=TVA52 - BOSTON LOGAN to DUBLIN - Departure Time 22.30 - Flightlevel 330 - "
    "A320-DEM-TVA - at GATE A 12\r\n"
    "type=IFR\r\n"
    "routetype=3\r\n"
    "cruising_altitude=33000\r\n"
    "departure_id=KBOS, N42* 21.86', W71* 0.31', +000364.00\r\n"
    "destination_id=EIDW, N53* 25.28', W6* 16.20', -0000012.00\r\n"
    "departure_position=GATE A 12\r\n"
    "departure_name=BOSTON LOGAN\r\n"
    "destination_name=DUBLIN\r\n"
    "alternate_name=EINN\r\n"
    "waypoint.0=KBOS, A, N42* 21.86', W71* 0.31', +000364.00,\r\n"
    "waypoint.1=OS22A, I, N42* 18.00', W71* 3.60', +000000.00,\r\n"
    "waypoint.2=BOS, V, N42* 21.00', W70* 57.00', +000000.00,\r\n"
    "waypoint.3=ENE, V, N43* 25.50', W70* 36.75', +000000.00,\r\n"
    "waypoint.4=BGR, V, N44* 51.00', W68* 52.50', +000000.00,\r\n"
    "waypoint.5=YSJ, N, N45* 19.20', W65* 53.40', +000000.00,\r\n"
    "waypoint.6=5050N, I, N50* 0.00', W50* 0.00', +000000.00,\r\n"
    "waypoint.7=EITOLMA, I+LOCWAY, N54* 0.00', W10* 0.00', +000000.00, UN560\r\n"
    "waypoint.8=RW10, I, N53* 30.00', W6* 18.00', +000000.00,\r\n"
    "waypoint.9=RAMOX, I, N53* 18.00', W6* 0.00', +000000.00,\r\n"
    "waypoint.10=DW410, I, N53* 15.00', W6* 9.00', +000000.00,\r\n"
    "waypoint.11=FD28, I, N53* 24.60', W6* 12.00', +000000.00,\r\n"
    "waypoint.12=EIDW, A, N53* 25.28', W6* 16.20', -0000012.00,\r\n";

// "Add SID/STAR" unticked: from the last departure-procedure line to the last arrival line.
const char* const kWithoutProcedures =
    "[flightplan]\r\n"
    "AppXVK=True\r\n"
    "title=TVA52 - KBOS to EIDW\r\n"
    "description=TVA52 - BOSTON LOGAN to DUBLIN - Departure Time 22.30 - Flightlevel 330 - "
    "A320-DEM-TVA - at GATE A 12\r\n"
    "type=IFR\r\n"
    "routetype=3\r\n"
    "cruising_altitude=33000\r\n"
    "departure_id=KBOS, N42* 21.86', W71* 0.31', +000364.00\r\n"
    "destination_id=EIDW, N53* 25.28', W6* 16.20', -0000012.00\r\n"
    "departure_position=GATE A 12\r\n"
    "departure_name=BOSTON LOGAN\r\n"
    "destination_name=DUBLIN\r\n"
    "alternate_name=EINN\r\n"
    "waypoint.0=KBOS, A, N42* 21.86', W71* 0.31', +000364.00,\r\n"
    "waypoint.1=BOS, V, N42* 21.00', W70* 57.00', +000000.00,\r\n"
    "waypoint.2=ENE, V, N43* 25.50', W70* 36.75', +000000.00,\r\n"
    "waypoint.3=BGR, V, N44* 51.00', W68* 52.50', +000000.00,\r\n"
    "waypoint.4=YSJ, N, N45* 19.20', W65* 53.40', +000000.00,\r\n"
    "waypoint.5=5050N, I, N50* 0.00', W50* 0.00', +000000.00,\r\n"
    "waypoint.6=EITOLMA, I+LOCWAY, N54* 0.00', W10* 0.00', +000000.00, UN560\r\n"
    "waypoint.7=RW10, I, N53* 30.00', W6* 18.00', +000000.00,\r\n"
    "waypoint.8=EIDW, A, N53* 25.28', W6* 16.20', -0000012.00,\r\n";

// Names a single FS2004 folder and leaves the start to the tests, because one of them passes a
// flag to Start_And_Open.
class GpsPlan : public GpsTest {
protected:
    void SetUp() override {
        GpsTest::SetUp();
        Registry({}, "", "");
        User_Ini({{"FS2004_PATH", Folder("FS9", {"fs9.exe"})}});
    }
    // The list index picks the word and the text box the number: index 2 with "A 12" is written as
    // "GATE A 12", while index 1 with "B 7" gives "PARKING B 7".
    void Gate_A12() {
        w().Txt_Pos.Text("A 12");
        w().Cbo_Pos.ListIndex(2);
    }
};

// Comparing the whole text also pins the CRLF line ends, the order of the heading lines and the
// numbering. Unticking the box drops OS22A before BOS and RAMOX, DW410 and FD28 after RW10. The
// rest is renumbered without gaps, so EIDW moves from waypoint.12 to waypoint.8.
TEST_F(GpsPlan, WholeFileWithAndWithoutProcedures) {
    Start_And_Open();
    Gate_A12();
    EXPECT_EQ(w().Chk_Proc.Value(), ui::vbChecked);
    EXPECT_EQ(Proceed(), kWithProcedures);
    // The flight is not opened again, so the shorter plan must come from the box alone and not
    // from a new load.
    w().Chk_Proc.Value(ui::vbUnchecked);
    EXPECT_EQ(Proceed(), kWithoutProcedures);
    // The run leaves the plan named in the box and tells of it.
    EXPECT_EQ(w().Txt_Sel_Flightplan.Text(), "TVA52 - KBOS to EIDW.PLN");
    EXPECT_EQ(w().Lbl_Stat.Caption(), "GPS *.PLN File(s) done! - Open in FS-Planner save Flight..");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(GpsPlan, AFirstLineOnTheAirportIsWrittenOnlyAsTheDeparture) {
    Start_And_Open(true);
    const std::string plan = Proceed();
    EXPECT_EQ(Line(plan, 14), "waypoint.0=KBOS, A, N42* 21.86', W71* 0.31', +000364.00,");
    EXPECT_EQ(Line(plan, 15), "waypoint.1=BOS, V, N42* 21.00', W70* 57.00', +000000.00,");
    EXPECT_EQ(Line(plan, 25), "waypoint.11=EIDW, A, N53* 25.28', W6* 16.20', -0000012.00,");
    // Asking for the line after the destination gives an empty string, which shows that no further
    // waypoint follows.
    EXPECT_EQ(Line(plan, 26), "");
    EXPECT_EQ(plan.find("RW22R"), std::string::npos);
}

// The cases share one window and nothing is reset between them. That works because each case sets
// the value that its own line depends on; a new case must do the same and not count on the state
// after the load.
TEST_F(GpsPlan, HeadingLinesFromTheBoxes) {
    Start_And_Open();
    struct Case {
        const char* name;
        std::function<void()> set;
        int line;
        const char* expected;
    };
    // The highest bit set in Route_Flags decides the route type: 1 gives 1, 3 gives 2 and 5 gives
    // 3. The level is multiplied by 100, so "350" becomes 35000, and an empty box counts as 0.
    const Case cases[] = {
        {"VFR", [&] { w().Chk_VFR.Value(ui::vbChecked); }, 5, "type=VFR"},
        {"IFR", [&] { w().Chk_VFR.Value(ui::vbUnchecked); }, 5, "type=IFR"},
        {"no airway levels", [&] { m().Route_Flags = 0; }, 6, "routetype=0"},
        {"victor", [&] { m().Route_Flags = 1; }, 6, "routetype=1"},
        {"low", [&] { m().Route_Flags = 2; }, 6, "routetype=2"},
        {"victor and low", [&] { m().Route_Flags = 3; }, 6, "routetype=2"},
        {"victor and high", [&] { m().Route_Flags = 5; }, 6, "routetype=3"},
        {"FL350", [&] { w().Txt_PLN_Desc(4).Text("350"); }, 7, "cruising_altitude=35000"},
        {"no level", [&] { w().Txt_PLN_Desc(4).Text(""); }, 7, "cruising_altitude=0"},
        {"runway", [&] { w().Cbo_Pos.ListIndex(0); }, 10, "departure_position=22R"},
        {"parking without number",
         [&] {
             // The text is emptied explicitly, since a number left in it would be written. Without
             // a number the word PARKING is left out as well.
             w().Txt_Pos.Text("");
             w().Cbo_Pos.ListIndex(1);
         },
         10, "departure_position="},
        {"parking B 7",
         [&] {
             w().Txt_Pos.Text("B 7");
             w().Cbo_Pos.ListIndex(1);
         },
         10, "departure_position=PARKING B 7"},
        {"gate A 12",
         [&] {
             w().Txt_Pos.Text("A 12");
             w().Cbo_Pos.ListIndex(2);
         },
         10, "departure_position=GATE A 12"},
        {"alternate added", [&] { w().Chk_Alternate.Value(ui::vbChecked); }, 13,
         "alternate_name=EINN"},
        {"alternate left out", [&] { w().Chk_Alternate.Value(ui::vbUnchecked); }, 13,
         "alternate_name="},
        {"title edited", [&] { w().Txt_PLN_Title.Text("My own title"); }, 3, "title=My own title"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.set();
        EXPECT_EQ(Line(Proceed(), k.line), k.expected);
    }
}

// The five characters of the record become a sign, padded digits and ".00". "00364" gives
// "+000364.00" with six digits, while "-0012" gives "-0000012.00" with seven digits after the
// minus. Blanks count as zero.
TEST_F(GpsPlan, ElevationsOfTheAirports) {
    Start_And_Open();
    // Kept from the load so that each case patches the original record and not the one changed by
    // the case before.
    const std::string dep = w().Lbl_DEPAPT.Caption();
    struct Case {
        const char* field;
        const char* expected;
    };
    const Case cases[] = {
        {"00364", "+000364.00"},  {"00000", "+000000.00"}, {"     ", "+000000.00"},
        {"-0012", "-0000012.00"}, {"12000", "+012000.00"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.field);
        shared::navdb::AirportRecord a(dep);
        a.set(shared::navdb::AirportRecord::Elevation, k.field);
        // The plan takes the airport from this label, so the patched record has to be put back
        // before Proceed.
        w().Lbl_DEPAPT.Caption(a.text());
        const std::string plan = Proceed();
        EXPECT_EQ(Line(plan, 8),
                  std::string("departure_id=KBOS, N42* 21.86', W71* 0.31', ") + k.expected);
        // The waypoint repeats the position and elevation of the departure_id line, but ends in a
        // comma.
        EXPECT_EQ(Line(plan, 14),
                  std::string("waypoint.0=KBOS, A, N42* 21.86', W71* 0.31', ") + k.expected + ",");
    }
}

TEST_F(GpsPlan, TheLegsOfTheRangeOnly) {
    Start_And_Open();
    // The range ends at the final approach fix: neither the runway nor the missed approach.
    std::string plan = Proceed();
    EXPECT_EQ(plan.find("RW28"), std::string::npos);
    EXPECT_EQ(Line(plan, 25), "waypoint.11=FD28, I, N53* 24.60', W6* 12.00', +000000.00,");
    // A leg line whose position block is blank gives nothing, whatever its ident.
    EXPECT_EQ(plan.find("*Proc"), std::string::npos);
    // The marks as the writer reads them: moved, the range moves with them.
    m().FPL_Marks[simexport::kMarkFaf] = 4;
    // With the final fix mark at 4 the leg at index 4, BGR, is the last one written, and the
    // destination follows directly as waypoint.5. The range is read from the marks at each run and
    // not kept from the load.
    plan = Proceed();
    EXPECT_EQ(Line(plan, 18), "waypoint.4=BGR, V, N44* 51.00', W68* 52.50', +000000.00,");
    EXPECT_EQ(Line(plan, 19), "waypoint.5=EIDW, A, N53* 25.28', W6* 16.20', -0000012.00,");
}

} // namespace
} // namespace fs_test
