// The ATC flight plan message: its lines from the flight fields, the aircraft records and the
// main route's rows, each fixture's message written by hand and checked against the ICAO field
// layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planner/output/atc_message.h"
#include "tests/planner/output/atc_rows.h"
#include "tests/planner/output/fpl_check.h"
#include "tests/planner/output/output_fixture.h"

namespace output_test {
namespace {

const std::string kBos = Airport("KBOS", "BOSTON LOGAN INTL", "04236361-07100528-0150", "00020");
const std::string kDub = Airport("EIDW", "DUBLIN", "05342131-00616208-0040", "00242");
const std::string kSnn = Airport("EINN", "SHANNON", "05242110-00855238-0060", "00046");

class AtcTest : public OutputTest {
protected:
    void SetUp() override {
        OutputTest::SetUp();
        ASSERT_TRUE(planner::AIRLN_Load(ld()));
        Flight_Fields(m(), "52", "S", kBos, kDub, "12.00", kSnn, "*None");
        s().acft_rec = std::string(21, ' ') + "A320-DEM-TVA" + std::string(9, ' ') + "M";
        s().fleet_rec = Fleet_Record({});
        s().info_only = 0;
        s().trip_time = 365.4;
        rep().Lst_OS.Clear();
        rep().Lst_OS.AddItem("TVA0052 short plan");
        rep().Lbl_BlockTime.Caption("0650");
        rep().Txt_Pilot.Text("J. SMITH");
    }

    planner::Atc_Controls Controls() {
        return {&rep(),        &rep().Txt_OUT,       &rep().Lst_ATC,
                &rep().Lst_OS, &rep().Lbl_BlockTime, &rep().Txt_Pilot};
    }
    std::string Message() {
        planner::ICAO_FPL(prg(), Controls());
        return rep().Txt_OUT.Text();
    }
    void Route(const std::vector<Point>& pts, int toc, int tod, double dep_end, double arr_start,
               double iaf) {
        Fill_Route(dbg(), Calc_Rows(pts), toc, tod);
        s().dep_end = dep_end;
        s().arr_start = arr_start;
        s().iaf_idx = iaf;
    }
    // The message's route lines (item 15) alone.
    std::string Item15() {
        const std::string msg = Message();
        const auto start = msg.find("\r\n-", msg.find("\r\n-", msg.find("\r\n") + 2) + 2) + 2;
        const auto end = msg.find("\r\n-" + std::string("EIDW"), start);
        return msg.substr(start, end - start);
    }

