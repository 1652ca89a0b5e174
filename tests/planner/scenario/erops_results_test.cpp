// The results of a STOPS/EROPS scenario: the point and diversion lines of each critical point,
// the extra fuel, the range states and warnings, the airports' time lines and the alternates'
// windows, the map points, and the scenario calculation around the scan.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "planner/engine/command/calc_command.h"
#include "planner/scenario/erops/erops_calc.h"
#include "planner/scenario/erops/erops_point.h"
#include "planner/scenario/erops/erops_times.h"
#include "planner/scenario/scenario_file.h"
#include "shared/numbers/format.h"
#include "shared/text/columns.h"
#include "tests/planner/engine2/calc_fixture.h"
#include "tests/planner/scenario/positions.h"
#include "tests/planner/scenario/scenario_fixture.h"

namespace {

using scenario_test::Pos;

// A leg's end row of Lst_EWPT: ident, leg distance, leg time (min), leg fuel, gross weight, trip
// fuel and elapsed time at the waypoint; a negative number leaves its field blank.
struct Leg {
    std::string ident = "ABCDE";
    double dist = 100, time = 20, fuel = 1000, weight = 60000, trip = 5000;
    std::string eet = "02.00";
    double lat = 50, lon = -30;
};

std::string Row(const Leg& g) {
    std::string r(220, ' ');
    const auto put = [&](int a, int b, double v, const char* pattern) {
        if (v >= 0) shared::Put_Cols(r, a, b, shared::Format(v, pattern));
    };
    shared::Put_Cols(r, 8, 12, g.ident);
    put(29, 33, g.dist, "00000");
    put(35, 37, g.time, "000");
    put(39, 42, g.fuel, "0000");
    put(44, 49, g.weight, "000000");
    put(51, 56, g.trip, "000000");
    shared::Put_Cols(r, 57, 61, g.eet);
    shared::Put_Cols(r, 100, 121, Pos(g.lat, g.lon));
    return r;
}

std::string Line(const std::string& icao, const std::string& flags, double lat, double lon) {
    std::string l(128, ' ');
    shared::Put_Cols(l, 1, 4, icao);
    shared::Put_Cols(l, 6, 10, "NAME ");
    shared::Put_Cols(l, 13, 17, flags);
    shared::Put_Cols(l, 50, 71, Pos(lat, lon));
    return l;
}

// A time line from its fields: head (10), arrival, window open and close, regime reached in,
// regime left in.
std::string TL(const std::string& head, const std::string& arr, const std::string& open,
               const std::string& close, const std::string& in, const std::string& out) {
    return head + "  " + arr + " : " + open + " - " + close + "  " + in + " / " + out;
}
const std::string kBlank = "     ", kNoTime = "  .  ";

// A 70-column line from its fields: (first column, text).
std::string Cols70(const std::vector<std::pair<int, std::string>>& fields) {
    std::string l(70, ' ');
    for (const auto& [col, text] : fields)
        shared::Put_Cols(l, col, col + static_cast<int>(text.size()) - 1, text);
    return l;
}

class EropsResults : public engine2_test::CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        s().fix_wind = 1;
        s().perf_fac = 1;
        s().fuel_fac = 1;
        s().out_fuel_fac = 1;
        s().out_wt_fac = 1;
        s().out_fuel_fmt = "0";
        s().out_wt_fmt = "0";
        s().taxi_fuel = 200;
        s().req_res = 2000;
        s().bias_fac = 1;
        s().stops_lim = 350;
        s().erops_lim = 700;
        s().dep_min = 600; // 10.00
        s().trip_time = 400;
        s().ero_fuel = 0;
        m().Txt_FuelLD.Text("20000");
        m().Txt_Toff.Text("15");
        dbg().Lbl_ACFTID.Caption("A320-DEM-TVA");
        // 300 kt; 2000 kg an hour in the STOPS table, 2500 in the EROPS one.
        Table("S.CRS", 2000);
        Table("E.CRS", 2500);
        Records("S.CRS", "E.CRS");
        Scenario({Line("AAAA", "   S ", 40, -30), Line("BBBB", "S  S ", 50, -30),
                  Line("CCCC", "SE   ", 60, -30)});
    }
    void Table(const std::string& name, double flow) {
        std::ofstream(root_ / "Aircraft" / "A320-DEM-TVA" / name, std::ios::binary)
            << "TEST                           1 CRU\r\n"
            << "000999  999999  000000  000300  " << shared::Format(flow, "000000") << "\r\n";
    }
    void Records(const std::string& stops, const std::string& erops) {
        std::string rec(90, ' ');
        shared::Put_Cols(rec, 1, 20, "STOPS/EROPS");
        shared::Put_Cols(rec, 45, 51, stops);
        shared::Put_Cols(rec, 53, 59, "150 OEI");
        shared::Put_Cols(rec, 75, 81, erops);
        shared::Put_Cols(rec, 83, 89, "170 DRD");
        s().stops_rec = rec;
    }
    void Scenario(const std::vector<std::string>& lines) {
        dbg().Lst_ETOP.Clear();
        for (const auto& l : lines) dbg().Lst_ETOP.AddItem(l);
        planner::Scenario_Time_Lines(prg());
    }
    void Legs(const std::vector<Leg>& legs) {
        dbg().Lst_EWPT.Clear();
        for (const auto& g : legs) dbg().Lst_EWPT.AddItem(Row(g));
    }
    // One point written at the end row 1 of a leg `g`.
    std::string Point(const Leg& g, int k, double fwd, double ret, double dist,
                      const std::string& pos, const std::string& mode, std::string status,
                      const std::string& kind) {
        Legs({Leg{}, g});
        dbg().Lst_ETOUT.Clear();
        planner::EROPS_Point(prg(), 1, k, g.dist, fwd, ret, dist, pos, mode, status, kind);
        return status;
    }
    std::vector<std::string> Out() const {
        std::vector<std::string> v;
        for (int i = 0; i < prg_->frm_dbg().Lst_ETOUT.ListCount(); ++i)
            v.push_back(prg_->frm_dbg().Lst_ETOUT.List(i));
        return v;
    }
    std::string Time_Line(int i) { return dbg().Lst_EROTIMES.List(i); }
};

