// The simulator flight plan and its drawing commands: golden plans written by hand from the
// flight's rows, read back by the plotter's line rules.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "planner/output/erops_drawing.h"
#include "planner/output/sim_plan.h"
#include "tests/planner/output/atc_rows.h"
#include "tests/planner/output/output_fixture.h"

namespace output_test {
namespace {

const char* kStops = "STOPS/EROPS          A320-DEM-TVA Y    0350 OEI.CRS 150 OEI          0700 "
                     "OEI.CRS 170 OEI <";

// A calculation row with the columns the plan reads.
struct Plan_Point {
    const char* airway;
    const char* ident;
    const char* level;
    const char* block; // position block, "" for a row without position
    char key = 'W';    // waypoint key kind: "A" airport, "G", "N", "V"
    char point = ' ';  // route record kind: "R" route point
    char section = '2';
    const char* region = "  ";
    char first = ' '; // column 144: "G" an airport taken as a route point
};

std::string Plan_Row(const Plan_Point& p) {
    std::string r(215, ' ');
    auto put = [&r](int a, int b, std::string_view t) { shared::Put_Cols(r, a, b, t); };
    put(1, 6, p.airway);
    put(8, 12, p.ident);
    put(20, 23, p.level);
    put(100, 121, p.block);
    put(122, 123, p.region);
    r[124] = p.key;
    r[143] = p.first;
    r[144] = p.point;
    r[145] = p.section;
    return r;
}

// A scenario line: the airport's ICAO, its flags at columns 13-17 and its position block.
std::string Scenario(const char* icao, const char* flags, const char* block) {
    std::string l = Airport(icao, "", block, "00000");
    shared::Put_Cols(l, 13, 17, flags);
    return l;
}

// An EROPS result line: kind, the airport at columns 7-10 and a point's position at 49-62.
std::string Result(const char* kind, const char* icao, const char* position = "") {
    std::string l(70, ' ');
    shared::Put_Cols(l, 1, 5, kind);
    shared::Put_Cols(l, 7, 10, icao);
    shared::Put_Cols(l, 49, 62, position);
    return l;
}

class SimPlanTest : public OutputTest {
protected:
    void SetUp() override {
        OutputTest::SetUp();
        ASSERT_TRUE(planner::AIRLN_Load(ld()));
        Flight_Fields(m(), "52", "S",
                      Airport("KXYZ", "TEST FIELD", "04236361-07100528-0150", "00364"),
                      Airport("EIDW", "DUBLIN", "05342131-00616208-0040", "-0010"), "12.00",
                      "*None", "*None");
        s().max_fl = 390;
        s().stops_rec = kStops;
        dbg().Lst_ETOUT.Clear();
    }

    void Select_Airline(const std::string& code) {
        for (int k = 0; k < m().Cbo_AIRLN.ListCount(); ++k)
            if (m().Cbo_AIRLN.List(k).rfind(code, 0) == 0) m().Cbo_AIRLN.ListIndex(k);
    }
    ui::ListBox& Eapt() { return win_->stops_window.Lst_EAPT; }

    // The route of the golden plans; rows 10 and on follow the missed-approach row.
    void Route() {
        const std::vector<Plan_Point> pts = {
            {"RWY04R", "KXYZ", "F000", "04236361-07100528-0150", 'A', ' ', '1', "  ", 'G'},
            {"BOS5", "BOSOX", "F120", "04230000-07030000-0150", 'V', ' ', '1'},
            {"J581", "BOSOX", "F120", "04230000-07030000-0150", 'V'},
            {"* TOC", "ALLEX", "F350", ""},
            {"J581", "ALLEX", "F350", "04500000-06500000-0150", 'W', 'R', '2', "K6"},
            {"DIR", "5530N", "F350", "05500000-03000000-0150", 'W', 'R'},
            {"NATB", "CYMON", "S350", "05300000-01500000-0100", 'N'},
            {"DCT", "EINN", "F200", "05242110-00855238-0060", 'A'},
            {"DCT", "RW10", "F030", "05325000-00615000-0040", 'G', ' ', '4'},
            {"BAL1A", "BALIN", "F050", "05330000-00620000-0040", 'V', ' ', '5'},
            {"MAPT", "MAPT1", "F020", "05340000-00610000-0040", 'W', 'R'},
            {"DCT", "AFTER", "F020", "05340000-00610000-0040", 'W'},
        };
        std::vector<std::string> rows;
        for (const auto& p : pts) rows.push_back(Plan_Row(p));
        Fill_Route(dbg(), rows, 4, 7);
        s().missed_idx = 10;
    }