    // Climb, a level change, speed changes of 10 and 9 knots, DCT legs, a change at the last
    // window row, several FIRs, the end at an "E" row.
    void Crossing() {
        Route({{"RWY04R", "KBOS", "F000", "0000", "00.00", "KZBW"},
               {"BOS5", "BOSOX", "F120", "0300", "00.10", "KZBW"},
               {"J581", "ALLEX", "F330", "0450", "00.30", "KZBW"},
               {"J581", "BRADD", "F330", "0455", "00.40", "KZBW"},
               {"DCT", "CYMON", "F350", "0459", "01.00", "CZQM"},
               {"DCT", "PORTI", "F350", "0469", "01.30", "CZQX"},
               {"NATB", "5530N", "F350", "0478", "02.00", "EGGX"},
               {"NATB", "5420N", "F250", "0469", "03.00", "EGGX"},
               {"UN546", "MALOT", "F245", "0400", "04.00", "EISN"},
               {"BAL1A", "BALIN", "F110", "0300", "04.30", "EISN"},
               {"ILS10", "EIDW", "F000", "0140", "06.05", "EISN", 'E'}},
              2, 8, 1, 8, 9);
    }
};

TEST_F(AtcTest, CrossingWithClimbChangesAndBoundaries) {
    Crossing();
    const std::string msg = Message();
    EXPECT_EQ(msg, "(FPL-TVA0052-IS\r\n"
                   "-A320/M-SDE2E3FGHIRW/C\r\n"
                   "-KBOS1200\r\n"
                   "-N0450F330 BOSOX J581 BRADD/N0459F350 DCT CYMON/N0469F350 DCT\r\n"
                   " PORTI NATB 5530N/N0400F240 NATB 5420N UN546 MALOT BAL1A BALIN\r\n"
                   "-EIDW0605 EINN\r\n"
                   "-EET/KZBW0030 CZQM0100 CZQX0130 EISN0400\r\n"
                   " REG/TVDEMA SEL/BJCK\r\n"
                   "-E/0650 P/TBN R/VE S/M J/L\r\n"
                   " A/WHITE BLUE\r\n"
                   " C/J. SMITH)\r\n");
    EXPECT_EQ(fpl_check::Check(msg), "");
    EXPECT_EQ(rep().Caption(), "ATC FLIGHTPLAN");
    EXPECT_EQ(Rows(rep().Lst_ATC),
              (std::vector<std::string>{"KZBW0030", "CZQM0100", "CZQX0130", "EISN0400"}));
}

TEST_F(AtcTest, EmptyShortPlanChangesNothing) {
    Crossing();
    rep().Lst_OS.Clear();
    rep().Caption("FLIGHTPLAN");
    rep().Txt_OUT.Text("kept");
    rep().Lst_ATC.AddItem("EGGX0100");
    EXPECT_EQ(Message(), "kept");
    EXPECT_EQ(rep().Caption(), "FLIGHTPLAN");
    EXPECT_EQ(Rows(rep().Lst_ATC), std::vector<std::string>{"EGGX0100"});
}

TEST_F(AtcTest, FlightNumberAndFlightType) {
    Crossing();
    const struct {
        const char *number, *type, *line1;
    } cases[] = {{"7", "S", "(FPL-TVA0007-IS"},
                 {"A7", "N", "(FPL-TVA0000-IN"},
                 // a "-" would end item 7 early
                 {"-5", "S", "(FPL-TVA0005-IS"},
                 {"0052", "", "(FPL-TVA0052-I"}};
    for (const auto& c : cases) {
        m().Txt_FltNr.Text(c.number);
        m().Txt_Scheduled.Text(c.type);
        const std::string msg = Message();
        EXPECT_EQ(msg.substr(0, msg.find("\r\n")), c.line1);
        EXPECT_EQ(fpl_check::Check(msg, *c.type == 0), "") << c.number;
    }
    // Only an empty flight type leaves item 8 without its type letter.
    EXPECT_NE(fpl_check::Check(Message()), "");
}

TEST_F(AtcTest, AirwayRunsBlankRowsAndDRows) {
    // Of a run of points on one airway only its first point and the point where the next
    // airway begins are written; rows with a blank level or speed, and "D" rows, write nothing.
    Route({{"SID1", "DEPAP", "F050", "0250"},
           {"SID1", "SIDEN", "F100", "0300"},
           {"UL9", "AAAAA", "F330", "0450"},
           {"UL9", "BBBBB", "F330", "0450"},
           {"UL9", "CCCCC", "", "0450"},
           {"UL9", "DDDDD", "F330", ""},
           {"UM1", "EEEEE", "F330", "0450", "00.00", "", 'D'},
           {"UM1", "FFFFF", "F330", "0450"},
           {"UM1", "GGGGG", "F330", "0450"},
           {"DCT", "HHHHH", "F330", "0450"},
           {"DCT", "IIIII", "F330", "0450"},
           {"STAR1", "JJJJJ", "F100", "0300"},
           {"ILS", "EIDW", "F000", "0140", "00.00", "", 'F'}},
          2, 4, 1, 10, 11);
    // SIDEN opens UL9; CCCCC, DDDDD and EEEEE are passed over, so FFFFF, the next point that
    // takes part, opens UM1; GGGGG is where DCT begins, HHHHH is followed by DCT again, IIIII
    // opens STAR1; the line breaks after 60 characters, and the route ends at JJJJJ, before the
    // "F" row, with no airway after it.
    EXPECT_EQ(Item15(), "-N0450F330 SIDEN UL9 FFFFF UM1 GGGGG DCT HHHHH DCT IIIII STAR1\r\n"
                        " JJJJJ");
}

TEST_F(AtcTest, MetricLevelsKilometresAndMach) {
    Route({{"SID1", "DEPAP", "F050", "0250"},
           {"B1", "AAAAA", "S350", "0450", "00.20", "UUWV", ' ', '3'},
           {"B1", "BBBBB", "S350", "0450", "00.40", "UUWV", ' ', '3'},
           {"B1", "CCCCC", "F370", "0470", "01.00", "UUWV", ' ', '2', "082"},
           {"B2", "DDDDD", "F370", "0470", "01.20", "UUWV", ' ', '2', "082"},
           {"B2", "EEEEE", "F370", "0470", "01.40", "UUWV", ' ', '2', "082"},
           {"ILS", "EIDW", "F000", "0140", "02.00", "UUWV", 'E'}},
          1, 5, 0, 4, 5);
    // The first group is row 1's: 450 knots in km/h (833.4) and FL 350 in tens of metres
    // (1066.8 to 1070); the change at BBBBB takes Mach 0.82 and F370 from row 3.
    EXPECT_EQ(Item15(), "-K0833S1070 DEPAP B1 BBBBB/M082F370 B1 CCCCC B2 EEEEE");
}

TEST_F(AtcTest, TopsWithoutIndexAndBoundariesWithoutChange) {
    // No top of climb or descent: C is 0 and W 1, the first group from row 0 and the
    // reference from row 1, so no change is found.
    Route({{"SID1", "DEPAP", "F050", "0250", "00.05", "KZBW"},
           {"J1", "AAAAA", "F330", "0450", "00.30", "KZBW"},
           {"J1", "BBBBB", "F330", "0450", "00.50", "CZQM"},
           {"J2", "CCCCC", "F245", "0420", "01.10", "CZQX"},
           {"J2", "DDDDD", "F245", "0420", "01.20", "CZQX"},
           {"ILS", "EIDW", "F000", "0140", "01.40", "EISN", 'E'}},
          -1, -1, 0, 3, 4);
    EXPECT_EQ(Item15(), "-N0250F050 DEPAP J1 BBBBB J2 DDDDD");
    // The FIR of the reference row only: CZQM and CZQX, crossed without a change, add nothing.
    EXPECT_EQ(Rows(rep().Lst_ATC), std::vector<std::string>{"KZBW0005"});
}

TEST_F(AtcTest, RouteWithoutArrivalProcedureEndsBeforeTheAirport) {
    // No "E" or "F" row: the route ends at the point before the destination's airport row, and
    // the change at the window's end, where the arrival part would begin at the airport (which
    // holds no level), takes its group from the next row.
    Route({{"SID1", "DEPAP", "F100", "0300"},
           {"J1", "AAAAA", "F330", "0450"},
           {"J1", "BBBBB", "F330", "0450"},
           {"J2", "CCCCC", "F350", "0450"},
           {"APT", "EIDW", " 002", "0360", "00.00", "", 'A'}},
          1, 4, 0, 4, 4);
    EXPECT_EQ(Item15(), "-N0450F330 DEPAP J1 BBBBB/N0450F350 J2 CCCCC");
}

struct ArrivalLevelCase {
    const char* airport_level; // of the airport row where the arrival part begins
    const char* item15;
};

TEST_F(AtcTest, NoGroupAtTheLevelOfTheAirport) {
    // The change at the window's end takes the arrival part's level, its units digit cut; an
    // airport row at level 0 (or one that the cut takes to 0) holds none, and the group shows
    // the next row's level instead of F000.
    const ArrivalLevelCase cases[] = {
        {"F000", "-N0450F330 DEPAP J1 BBBBB/N0450F350 J2 CCCCC"},
        {"F005", "-N0450F330 DEPAP J1 BBBBB/N0450F350 J2 CCCCC"},
        {"S000", "-N0450F330 DEPAP J1 BBBBB/N0450F350 J2 CCCCC"},
        {"F015", "-N0450F330 DEPAP J1 BBBBB/N0360F010 J2 CCCCC"},
    };
    for (const auto& c : cases) {
        Route({{"SID1", "DEPAP", "F100", "0300"},
               {"J1", "AAAAA", "F330", "0450"},
               {"J1", "BBBBB", "F330", "0450"},
               {"J2", "CCCCC", "F350", "0450"},
               {"APT", "EIDW", c.airport_level, "0360", "00.00", "", 'A'}},
              1, 4, 0, 4, 4);
        EXPECT_EQ(Item15(), c.item15) << c.airport_level;
    }
}

TEST_F(AtcTest, AReplanAtItsCruiseLevelTakesItsFirstGroupFromItsFirstRow) {
    // Started over 5420N (row 2) at the cruise level: no top of climb, and the rows up to the
    // start point were not calculated by the re-plan.
    Route({{"BOS5", "DEPAP", "", ""},
           {"DCT", "5330N", "", ""},
           {"DCT", "5420N", "", ""},
           {"DCT", "DOGAL", "F370", "0441", "00.21", "EGGX"},
           {"UN560", "TOLMA", "F370", "0441", "00.42", "EGGX"},
           {"UN560", "BEL", "F270", "0400", "00.59", "EISN"},
           {"ILS10", "EIDW", "F000", "0140", "01.13", "EISN", 'E'}},
          -1, 5, 0, 5, 6);
    s().ifl_fuel = 8000;
    s().pbr_row = 2;
    EXPECT_EQ(Item15(), "-N0441F370 DOGAL UN560 BEL");
    EXPECT_EQ(Rows(rep().Lst_ATC), std::vector<std::string>{"EGGX0021"});
}

TEST_F(AtcTest, AnAirportFlownOverAsARoutePointIsWritten) {
    Route({{"SID1", "DEPAP", "F100", "0300"},
           {"J1", "AAAAA", "F330", "0450"},
           {"DCT", "EINN", "F330", "0450", "00.00", "", 'A'},
           {"J2", "CCCCC", "F330", "0450"},
           {"ILS", "EIDW", "F000", "0140", "00.00", "", 'E'}},
          1, 4, 0, 4, 4);
    EXPECT_EQ(Item15(), "-N0450F330 DEPAP J1 AAAAA DCT EINN J2 CCCCC");
}

TEST_F(AtcTest, SpeedChangeOfTenWritesAGroupAndNineDoesNot) {
    const struct {
        const char* tas;
        const char* route;
    } cases[] = {{"0460", "-N0450F330 AAAAA J1 BBBBB/N0460F330 J1 DDDDD"},
                 {"0459", "-N0450F330 AAAAA J1 DDDDD"},
                 {"0440", "-N0450F330 AAAAA J1 BBBBB/N0440F330 J1 DDDDD"},
                 {"0441", "-N0450F330 AAAAA J1 DDDDD"}};
    for (const auto& c : cases) {
        Route({{"SID1", "DEPAP", "F100", "0300"},
               {"J1", "AAAAA", "F330", "0450"},
               {"J1", "BBBBB", "F330", "0450"},
               {"J1", "CCCCC", "F330", c.tas},
               {"J1", "DDDDD", "F330", c.tas},
               {"ILS", "EIDW", "F000", "0140", "00.00", "", 'E'}},
              1, 5, 1, 4, 4);
        EXPECT_EQ(Item15(), c.route) << c.tas;
    }
}

TEST_F(AtcTest, TotalEetRoundsHalvesUpward) {
    Crossing();
    const struct {
        double minutes;
        const char* item16;
    } cases[] = {{119.6, "-EIDW0200 EINN"},
                 {125.4, "-EIDW0205 EINN"},
                 {59.5, "-EIDW0100 EINN"},
                 {60.49, "-EIDW0100 EINN"},
                 {1500, "-EIDW2500 EINN"}};
    for (const auto& c : cases) {
        s().trip_time = c.minutes;
        const std::string msg = Message();
        EXPECT_NE(msg.find("\r\n" + std::string(c.item16) + "\r\n"), std::string::npos)
            << c.minutes;
    }
}

TEST_F(AtcTest, AfterAPbrRunTheTotalIsTheWholeRoutes) {
    // The PBR plan's trip (to the decision point and on to the PBR airport) ends before the
    // boundaries the whole route crosses; the message tells the whole route, as its rows do.
    Crossing();
    s().trip_time = 114; // 01.54
    s().main_trip_time = 365.4;
    const struct {
        int stage;
        const char* item16;
    } cases[] = {{2, "-EIDW0605 EINN"}, {0, "-EIDW0154 EINN"}};
    for (const auto& c : cases) {
        s().pbr_stage = c.stage;
        const std::string msg = Message();
        EXPECT_NE(msg.find("\r\n" + std::string(c.item16) + "\r\n"), std::string::npos) << msg;
        if (c.stage == 2) {
            EXPECT_EQ(fpl_check::Check(msg), "");
        }
    }
    EXPECT_EQ(fpl_check::Check(Message()), "item 18 EET/: EISN0400 after the total 0154");
}

TEST_F(AtcTest, BoundaryEstimatesBreakAfterSixtyFiveCharacters) {
    // Sixteen FIRs, each taken up by a level change: seven items on the first line (67
    // characters), eight on the next (72, beginning with a blank), and the last alone. Row 1
    // holds the top of climb in FIR FAIR; from row 3 on every row is a new FIR at a level
    // other than its predecessor's.
    std::vector<std::string> rows = {Calc_Row({"SID1", "DEPAP", "F100", "0300"})};
    for (int j = 1; j <= 17; ++j) {
        const int f = j < 2 ? 0 : j - 2;
        const std::string ident = "P" + shared::Format(j, "0000");
        const std::string fir = std::string("F") + static_cast<char>('A' + f) + "IR";
        const std::string time = shared::Format(f, "00") + ".00";
        const char* level = j == 1 || j % 2 == 0 ? "F350" : "F330";
        rows.push_back(Calc_Row({"DCT", ident.c_str(), level, "0450", time.c_str(), fir.c_str()}));
    }
    rows.push_back(Calc_Row({"ILS", "EIDW", "F000", "0140", "20.00", "EISN", 'E'}));
    Fill_Route(dbg(), rows, 1, 18);
    s().dep_end = 1;
    s().arr_start = 17;
    s().iaf_idx = 17;
    s().trip_time = 1200; // the destination's 20.00, after the last boundary
    const std::string msg = Message();
    EXPECT_NE(msg.find("\r\n-EET/FAIR0000 FBIR0100 FCIR0200 FDIR0300 FEIR0400 FFIR0500 "
                       "FGIR0600\r\n FHIR0700 FIIR0800 FJIR0900 FKIR1000 FLIR1100 FMIR1200 "
                       "FNIR1300 FOIR1400\r\n FPIR1500\r\n REG/TVDEMA SEL/BJCK\r\n"),
              std::string::npos)
        << msg;
    EXPECT_EQ(rep().Lst_ATC.ListCount(), 16);
    EXPECT_EQ(fpl_check::Check(msg), "");
}

TEST_F(AtcTest, NoEstimatesNoneAlternatesAndBlankFleetItems) {
    // Without boundary estimates the empty line stays and REG/ opens item 18 with its own "-";
    // "*None" alternates, a blank SELCAL, R/, S/, J/, D/ and A/ are left out; hyphens and
    // parentheses of the free texts become blanks.
    Route({{"SID1", "DEPAP", "F100", "0300"},
           {"DCT", "AAAAA", "F330", "0450"},
           {"DCT", "BBBBB", "F330", "0450", "00.00", "", 'E'}},
          1, 2, 0, 1, 1);
    Fleet f;
    f.reg = "TV-(DEMA)";
    f.selcal = "";
    f.radio = f.survival = f.jackets = f.dinghies = f.colour = "";
    s().fleet_rec = Fleet_Record(f);
    m().Lst_AltApt.List(0, "*None");
    rep().Txt_Pilot.Text("ANNE-MARIE (CAPT)");
    const std::string msg = Message();
    EXPECT_EQ(msg, "(FPL-TVA0052-IS\r\n"
                   "-A320/M-SDE2E3FGHIRW/C\r\n"
                   "-KBOS1200\r\n"
                   "-N0450F330 DEPAP DCT AAAAA\r\n"
                   "-EIDW0605\r\n"
                   "\r\n"
                   "-REG/TVDEMA\r\n"
                   "-E/0650 P/TBN\r\n"
                   "\r\n"
                   " C/ANNE MARIE  CAPT )\r\n");
    EXPECT_EQ(fpl_check::Check(msg), "");
}

TEST_F(AtcTest, InformationOnlyBanner) {
    Crossing();
    const std::string stars = "   " + std::string(61, '*');
    const std::string banner =
        " C/J. SMITH)\r\n\r\n" + stars +
        "\r\n   !!! NOT FOR REAL FLIGHTS OR NAVIGATION - INFORMATION ONLY !!!\r\n" + stars + "\r\n";
    for (std::int16_t flag : {0, 1, -1}) {
        s().info_only = flag;
        const std::string msg = Message();
        const bool ends_in_banner =
            msg.size() > banner.size() &&
            msg.compare(msg.size() - banner.size(), banner.size(), banner) == 0;
        EXPECT_EQ(ends_in_banner, flag == -1) << flag;
        if (flag != -1) {
            EXPECT_EQ(msg.substr(msg.size() - 14), " C/J. SMITH)\r\n");
        }
        EXPECT_EQ(fpl_check::Check(msg), "");
    }
}

TEST_F(AtcTest, DamagedRowsAndIndicesStayInsideTheTables) {
    const std::vector<std::string> short_rows = {"", "DCT", "J1     AAAAA      F3x0", "\xFF\xFE"};
    const double indices[] = {-5, 0, 3, 1e12, -1e12, 1e300};
    for (double a : indices)
        for (double b : indices) {
            Fill_Route(dbg(), short_rows, 99999, 7);
            s().dep_end = a;
            s().iaf_idx = b;
            s().arr_start = b;
            const std::string msg = Message();
            EXPECT_EQ(msg.rfind("(FPL-TVA0052-IS\r\n", 0), 0u);
            EXPECT_NE(msg.find(" C/J. SMITH)\r\n"), std::string::npos);
        }
    dbg().Lst_MAIN.Clear();
    dbg().Lst_Calc.Clear();
    EXPECT_EQ(Message().rfind("(FPL-", 0), 0u);
}

// The checker itself: a well-formed message, then broken forms of it.
TEST(FplCheck, RejectsBrokenMessages) {
    const std::string good = "(FPL-TVA0052-IS\r\n"
                             "-A320/M-SDE2E3FGHIRW/C\r\n"
                             "-KBOS1200\r\n"
                             "-N0450F330 BOSOX J581 BRADD/N0459F350 DCT CYMON\r\n"
                             "-EIDW0605 EINN\r\n"
                             "-EET/KZBW0030 CZQM0100\r\n"
                             " REG/TVDEMA SEL/BJCK\r\n"
                             "-E/0650 P/TBN R/VE\r\n"
                             " A/WHITE BLUE\r\n"
                             " C/J SMITH)\r\n";
    ASSERT_EQ(fpl_check::Check(good), "");
    auto with = [&good](const std::string& from, const std::string& to) {
        std::string m = good;
        m.replace(m.find(from), from.size(), to);
        return m;
    };
    const std::string broken[] = {
        with("(FPL-", "FPL-"),
        with(" C/J SMITH)", " C/J SMITH"),
        with("-KBOS1200\r\n", ""),
        with("TVA0052", "TVA00052"),
        with("-IS", "-IQ"),
        with("-IS", "-I"),
        with("A320/M", "A320M"),
        with("A320/M", "A320/X"),
        with("/C\r\n", "\r\n"),
        with("KBOS1200", "KBOS2460"),
        with("N0450F330", "F330N0450"),
        with("N0450F330", "N450F330"),
        with("BOSOX J581", "BOSOX  J581"),
        with("BRADD/N0459F350", "BRADD /N0459F350"),
        with("DCT CYMON", "DCT CYMON-X"),
        with("EIDW0605 EINN", "EIDW0605 EINN EGAA EGPF"),
        with("EIDW0605", "EIDW065"),
        with("KZBW0030", "KZBW030"),
        with(" REG/TVDEMA", " SEL/TVDEMA"),
        with("-EET/", "-EETX/"),
        with("-E/0650", "-E/650"),
        with(" A/WHITE BLUE\r\n C/J SMITH)", " C/J SMITH A/WHITE)"),
        with(" C/J SMITH)\r\n", " C/J SMITH)\r\nMORE\r\n"),
        with("(FPL-TVA0052-IS\r\n", "(FPL-TVA0052-IS\n"),
        with("J SMITH", "J (SMITH"),
    };
    for (const auto& b : broken) EXPECT_NE(fpl_check::Check(b), "") << b;
}

} // namespace
} // namespace output_test