const std::string kSouthEast = "-4512345012345678"; // 45.12345 S, 123.45678 E

TEST_F(EropsResults, AnEtpGroupIsThePointLineThenReturnThenForward) {
    // 37 NM before ABCDE on a leg of 100 NM: 37 % of the leg's fuel and time still to come.
    Point(Leg{}, 1, 300, 300, 37, kSouthEast, "S", "S", "ETP:");
    const auto out = Out();
    ASSERT_EQ(out.size(), 3u);
    // Fuel on board 20000 - 5000 - 200 + 370; elapsed 120 - 7.4 minutes.
    EXPECT_EQ(out[0], Cols70({{1, "ETP:"},
                              {7, "ABCDE"},
                              {13, "0037"},
                              {19, "01.53"},
                              {25, "4630"},
                              {33, "15170"},
                              {41, "60370"},
                              {49, "45.12S/123.45E"},
                              {65, "STOPS"}}));
    // 300 NM at 300 kt: an hour and 2000 kg; the minimum adds the reserve.
    EXPECT_EQ(out[1], Cols70({{1, "RET:"},
                              {7, "AAAA"},
                              {13, "0300"},
                              {19, "01.00"},
                              {25, "2000"},
                              {33, "4000"},
                              {41, "58370"},
                              {49, "S.C/150/OEI"},
                              {65, "   S "}}));
    EXPECT_EQ(out[1].size(), 70u);
    EXPECT_EQ(shared::Cols(out[2], 1, 16), "FWD:  BBBB  0300");
    EXPECT_EQ(shared::Cols(out[2], 65, 69), "S  S ");
    EXPECT_EQ(s().ero_fuel, 0);
    EXPECT_EQ(s().leg_time, 60);
    EXPECT_EQ(s().leg_fuel, 2000);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(EropsResults, PositionsAreCutToHundredthsWithTheirHemispheres) {
    const struct {
        std::string pos, printed;
    } cases[] = {{kSouthEast, "45.12S/123.45E"},
                 {"-0567800012345678", "05.67S/123.45E"},
                 {"05199990-00099999", "51.99N/000.99W"},
                 {"00000000000000000", "00.00N/000.00E"}};
    for (const auto& c : cases) {
        Point(Leg{}, 1, 300, 300, 37, c.pos, "E", "E", "ETP:");
        EXPECT_EQ(shared::Cols(Out()[0], 49, 62), c.printed) << c.pos;
        EXPECT_EQ(shared::Cols(Out()[0], 65, 69), "EROPS");
    }
}

TEST_F(EropsResults, NumbersAreLeftAlignedInTheirPatterns) {
    // Fuel on board 12345 with the pattern "0": five digits and a blank.
    m().Txt_FuelLD.Text("17175");
    Point(Leg{}, 1, 300, 300, 37, kSouthEast, "S", "S", "ETP:");
    EXPECT_EQ(shared::Cols(Out()[0], 33, 38), "12345 ");
    // Output units of 1000 kg with one decimal.
    s().out_fuel_fac = 1000;
    s().out_fuel_fmt = "0.0";
    Point(Leg{}, 1, 300, 300, 37, kSouthEast, "S", "S", "ETP:");
    EXPECT_EQ(shared::Cols(Out()[0], 33, 38), "12.3  ");
    // The table is keyed by the fuel on board as printed, back in kg; the diversion fuel in
    // the same units.
    EXPECT_EQ(shared::Cols(Out()[1], 25, 38), "2.0     4.0   ");
}

TEST_F(EropsResults, EntryAndExitPointsDivertToOneAirportWithBothTables) {
    Point(Leg{}, 1, 300, 600, 37, kSouthEast, "E", "E", "EEP:");
    auto out = Out();
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(shared::Cols(out[1], 1, 16), "STOPS AAAA  0600");
    EXPECT_EQ(shared::Cols(out[1], 25, 30), "4000  ");
    EXPECT_EQ(shared::Cols(out[1], 49, 59), "S.C/150/OEI");
    EXPECT_EQ(shared::Cols(out[2], 1, 16), "EROPS AAAA  0600");
    EXPECT_EQ(shared::Cols(out[2], 25, 30), "5000  ");
    EXPECT_EQ(shared::Cols(out[2], 49, 59), "E.C/170/DRD");
    Point(Leg{}, 1, 300, 600, 37, kSouthEast, "S", "S", "EEX:");
    out = Out();
    EXPECT_EQ(shared::Cols(out[1], 1, 16), "STOPS BBBB  0300");
    EXPECT_EQ(shared::Cols(out[2], 1, 16), "EROPS BBBB  0300");
}

TEST_F(EropsResults, TheExtraFuelIsTheLargestShortfall) {
    // Fuel on board 10000 at the point (leg's end); reserve 2000; 300 NM take an hour.
    m().Txt_FuelLD.Text("15200");
    const Leg end{.dist = 100, .fuel = 0};
    const auto run = [&](double stops_flow, double erops_flow, double before) {
        Table("S.CRS", stops_flow);
        Table("E.CRS", erops_flow);
        s().ero_fuel = before;
        Point(end, 1, 300, 300, 0, kSouthEast, "E", "E", "EEP:");
        return s().ero_fuel;
    };
    EXPECT_EQ(run(8300, 8500, 0), 500);   // shortfalls 300, 500
    EXPECT_EQ(run(8500, 8300, 0), 500);   // 500, 300
    EXPECT_EQ(run(7000, 8000, 100), 100); // none: unchanged
    EXPECT_EQ(run(8000, 8000, 0), 0);     // exactly enough
}

TEST_F(EropsResults, RangeStatesAndWarningLines) {
    s().stops_lim = 120;
    s().erops_lim = 180;
    const struct {
        std::string status;
        double fwd, ret, stops, erops;
        std::string after, warning;
    } cases[] = {
        {"E", 181, 181, 120, 180, "R", planner::kEropsRangeWarning},
        {"E", 181, 180, 120, 180, "E", ""},
        {"E", 180, 181, 120, 180, "E", ""},
        {"E", 181, 181, 180, 180, "E", ""},
        {"E", 181, 181, 200, 180, "E", ""},
        {"S", 181, 181, 120, 180, "S", ""},
        {"O", 400, 400, 120, 180, "O", planner::kStopsRangeWarning},
    };
    for (const auto& c : cases) {
        s().stops_lim = c.stops;
        s().erops_lim = c.erops;
        const std::string after =
            Point(Leg{}, 1, c.fwd, c.ret, 37, kSouthEast, "E", c.status, "ETP:");
        EXPECT_EQ(after, c.after) << c.status << " " << c.fwd << " " << c.ret << " " << c.stops;
        const auto out = Out();
        ASSERT_EQ(out.size(), c.warning.empty() ? 3u : 4u);
        if (!c.warning.empty()) {
            EXPECT_EQ(out[3], c.warning);
        }
    }
}

TEST_F(EropsResults, AnEtpWritesThePairsTimeWindows) {
    // Elapsed 02.00 at the leg's end (f = 0); 300 NM back and 150 NM on at 300 kt.
    Point(Leg{}, 1, 150, 300, 0, kSouthEast, "E", "E", "ETP:");
    // Behind: closes 10.00 + 60 + 15 taxi + 120 + 60 = 14.15, left in EROPS.
    EXPECT_EQ(Time_Line(0), TL("AAAA NAME ", "10.15", "10.15", "14.15", "DEP  ", "EROPS"));
    // Ahead: earliest 10.00 + 120 + 30, opens an hour before, reached in EROPS.
    EXPECT_EQ(Time_Line(1), TL("BBBB NAME ", "12.30", "11.30", kNoTime, "EROPS", kBlank));
    EXPECT_EQ(Time_Line(2), TL("CCCC NAME ", kBlank, kNoTime, kNoTime, kBlank, "DEST "));
    EXPECT_EQ(Time_Line(2).size(), 48u);
    // Ahead is the destination: it closes 75 minutes after the trip time.
    Point(Leg{}, 2, 150, 300, 0, kSouthEast, "S", "S", "ETP:");
    EXPECT_EQ(Time_Line(1), TL("BBBB NAME ", "12.30", "11.30", "14.15", "EROPS", "STOPS"));
    EXPECT_EQ(Time_Line(2), TL("CCCC NAME ", "12.30", "11.30", "17.55", "STOPS", "DEST "));
}

TEST_F(EropsResults, TimesWrapPastMidnight) {
    // 23.00 departure, 90 minutes elapsed at the point, 30 minutes on.
    s().dep_min = 1380;
    Scenario({Line("AAAA", "   S ", 40, -30), Line("BBBB", "S  S ", 50, -30),
              Line("CCCC", "SE   ", 60, -30)});
    Point(Leg{.eet = "01.30"}, 1, 150, 150, 0, kSouthEast, "S", "S", "ETP:");
    EXPECT_EQ(shared::Cols(Time_Line(1), 13, 25), "01.00 : 24.00");
    // 23.00 + 60 + 15 + 90 + 30.
    EXPECT_EQ(shared::Cols(Time_Line(0), 29, 33), "02.15");
}

TEST_F(EropsResults, AnEntryPointClosesTheWindowBehindOnly) {
    Point(Leg{}, 1, 300, 300, 0, kSouthEast, "E", "E", "EEP:");
    EXPECT_EQ(Time_Line(0), TL("AAAA NAME ", "10.15", "10.15", "14.15", "DEP  ", kBlank));
    EXPECT_EQ(Time_Line(1), planner::New_Time_Line(dbg().Lst_ETOP.List(1)));
    Point(Leg{}, 1, 300, 300, 0, kSouthEast, "S", "S", "EEX:");
    EXPECT_EQ(Time_Line(1), planner::New_Time_Line(dbg().Lst_ETOP.List(1)));
}

TEST_F(EropsResults, ATableWithoutSpeedLeavesOnlyKindAirportDistanceAndFlags) {
    // An earlier diversion's time and fuel stand in the module values.
    s().leg_time = 999;
    s().leg_fuel = 99999;
    Records("X.CRS", "X.CRS");
    Point(Leg{}, 1, 300, 300, 37, kSouthEast, "S", "S", "ETP:");
    const auto out = Out();
    EXPECT_EQ(out[1], Cols70({{1, "RET:"}, {7, "AAAA"}, {13, "0300"}, {65, "   S "}}));
    EXPECT_EQ(out[2], Cols70({{1, "FWD:"}, {7, "BBBB"}, {13, "0300"}, {65, "S  S "}}));
    ASSERT_EQ(Boxes().size(), 1u); // one lookup serves both lines of an ETP
    EXPECT_NE(Boxes()[0].find("File : X.CRS not found ..  "), std::string::npos);
    EXPECT_EQ(s().ero_fuel, 0);
    // No time window from the earlier diversion: the completion says what is not calculated.
    EXPECT_EQ(Time_Line(0), TL("AAAA NAME ", "10.15", "10.15", kNoTime, "DEP  ", kBlank));
    EXPECT_EQ(Time_Line(1), planner::New_Time_Line(dbg().Lst_ETOP.List(1)));
    planner::Complete_Time_Lines(prg());
    EXPECT_EQ(Time_Line(0), TL("AAAA NAME ", "10.15", "10.15", "12.15", "DEP  ", "N.C. "));
    EXPECT_EQ(Time_Line(1), TL("BBBB NAME ", "N.C. ", kNoTime, kNoTime, "N.C. ", "N.C. "));
    // A table whose lines stop below the weight gives no speed either.
    Records("S.CRS", "S.CRS");
    std::ofstream(root_ / "Aircraft" / "A320-DEM-TVA" / "S.CRS", std::ios::binary)
        << "TEST                           1 CRU\r\n"
        << "000999  001000  000000  000300  002000\r\n";
    Point(Leg{}, 1, 300, 300, 37, kSouthEast, "S", "S", "ETP:");
    EXPECT_EQ(shared::Cols(Out()[1], 19, 59), std::string(41, ' '));
}

TEST_F(EropsResults, DamagedLegRowsGiveBlankOrZeroFields) {
    // Blank leg fuel, time, weight, trip fuel and elapsed time; a leg of 0 NM.
    const Leg blank{.dist = 0, .time = -1, .fuel = -1, .weight = -1, .trip = -1, .eet = ""};
    Point(blank, 1, 300, 300, 12, kSouthEast, "S", "S", "ETP:");
    const auto out = Out();
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(shared::Cols(out[0], 13, 46), "0012  00.00 0       19800   0     ");
    // A leg of 0 NM: the point is taken at the leg's end (nothing of the leg still to come).
    Point(Leg{.dist = 0}, 1, 300, 300, 12, kSouthEast, "S", "S", "ETP:");
    EXPECT_EQ(shared::Cols(Out()[0], 19, 46), "02.00 5000    14800   60000 ");
    // A short position text prints what it holds.
    Point(Leg{}, 1, 300, 300, 12, "-45", "S", "S", "ETP:");
    EXPECT_EQ(shared::Cols(Out()[0], 49, 62), "45.S/  .E     ");
}

TEST_F(EropsResults, TimeLinesOfTheScenarioAndTheirCompletion) {
    // 23.30 departure with 15 minutes' taxi.
    s().dep_min = 1410;
    Scenario({Line("AAAA", "   S ", 40, -30), Line("BBBB", "S  S ", 50, -30),
              Line("CCCC", "SE   ", 60, -30)});
    EXPECT_EQ(Time_Line(0), TL("AAAA NAME ", "23.45", "23.45", kNoTime, "DEP  ", kBlank));
    EXPECT_EQ(Time_Line(2), TL("CCCC NAME ", kBlank, kNoTime, kNoTime, kBlank, "DEST "));
    // A window that ends 01.10 and has no start.
    planner::Put_Time_Field(prg(), 1, 29, 33, "01.10");
    planner::Complete_Time_Lines(prg());
    EXPECT_EQ(Time_Line(0), TL("AAAA NAME ", "23.45", "23.45", "01.45", "DEP  ", "N.C. "));
    EXPECT_EQ(Time_Line(1), TL("BBBB NAME ", "N.C. ", "23.10", "01.10", "N.C. ", "N.C. "));
    EXPECT_EQ(Time_Line(2), TL("CCCC NAME ", "N.C. ", kNoTime, kNoTime, "N.C. ", "DEST "));
    // One scenario line carries both marks.
    Scenario({Line("AAAA", "     ", 40, -30)});
    EXPECT_EQ(Time_Line(0), TL("AAAA NAME ", "23.45", "23.45", kNoTime, "DEP  ", "DEST "));
    // Short scenario lines: the fresh line is padded; the completion stops at the first line
    // shorter than 44 characters.
    Scenario({"AB", Line("BBBB", "S  S ", 50, -30).substr(0, 43), Line("CCCC", "SE   ", 0, 0)});
    const std::string short_departure =
        TL("AB        ", "23.45", "23.45", kNoTime, "DEP  ", kBlank);
    EXPECT_EQ(Time_Line(0), short_departure);
    planner::Complete_Time_Lines(prg());
    EXPECT_EQ(Time_Line(0), short_departure);
    EXPECT_EQ(shared::Cols(Time_Line(2), 13, 17), "     ");
}

TEST_F(EropsResults, TheAlternatesSectionFollowsTheSlots) {
    const auto slots = [&](const std::vector<std::string>& rows) {
        m().Lst_AltApt.Clear();
        for (const auto& r : rows) m().Lst_AltApt.AddItem(r);
        planner::Scenario_Time_Lines(prg());
        planner::Alternates_Section(prg());
        std::vector<std::string> v;
        for (int i = 3; i < dbg().Lst_EROTIMES.ListCount(); ++i) v.push_back(Time_Line(i));
        return v;
    };
    m().Opt_ALTno.Value(false);
    const std::string none = "*None";
    EXPECT_EQ(slots({none, none, none, none, none}), (std::vector<std::string>{"", "ALTERNATES"}));
    // Arrival 10.00 + 400 minutes, alternate 00.45: from 16.25 to 18.10 with the taxi.
    std::string einn = "EINN SHANNON      00.45";
    EXPECT_EQ(slots({einn, none, "EGAA BELFAST      XX.YZ"}),
              (std::vector<std::string>{"", "ALTERNATES", "EINN                16.25 - 18.40",
                                        "EGAA                15.40 - 17.55"}));
    m().Opt_ALTno.Value(true);
    EXPECT_TRUE(slots({einn}).empty());
    EXPECT_EQ(dbg().Lst_EROTIMES.ListCount(), 3);
}

TEST_F(EropsResults, WarningAndMapRows) {
    const std::string behind = Line("AAAA", "   S ", 40, -30), ahead = Line("BBBB", "S  ", 50, -30);
    Leg abc;
    abc.ident = "ABC";
    const std::string row = Row(abc);
    EXPECT_EQ(planner::Range_Warning_Row("O", 4.6, row, behind, ahead),
              "OUT OF STOPS RANGE AT D5 ABC   / AAAA-BBBB");
    EXPECT_EQ(planner::Range_Warning_Row("R", 123.4, row, behind, ahead),
              "OUT OF EROPS RANGE AT D123 ABC   / AAAA-BBBB");
    EXPECT_EQ(planner::Range_Warning_Row("E", 4.6, row, behind, ahead), "");
    EXPECT_EQ(planner::Range_Warning_Row("S", 4.6, row, behind, ahead), "");
    const std::string map = planner::Overlay_Row("EEX:", kSouthEast, behind, ahead);
    ASSERT_EQ(map.size(), 81u);
    EXPECT_EQ(map, "AAAA " + Pos(40, -30) + "EEX: " + kSouthEast + "     BBBB " + Pos(50, -30));
}

TEST_F(EropsResults, AnEtpAndAnEepOnOnePointGiveTwoGroupsInThatOrder) {
    Legs({Leg{}, Leg{}});
    dbg().Lst_ETOUT.Clear();
    planner::Erops_Result_Output out(prg(), rep().controls());
    std::string status = "O";
    out.EROPS_Point(1, 1, 100, 400, 400, 4.6, kSouthEast, "S", status, "ETP:");
    status = "E";
    out.EROPS_Point(1, 1, 100, 400, 400, 4.6, kSouthEast, "E", status, "EEP:");
    const auto lines = Out();
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(shared::Cols(lines[0], 1, 4), "ETP:");
    EXPECT_EQ(lines[3], planner::kStopsRangeWarning);
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(shared::Cols(lines[5], 1, 4), "EEP:");
    EXPECT_EQ(lines[8], "");
    ASSERT_EQ(rep().Lst_EROWARN.ListCount(), 1);
    EXPECT_EQ(rep().Lst_EROWARN.List(0), "OUT OF STOPS RANGE AT D5 ABCDE / AAAA-BBBB");
    ASSERT_EQ(rep().Lst_EROMAP.ListCount(), 2);
    EXPECT_EQ(shared::Cols(rep().Lst_EROMAP.List(0), 28, 31), "ETP:");
    EXPECT_EQ(shared::Cols(rep().Lst_EROMAP.List(1), 28, 31), "EEP:");
}

// The scenario calculation on a route along 30 W from 40 N to 60 N, in still air.
class EropsCalc : public EropsResults {
protected:
    void SetUp() override {
        EropsResults::SetUp();
        m().Opt_ALTno.Value(true);
        Legs({Leg{.ident = "DEP", .dist = 0, .eet = "00.00", .lat = 40},
              Leg{.ident = "MID", .dist = 600, .eet = "01.30", .lat = 50},
              Leg{.ident = "END", .dist = 601, .eet = "03.00", .lat = 60}});
        Scenario({Line("AAAA", "   S ", 40, -30), Line("CCCC", "S    ", 60, -30)});
    }
    bool Calc() { return planner::EROPS_Calc(cx(), win()); }
    void Old_Results() {
        dbg().Lst_ETOUT.AddItem("old");
        dbg().Lst_EROTIMES.AddItem("old");
        rep().Lst_EROWARN.AddItem("old");
        rep().Lst_EROMAP.AddItem("old");
    }
};

TEST_F(EropsCalc, WithoutAPointOnlyTheHeadingsAndTheNotCalculatedTimes) {
    Legs({});
    Scenario({Line("AAAA", "   S ", 40, -30), Line("BBBB", "S  S ", 50, -30),
              Line("CCCC", "SE   ", 60, -30)});
    Old_Results();
    rep().Lst_EROWARN.Clear();
    rep().Lst_EROMAP.Clear();
    ASSERT_TRUE(Calc());
    EXPECT_EQ(Rows(dbg().Lst_ETOUT),
              (std::vector<std::string>{planner::kEtoutHeading1, planner::kEtoutHeading2,
                                        planner::kEtoutRule}));
    EXPECT_EQ(
        Rows(dbg().Lst_EROTIMES),
        (std::vector<std::string>{TL("AAAA NAME ", "10.15", "10.15", "12.15", "DEP  ", "N.C. "),
                                  TL("BBBB NAME ", "N.C. ", kNoTime, kNoTime, "N.C. ", "N.C. "),
                                  TL("CCCC NAME ", "N.C. ", kNoTime, kNoTime, "N.C. ", "DEST ")}));
    EXPECT_EQ(rep().Lst_EROWARN.ListCount(), 0);
    EXPECT_EQ(rep().Lst_EROMAP.ListCount(), 0);
    const std::string& trace = rep().Txt_OUT.Text();
    EXPECT_EQ(trace.substr(trace.size() - 34), "- Calculating EROPS Scenario ...\r\n");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(EropsCalc, APointLeavesItsGroupWarningMapPointAndWindows) {
    m().Opt_ALTno.Value(false);
    m().Lst_AltApt.Clear();
    m().Lst_AltApt.AddItem("EINN SHANNON      00.45");
    for (int i = 0; i < 4; ++i) m().Lst_AltApt.AddItem("*None");
    ASSERT_TRUE(Calc());
    const auto out = Rows(dbg().Lst_ETOUT);
    // Headings, the ETP half way (out of STOPS range of both), its warning and the empty line.
    ASSERT_EQ(out.size(), 8u);
    // Met at the first mile of the second leg, 601 NM before its end.
    EXPECT_EQ(shared::Cols(out[3], 1, 16), "ETP:  END   0601");
    EXPECT_EQ(shared::Cols(out[3], 49, 62), "50.01N/030.00W");
    EXPECT_EQ(shared::Cols(out[4], 1, 10), "RET:  AAAA");
    EXPECT_EQ(shared::Cols(out[5], 1, 10), "FWD:  CCCC");
    EXPECT_LE(std::abs(shared::Cols_Val(out[4], 13, 16) - shared::Cols_Val(out[5], 13, 16)), 2);
    EXPECT_EQ(out[6], planner::kStopsRangeWarning);
    EXPECT_EQ(out[7], "");
    ASSERT_EQ(rep().Lst_EROWARN.ListCount(), 1);
    EXPECT_EQ(rep().Lst_EROWARN.List(0), "OUT OF STOPS RANGE AT D601 END   / AAAA-CCCC");
    ASSERT_EQ(rep().Lst_EROMAP.ListCount(), 1);
    const std::string& map = rep().Lst_EROMAP.List(0);
    EXPECT_EQ(map.substr(0, 31), "AAAA " + Pos(40, -30) + "ETP:");
    EXPECT_EQ(map.substr(32, 3), "050");
    EXPECT_EQ(map.substr(49), "     CCCC " + Pos(60, -30));
    // Scenario lines, then the alternates.
    const auto times = Rows(dbg().Lst_EROTIMES);
    ASSERT_EQ(times.size(), 5u);
    // Closes 10.00 + 60 + 15 taxi + 160 elapsed + 120 back.
    EXPECT_EQ(times[0].substr(0, 33), "AAAA NAME   10.15 : 10.15 - 15.55");
    EXPECT_EQ(times[0].substr(43), "STOPS");
    EXPECT_EQ(times[1].substr(35), "STOPS / DEST ");
    EXPECT_EQ(times[3], "ALTERNATES");
    EXPECT_EQ(times[4], "EINN                16.25 - 18.40");
}

TEST_F(EropsCalc, AWindFileThatFailsLeavesNoPartialScenario) {
    s().fix_wind = 0;
    m().Opt_RTG.Value(true);
    std::ofstream(root_ / "Weather" / "UWX" / "MANUAL.UWB", std::ios::binary) << "xx";
    s().ero_fuel = 123;
    Old_Results();
    EXPECT_FALSE(Calc());
    EXPECT_EQ(dbg().Lst_ETOUT.ListCount(), 0);
    EXPECT_EQ(dbg().Lst_EROTIMES.ListCount(), 0);
    EXPECT_EQ(rep().Lst_EROWARN.ListCount(), 0);
    EXPECT_EQ(rep().Lst_EROMAP.ListCount(), 0);
    EXPECT_EQ(s().ero_fuel, 123);
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("BOX CALCULATION ERROR..|", 0), 0u) << boxes[0];
    EXPECT_NE(boxes[0].find("MANUAL.UWB"), std::string::npos) << boxes[0];
}

} // namespace