    std::string Written(const std::string& name) {
        std::ifstream in(root_ / "Flplan" / "FS2K" / name, std::ios::binary);
        std::ostringstream b;
        b << in.rdbuf();
        return b.str();
    }
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string t;
        for (const auto& l : lines) t += l + "\r\n";
        return t;
    }
};

const std::vector<std::string> kHead = {
    "[flightplan]",
    "title=TVA0052_E - KXYZ to EIDW",
    "description=KXYZ, EIDW",
    "type=IFR",
    "routetype=3",
    "cruising_altitude=39000",
    "departure_id=KXYZ, N42* 21.82', W71* 0.32', +000364.00",
    "departure_position=",
    "destination_id=EIDW, N53* 25.28', W6* 9.72', -0000010.00",
    "departure_name=TEST FIELD",
    "destination_name=DUBLIN",
    "alternate_name=",
};
const std::vector<std::string> kWaypoints = {
    "waypoint.0=KXYZ, A, N42* 21.82', W71* 0.32', +000364.00,",
    "waypoint.1=BOSOX, V, N42* 18.00', W70* 18.00', +012000.00,",
    "waypoint.2=K6ALLEX, I+LOCWAY, N45* 0.00', W65* 0.00', +035000.00,",
    "waypoint.3=5530N, I, N55* 0.00', W30* 0.00', +035000.00,",
    "waypoint.4=CYMON, N, N53* 0.00', W15* 0.00', +035000.00,",
    "waypoint.5=RW10, I, N53* 15.00', W6* 9.00', +000000.00,",
    "waypoint.6=EIDW, A, N53* 25.28', W6* 9.72', -0000010.00,",
};

TEST_F(SimPlanTest, ApprovedAircraftWithoutScenarioEndsInTheEmptyLine) {
    // Row 0 (an airport taken as a route point) is never read; the repeated BOSOX, the row without
    // position, the airport row EINN, the section "5" row and the rows from the missed-approach row
    // on give no line; a "G" point is kind "I" at altitude zero; an "R" row off a "DIR" leg carries
    // its region code and "+LOCWAY"; an "S" level counts in hundreds of feet.
    Route();
    ASSERT_TRUE(planner::Sim_PLN(prg(), Eapt()));
    std::vector<std::string> want = kHead;
    want.insert(want.end(), kWaypoints.begin(), kWaypoints.end());
    want.push_back("");
    EXPECT_EQ(Written("TVA0052_E.PLN"), Joined(want));
}

TEST_F(SimPlanTest, AircraftWithoutApprovalAndFlightSeven) {
    Route();
    s().stops_rec.clear();
    m().Txt_FltNr.Text("7");
    ASSERT_TRUE(planner::Sim_PLN(prg(), Eapt()));
    std::vector<std::string> want = kHead;
    want[1] = "title=TVA0007 - KXYZ to EIDW";
    want.insert(want.end(), kWaypoints.begin(), kWaypoints.end());
    EXPECT_EQ(Written("TVA0007.PLN"), Joined(want));
    EXPECT_FALSE(fs::exists(root_ / "Flplan" / "FS2K" / "TVA0007_E.PLN"));
}

TEST_F(SimPlanTest, RouteTypeZeroWithoutRoutePointsBeforeTheMissedApproach) {
    Route();
    s().missed_idx = 4; // the "R" rows 4, 5 and 10 now lie beyond it
    const auto lines = planner::Sim_Plan_Lines(prg(), Eapt());
    EXPECT_EQ(lines[4], "routetype=0");
    // BOSOX alone between the airports.
    EXPECT_EQ(lines[13], "waypoint.1=BOSOX, V, N42* 18.00', W70* 18.00', +012000.00,");
    EXPECT_EQ(lines[14], "waypoint.2=EIDW, A, N53* 25.28', W6* 9.72', -0000010.00,");
}

TEST_F(SimPlanTest, ScenarioDrawingAfterTheWaypoints) {
    Route();
    Eapt().AddItem(Scenario("CYQX", "S  S ", "04895222-05456806-0200"));
    Eapt().AddItem(Scenario("BIKF", "SE SE", "06398500-02260556-0150"));
    Eapt().AddItem(Scenario("EINN", "     ", "05242110-00855238-0060"));
    for (const std::string& l :
         {Result("TYP:", ""), Result("ETP:", "", "55.50N/030.25W"), Result("RET:", "CYQX"),
          Result("FWD:", "BIKF"), Result("EEP:", "", "51.50N/008.33E"), Result("STOPS", "BIKF"),
          Result("EROPS", "BIKF"), Result("ETP:", "", "45.00N/040.00W"), Result("RET:", "LPLA"),
          Result("FWD:", "LPPD"), Result("EEX:", "", "60.00N/020.00W"), Result("STOPS", "EINN"),
          Result("EROPS", "EINN")})
        dbg().Lst_ETOUT.AddItem(l);
    ASSERT_TRUE(planner::Sim_PLN(prg(), Eapt()));
    std::vector<std::string> want = kHead;
    want.insert(want.end(), kWaypoints.begin(), kWaypoints.end());
    const std::vector<std::string> drawing = {
        "",
        "Color 206 047 202",
        "TextBox  N4857.13/W05434.08  CYQX",
        "Color 120 45 25",
        "Arc  N4857.13/W05434.08  0350  360  360",
        "Color 206 047 202",
        "TextBox  N6359.10/W02236.33  BIKF",
        "Color 120 45 25",
        "Arc  N6359.10/W02236.33  0350  360  360",
        "Color 206 047 202",
        "Arc  N6359.10/W02236.33  0700  360  360",
        "Color 206 047 202",
        "TextBox  N5225.27/W00833.14  EINN",
        "Color 120 45 25",
        "Line  Dot  N4857.13/W05434.08  N5530.00/W03015.00",
        "Color 120 45 25",
        "Line  Dot  N6359.10/W02236.33  N5530.00/W03015.00",
        "Text  N5530.00/W03015.00  ETP",
        "Color 255 0 0",
        "Line  Dot  N6359.10/W02236.33  N5130.00/E00819.80",
        "Text  N5130.00/E00819.80  EEP",
        "Color 255 0 0",
        "Line  Dot  N5225.27/W00833.14  N6000.00/W02000.00",
        "Text  N6000.00/W02000.00  EEX",
    };
    want.insert(want.end(), drawing.begin(), drawing.end());
    const std::string text = Written("TVA0052_E.PLN");
    EXPECT_EQ(text, Joined(want));

    // Read by the plotter's rules: the keys it relies on, waypoints counted from 0 with ident,
    // type, latitude, longitude and altitude separated by ", " and a closing ","; after the
    // empty line, commands of the drawing language with their positions.
    std::istringstream in(text);
    std::string line;
    std::vector<std::string> got;
    while (std::getline(in, line)) {
        ASSERT_FALSE(line.empty());
        ASSERT_EQ(line.back(), '\r');
        line.pop_back();
        got.push_back(line);
    }
    ASSERT_EQ(got[0], "[flightplan]");
    const std::regex key("(title|cruising_altitude|departure_name|destination_name)=(.*)");
    const std::regex wpt(
        "waypoint\\.(\\d+)=([A-Z0-9]+), ([A-Z]+(\\+LOCWAY)?), "
        "([NS]\\d{1,2}\\* \\d{1,2}\\.\\d\\d'), ([EW]\\d{1,3}\\* \\d{1,2}\\.\\d\\d'), "
        "([+]\\d{6}|-\\d{7})\\.\\d\\d,");
    const std::string pos = "[NS]\\d{4}\\.\\d\\d/[EW]\\d{5}\\.\\d\\d";
    const std::regex cmd("Color \\d{1,3} \\d{1,3} \\d{1,3}|TextBox  " + pos + "  [A-Z]{4}|Arc  " +
                         pos + "  \\d{4}  360  360|Line  Dot  " + pos + "  " + pos + "|Text  " +
                         pos + "  (ETP|EEP|EEX)");
    int keys = 0, next_wpt = 0;
    std::size_t i = 1;
    for (; i < got.size() && !got[i].empty(); ++i) {
        std::smatch mt;
        if (std::regex_match(got[i], mt, key)) ++keys;
        if (std::regex_match(got[i], mt, wpt))
            EXPECT_EQ(std::stoi(mt[1]), next_wpt++);
        else if (got[i].rfind("waypoint.", 0) == 0)
            ADD_FAILURE() << got[i];
    }
    EXPECT_EQ(keys, 4);
    EXPECT_EQ(next_wpt, 7);
    ASSERT_LT(i, got.size());
    for (++i; i < got.size(); ++i) EXPECT_TRUE(std::regex_match(got[i], cmd)) << got[i];
}

TEST_F(SimPlanTest, NameKeepsToItsFolderAndTheWriteIsWhole) {
    m().Cbo_AIRLN.AddItem("../A  ");
    Select_Airline("../A");
    EXPECT_EQ(planner::Sim_Plan_Name(prg()), ".._A0052_E.PLN");
    Route();
    ASSERT_TRUE(planner::Sim_PLN(prg(), Eapt()));
    EXPECT_TRUE(fs::exists(root_ / "Flplan" / "FS2K" / ".._A0052_E.PLN"));
    // A folder standing where the plan goes: the write fails and nothing is cut.
    fs::create_directories(root_ / "Flplan" / "FS2K" / "TVA0052_E.PLN");
    Select_Airline("TVA");
    EXPECT_FALSE(planner::Sim_PLN(prg(), Eapt()));
}

TEST_F(SimPlanTest, DamagedRowsGiveZeroPositionsWithoutRunningPastTheTable) {
    Fill_Route(dbg(), {"", "DCT", std::string(150, '\xFF'), "J1     AAAAA      Fx0"}, 1, 2);
    for (double missed : {-1e300, -1.0, 0.0, 2.0, 1e12, 1e300}) {
        s().missed_idx = missed;
        const auto lines = planner::Sim_Plan_Lines(prg(), Eapt());
        ASSERT_GE(lines.size(), 14u);
        EXPECT_EQ(lines[12], "waypoint.0=KXYZ, A, N42* 21.82', W71* 0.32', +000364.00,");
    }
}

TEST(EropsDrawing, CasesOfTheScenarioAndResults) {
    const std::string a = Scenario("CYQX", "S    ", "04895222-05456806-0200");
    const std::string b = Scenario("BIKF", "    E", "06398500-02260556-0150");
    // Nothing at all: no command.
    EXPECT_TRUE(planner::EROPS_Drawing({}, {}, kStops).empty());
    // Listed twice, drawn twice; a result naming an airport absent from the scenario draws
    // nothing; a result line that ends the list names no airport after it.
    const auto twice = planner::EROPS_Drawing(
        {a, a, b},
        {Result("EEP:", "", "51.50N/008.33E"), Result("STOPS", "LPLA"), Result("EROPS", "LPLA"),
         Result("EEX:", "", "60.00N/020.00W"), Result("STOPS", "CYQX")},
        kStops);
    EXPECT_EQ(twice, (std::vector<std::string>{
                         "Color 206 047 202", "TextBox  N4857.13/W05434.08  CYQX",
                         "Color 120 45 25", "Arc  N4857.13/W05434.08  0350  360  360",
                         "Color 206 047 202", "TextBox  N4857.13/W05434.08  CYQX",
                         "Color 120 45 25", "Arc  N4857.13/W05434.08  0350  360  360",
                         "Color 206 047 202", "TextBox  N6359.10/W02236.33  BIKF",
                         "Color 206 047 202", "Arc  N6359.10/W02236.33  0700  360  360"}));
    // Its lines are drawn twice too: the exit point's airport stands two lines after it.
    const auto lines = planner::EROPS_Drawing(
        {a, a},
        {Result("EEX:", "", "51.50N/008.33E"), Result("STOPS", "BIKF"), Result("STOPS", "CYQX")},
        kStops);
    const std::vector<std::string> line = {"Color 255 0 0",
                                           "Line  Dot  N4857.13/W05434.08  N5130.00/E00819.80",
                                           "Text  N5130.00/E00819.80  EEX"};
    ASSERT_EQ(lines.size(), 4u + 4 + 6);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 8, lines.begin() + 11), line);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 11, lines.end()), line);
}

TEST(EropsDrawing, Positions) {
    EXPECT_EQ(planner::Point_Position(Result("ETP:", "", "51.50N/008.33E")), "N5130.00/E00819.80");
    EXPECT_EQ(planner::Point_Position(Result("ETP:", "", "33.99S/070.01W")), "S3359.40/W07000.60");
    EXPECT_EQ(planner::Scenario_Position(Scenario("XXXX", "", "-3399995-07099992-0000")),
              "S3359.99/W07059.99");
    EXPECT_EQ(planner::Scenario_Position(Scenario("XXXX", "", "05130000000819800+0000")),
              "N5118.00/E00811.88");
    // Short lines keep the form, with zero minutes.
    EXPECT_EQ(planner::Scenario_Position("EGLL"), "N  00.00/E   00.00");
    EXPECT_EQ(planner::Point_Position("ETP:"), "   00.00/    00.00");
}

} // namespace
} // namespace output_test