namespace {

// TVA 0052 Boston - Dublin with its demo scenario KBOSEIDW.000.
class DemoResults : public scenario_test::Tva0052Test {
protected:
    void Calculate() {
        With_Scenario("KBOSEIDW.000");
        Tva0052Test::Calculate();
    }
};

// Every group is a point line, its two diversion lines, its warning when out of range and the
// empty line; one map point and at most one warning row each; the extra fuel is the largest
// shortfall of the minimum fuel of a diversion against the fuel on board at its point.
TEST_F(DemoResults, Tva0052GroupsWarningsMapPointsAndExtraFuel) {
    Calculate();
    s().ero_fuel = 0;
    rep().Lst_EROWARN.Clear();
    ASSERT_TRUE(planner::EROPS_Calc(cx(), win()));
    const auto out = Rows(dbg().Lst_ETOUT);
    ASSERT_GT(out.size(), 3u);
    EXPECT_EQ(out[0], planner::kEtoutHeading1);
    EXPECT_EQ(out[2], planner::kEtoutRule);
    int points = 0, warnings = 0;
    double shortfall = 0;
    std::string kinds;
    for (std::size_t i = 3; i < out.size();) {
        const std::string kind(shared::Cols(out[i], 1, 4));
        kinds += kind;
        ASSERT_TRUE(kind == "ETP:" || kind == "EEP:" || kind == "EEX:") << out[i];
        ASSERT_LT(i + 3, out.size());
        const std::string first(shared::Cols(out[i + 1], 1, 5)),
            second(shared::Cols(out[i + 2], 1, 5));
        EXPECT_EQ(first + second, kind == "ETP:" ? "RET: FWD: " : "STOPSEROPS") << out[i];
        const double fob = shared::Cols_Val(out[i], 33, 38);
        for (const auto& d : {out[i + 1], out[i + 2]})
            shortfall = std::max(shortfall, shared::Cols_Val(d, 33, 38) - fob);
        ++points;
        i += 3;
        if (out[i].rfind("WARNING : OUT OF ", 0) == 0) {
            ++warnings;
            ++i;
        }
        ASSERT_EQ(out[i], "");
        ++i;
    }
    EXPECT_EQ(kinds, "ETP:EEP:ETP:EEX:ETP:");
    EXPECT_EQ(rep().Lst_EROMAP.ListCount(), points);
    EXPECT_EQ(rep().Lst_EROWARN.ListCount(), warnings);
    EXPECT_EQ(warnings, 2);
    EXPECT_GT(s().ero_fuel, 0);
    EXPECT_NEAR(s().ero_fuel / s().out_fuel_fac, shortfall, 2);
    // Every scenario airport has its arrival and regimes, calculated or not.
    const auto times = Rows(dbg().Lst_EROTIMES);
    ASSERT_GE(times.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(times[i].size(), 48u);
        EXPECT_EQ(times[i].substr(0, 4), dbg().Lst_ETOP.List(i).substr(0, 4));
        EXPECT_EQ(times[i].find("  .  "), std::string::npos) << times[i];
    }
    EXPECT_TRUE(Boxes().empty());
}

} // namespace
