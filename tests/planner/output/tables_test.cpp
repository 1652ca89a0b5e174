// The waypoint log ("!AWY"), the waypoint and wind list ("!ICAO") and the route comparison.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/output/waypoint_log.h"
#include "planner/output/wind_list.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"
#include "tests/planner/output/output_fixture.h"

namespace output_test {
namespace {

using Rows_ = std::vector<std::string>;

// The defaults describe a fully calculated point, so a test spells out just the columns it varies.
// Initialisation is positional, so reordering the fields silently changes the rows the tests
// build.
struct Point {
    const char* ident;
    // Four blanks here make a row that no pass calculated, which the log and the wind list leave
    // out.
    const char* level = "F350";
    // Whole minutes in three digits; the log prints them as hours and minutes, so "085" becomes
    // 1.25.
    const char* time = "010";
    const char* used = "001000";
    const char* eet = "00.10";
    // Latitude, longitude and variation without separators, 22 characters in all. +5123450 is
    // 51.23450 degrees, and -0023 is a variation of -2.3 in tenths.
    const char* pos = "+5123450+00123450-0023";
    const char* name = "";
};

// Columns are 1-based and inclusive, so each width must match the text put there. The row is 210
// columns wide before the name is added.
std::string Calc_Row(const Point& p) {
    std::string r(210, ' ');
    shared::Put_Cols(r, 1, 6, "UN560 ");
    shared::Put_Cols(r, 8, 12, p.ident);
    shared::Put_Cols(r, 14, 19, "112.70");
    shared::Put_Cols(r, 20, 23, p.level);
    shared::Put_Cols(r, 25, 28, "062 ");
    shared::Put_Cols(r, 29, 33, "159.7");
    shared::Put_Cols(r, 35, 37, p.time);
    shared::Put_Cols(r, 51, 56, p.used);
    shared::Put_Cols(r, 57, 61, p.eet);
    shared::Put_Cols(r, 69, 72, " -12");
    // Direction, speed and temperature run together: 270 degrees, 55 kt, -56. The wind component
    // is the separate field at 69-72.
    shared::Put_Cols(r, 76, 85, "270055-056");
    shared::Put_Cols(r, 100, 121, p.pos);
    // The name starts at column 211, behind the fixed record, so a row with a name is longer than
    // 210.
    return r + p.name;
}

// The index is that of the route row the line is printed in front of: 4 puts it between rows 3 and
// 4.
std::string Top_Row(const char* kind, const char* ident, int index) {
    std::string r(130, ' ');
    shared::Put_Cols(r, 1, 6, kind);
    shared::Put_Cols(r, 8, 12, ident);
    shared::Put_Cols(r, 14, 18, "D-040");
    char idx[8];
    std::snprintf(idx, sizeof idx, "%05d", index);
    shared::Put_Cols(r, 120, 124, idx);
    return r;
}

// Each "*" marks the first column of its field. Column positions in the tests are looked up from
// this text through Field, so spacing may change, but the tokens may not.
const std::string kAwy =
    "!AWY   *POS  *FREQ *FL  *MT *DIST *TME *EET  *FUEL  *RFU   *ATO  *ETO  *ETA  *FOB      ";

class Tables : public OutputTest {
protected:
    // The base SetUp has to run first. The fuel figures are chosen to tie up: 9000 on board, 5000
    // trip fuel and the 200 addition are what the alternate's remaining fuel is worked out from.
    void SetUp() override {
        OutputTest::SetUp();
        s().rte_ofs = 50;
        m().Lbl_DEPAPT.Caption("KBOS BOSTON");
        m().Lbl_DESAPT.Caption("EIDW DUBLIN");
        s().trip_fuel = 5000;
        s().rem_fuel = 3000;
        s().tof = 9000;
        s().trip_add = 200;
        // The fraction is deliberate: it shows whether the log has rounded the stored trip time
        // (330.4 to 330) or left it alone.
        s().trip_time = 330.4;
        s().fob_start = 9000; // as the output driver sets it
    }
    // An index of 0 means no such line, so a top of climb or descent at row 0 can't be set up
    // here.
    void Route(const std::vector<Point>& points, int toc = 0, int tod = 0) {
        dbg().Lst_MAIN.Clear();
        for (const Point& p : points) dbg().Lst_MAIN.AddItem(Calc_Row(p));
        // The last two rows of the table are the climb and descent lines. They are added even when
        // blank, because they follow the points by position.
        dbg().Lst_MAIN.AddItem(toc ? Top_Row("* TOC ", "TOCPT", toc) : "");
        dbg().Lst_MAIN.AddItem(tod ? Top_Row("* TOD ", "TODPT", tod) : "");
        // Points at the index of the last point, not at the two rows behind it: with two points it
        // is 1.
        s().missed_idx = static_cast<double>(points.size()) - 1;
    }
    // The field of a token of the template in a log row.
    static std::string Field(const std::string& row, const std::string& tmpl,
                             const std::string& token, int width) {
        // find counts from 0 and Cols from 1, hence the added one. The token has to occur in the
        // template, or the column is meaningless.
        const int p = static_cast<int>(tmpl.find(token)) + 1;
        return std::string(shared::Cols(row, p, p + width - 1));
    }
    // The log rows after the heading (page break, title, header, dash line).
    Rows_ Log() {
        // Needs at least four rows in the output, since the iterator would otherwise pass its end.
        // Row 0 of the result is the opening line and row 1 the first point.
        Rows_ r = OUT();
        return Rows_(r.begin() + 4, r.end());
    }
};

TEST_F(Tables, LogHeadingOpeningAndClosing) {
    Route({{"YQX"}, {"5050N"}});
    EXPECT_TRUE(Line(kAwy, -1)); // whatever the flag: the flight plan
    EXPECT_TRUE(OS().empty());
    const Rows_ r = OUT();
    ASSERT_GE(r.size(), 7u);
    EXPECT_EQ(r[0], "[FF]"); // the demo's FF.CFG breaks before the route's log
    EXPECT_EQ(r[1], "FLIGHTPLAN:" + std::string(68, ' '));
    // The heading is the template without its "!" and with each "*" blanked, which puts a name's
    // first letter exactly over the first column of its field.
    EXPECT_EQ(r[2], "AWY    POS   FREQ  FL   MT  DIST  TME  EET   FUEL   RFU    ATO   ETO   ETA"
                    "   FOB    ");
    EXPECT_EQ(r[3], std::string(kAwy.size() - 2, '-'));
    EXPECT_EQ(Field(r[4], kAwy, "*POS", 5), "KBOS ");
    EXPECT_EQ(Field(r[4], kAwy, "*EET", 5), "00.00");
    EXPECT_EQ(Field(r[5], kAwy, "*FOB", 7), "/...../");
    EXPECT_EQ(Field(r[5], kAwy, "*RFU", 6), "8000  "); // 9000 on board, 1000 used
    const std::string& close = r.back();
    EXPECT_EQ(Field(close, kAwy, "*POS", 5), "EIDW ");
    EXPECT_EQ(Field(close, kAwy, "*FUEL", 6), "5000  ");
    EXPECT_EQ(Field(close, kAwy, "*RFU", 6), "3000  ");
    EXPECT_EQ(Field(close, kAwy, "*EET", 5), "05.30");
    // Printing the elapsed time also stores the rounded minutes back, so 330.4 is now 330, the
    // same value as the 05.30 above.
    EXPECT_EQ(s().trip_time, 330);
}

TEST_F(Tables, LogRowFields) {
    Route({{"A", "S331", "085"}, {"B", "F350", "005"}, {"C", "F350", "600"}});
    Line(kAwy);
    const Rows_ r = Log();
    // S331 is 33,100 ft, about 10,089 m; the log shows the level as 10,100 m in tens of metres,
    // not as 1009.
    EXPECT_EQ(Field(r[1], kAwy, "*FL ", 4), "1010");
    EXPECT_EQ(Field(r[1], kAwy, "*TME", 4), "1.25");
    EXPECT_EQ(Field(r[2], kAwy, "*FL ", 4), "F350");
    EXPECT_EQ(Field(r[2], kAwy, "*TME", 4), "0.05");
    // 600 minutes are 10.00 hours, of which the four columns read here hold "10.0".
    EXPECT_EQ(Field(r[3], kAwy, "*TME", 4), "10.0");
    // The metric rewrite is made on a copy: the route table keeps its level.
    EXPECT_EQ(std::string(shared::Cols(dbg().Lst_MAIN.List(0), 20, 23)), "S331");
}

TEST_F(Tables, RepeatedPointsUncalculatedRowsAndTopOfClimb) {
    // The second A and the uncalculated B drop out. Index 4 falls between the two C rows, and
    // index 7 between E and F.
    Route({{"A"}, {"A"}, {"B", "    "}, {"C"}, {"C"}, {"D"}, {"E"}, {"F"}}, 4, 7);
    Line(kAwy);
    Rows_ idents;
    for (const std::string& row : Log())
        idents.push_back(std::string(shared::RTrim(shared::Cols(row, 1, 12))));
    // C after the TOC line is printed again; the TOD line (index 7) follows row 6.
    EXPECT_EQ(idents, (Rows_{"       KBOS", "UN560  A", "UN560  C", "* TOC  TOCPT", "UN560  C",
                             "UN560  D", "UN560  E", "* TOD  TODPT", "UN560  F", "       EIDW"}));
}

TEST_F(Tables, InflightLogOpensAtTheStartPoint) {
    // A top of climb is set on purpose, so that its absence from the in-flight log below proves
    // something.
    Route({{"A"}, {"B"}}, 1);
    s().ifl_fuel = 6000;
    ui::ListBox& rtg = win_->inflt_window.Lst_RTG;
    rtg.AddItem("N105   YQX   112.70 extra");
    rtg.ListIndex(0);
    Line(kAwy);
    const Rows_ r = Log();
    // The opening line takes airway and ident from the selected list row instead of the departure
    // airport's caption.
    EXPECT_EQ(std::string(shared::Cols(r[0], 1, 12)), "N105   YQX  ");
    for (const std::string& row : r) EXPECT_NE(row.rfind("* TOC", 0), 0u) << row;
}

TEST_F(Tables, AlternateLogs) {
    Route({{"A"}, {"B"}});
    m().Lst_AltApt.Clear();
    m().Lst_AltApt.AddItem("EINN       000900 00.35 250");
    m().Lst_AltApt.AddItem("*None");
    dbg().Lst_ALT1.Clear();
    s().alt_bits = 1 + 4;
    Line(kAwy);
    // The first run has no alternate rows and gives the baseline count; what the second run adds
    // beyond it is the alternate's block.
    const std::size_t without = OUT().size();
    dbg().Lst_ALT1.AddItem(Calc_Row({"ALT", "F200", "020", "000400"}));
    // Two blank rows stand where the climb and descent lines go, as in Route.
    dbg().Lst_ALT1.AddItem("");
    dbg().Lst_ALT1.AddItem("");
    // The output list accumulates, so it is emptied to make the two row counts comparable.
    rep().Lst_OUT.Clear();
    Line(kAwy);
    const Rows_ r = OUT();
    ASSERT_EQ(r.size(), without + 7);
    EXPECT_EQ(r[without + 1], "ALTERNATE 1 :  BASED ON MIN FUEL CALULATION !");
    EXPECT_EQ(Field(r[without + 5], kAwy, "*RFU", 6), "3800  "); // 9000 - 5000 + 200 - 400
    const std::string& close = r.back();
    EXPECT_EQ(Field(close, kAwy, "*POS", 5), "EINN ");
    EXPECT_EQ(Field(close, kAwy, "*FUEL", 6), "900   ");
    // Worked like the point above, with the alternate's 900 in place of 400: 9000 - 5000 + 200 -
    // 900 = 3300.
    EXPECT_EQ(Field(close, kAwy, "*RFU", 6), "3300  ");
    EXPECT_EQ(Field(close, kAwy, "*EET", 5), "     ");
}

TEST_F(Tables, LogTemplateEdges) {
    Route({{"A"}});
    // Without "*EET" the trip time stays as calculated.
    Line("!AWY   *POS  *FUEL   ");
    // The rounding belongs to the elapsed time field, so a template without it must not touch the
    // stored value.
    EXPECT_EQ(s().trip_time, 330.4);
    // A template of the directive alone, and one whose token lies beyond column 255.
    rep().Lst_OUT.Clear();
    EXPECT_TRUE(Line("!AWY"));
    EXPECT_FALSE(OUT().empty());
    rep().Lst_OUT.Clear();
    // Four characters and 251 blanks fill column 255, so the "*" stands at 256, the first column
    // out of reach.
    EXPECT_FALSE(Line("!AWY" + std::string(251, ' ') + "*POS  "));
    EXPECT_EQ(OUT().size(), 4u); // page break, title, header, dash line
}

// Tokens are placed by column number because the row checks read fixed columns. The name starts at
// 61 and has 19 columns up to 79.
const std::string kIcao = [] {
    std::string t(90, ' ');
    for (const auto& [col, tok] : std::vector<std::pair<int, std::string>>{{1, "!ICAO"},
                                                                           {7, "*FREQ"},
                                                                           {14, "*LATITUDE"},
                                                                           {24, "*LONGITUDE"},
                                                                           {35, "*MAG"},
                                                                           {42, "*WD\xB0"},
                                                                           {47, "*KTS"},
                                                                           {51, "*TMP"},
                                                                           {56, "*WC "},
                                                                           {61, "*NAME"}})
        shared::Put_Cols(t, col, col + static_cast<int>(tok.size()) - 1, tok);
    return t;
}();

TEST_F(Tables, WindListRows) {
    std::string apt(48, ' ');
    shared::Put_Cols(apt, 1, 5, "KBOS ");
    shared::Put_Cols(apt, 21, 48, "  BOSTON LOGAN");
    m().Lbl_DEPAPT.Caption(apt);
    // A's name stands in the 30 columns behind the row, B's ends with "<".
    Route({{"A", "F350", "010", "001000", "00.10", "+5123450+00123450-0023",
            "A POINT WITH A NAME OF THIRTY "},
           {"A"},
           {"NOPOS", "F350", "010", "001000", "00.10", "                      "},
           {"UNCALC", "    "},
           {"A"},
           {"B", "F350", "010", "001000", "00.10", "+5123450+00123450-0023", "BRAVO<"}});
    Line(kIcao);
    const Rows_ r = OUT();
    ASSERT_GE(r.size(), 12u);
    EXPECT_EQ(r[1], "");
    EXPECT_EQ(r[2], "WAYPOINTS AND WINDS : ENROUTE");
    EXPECT_EQ(r[3].size(), kIcao.size() - 1);
    EXPECT_EQ(r[4], std::string(kIcao.size() - 1, '-'));
    EXPECT_EQ(r[5], "AIRPORTS:");
    // An airport line: no wind fields, its name from behind the record.
    EXPECT_EQ(r[6].size(), 79u);
    EXPECT_EQ(std::string(shared::Cols(r[6], 1, 5)), "KBOS ");
    EXPECT_EQ(std::string(shared::Cols(r[6], 42, 59)), std::string(18, ' '));
    EXPECT_EQ(r[8], "");
    EXPECT_EQ(r[9], "WAYPOINTS:");
    const Rows_ points(r.begin() + 10, r.end());
    // A row is compared with the last one listed, not with its neighbour: the A after NOPOS and
    // UNCALC is still a repeat and is left out.
    ASSERT_EQ(points.size(), 2u); // A (repeated, then again after two left out), B
    const std::string& a = points[0];
    EXPECT_EQ(std::string(shared::Cols(a, 1, 5)), "A    ");
    // 0.23450 degrees times 60 is 14.07 minutes, shown as 14.1. The literal is split because the
    // digits after \xB0 would otherwise be read as part of the hex escape.
    EXPECT_EQ(std::string(shared::Cols(a, 14, 21)), "51\xB0"
                                                    "14.1N");
    EXPECT_EQ(std::string(shared::Cols(a, 24, 32)), "001\xB0"
                                                    "14.1E");
    EXPECT_EQ(std::string(shared::Cols(a, 35, 40)), "-002.3");
    // The record's 270055-056 is spread over direction, speed and temperature; the -12 at the end
    // is the wind component.
    EXPECT_EQ(std::string(shared::Cols(a, 42, 59)), "270/ 055 -056  -12");
    EXPECT_EQ(std::string(shared::Cols(a, 61, 79)), "A POINT WITH A NAME");
    // The "<" ends the name and isn't printed; blanks fill the field to column 79.
    EXPECT_EQ(std::string(shared::Cols(points[1], 61, 79)), "BRAVO" + std::string(14, ' '));
}

// The leg to a point on the ground (an airport's own level rounds to 0) is a leg of the route:
// the log and the wind list show it; only rows no pass calculated (no level) are left out.
TEST_F(Tables, ALegEndingOnTheGroundIsLoggedAndListed) {
    Route({{"A"}, {"KEF", "F000"}, {"BIKF", "    "}});
    Line(kAwy);
    Rows_ logged;
    for (const std::string& row : Log()) logged.push_back(std::string(shared::Cols(row, 8, 12)));
    EXPECT_EQ(logged, (Rows_{"KBOS ", "A    ", "KEF  ", "EIDW "}));
    Route({{"A"}, {"KEF", "F000"}, {"BIKF", "    "}});
    Line(kIcao);
    const Rows_ r = OUT();
    // The log's rows are still in the output, so the heading is searched from the back.
    const auto points = std::find(r.rbegin(), r.rend(), "WAYPOINTS:");
    ASSERT_NE(points, r.rend());
    Rows_ listed;
    // base() of a reverse iterator is the element after the one found, here the first row below
    // the heading.
    for (auto it = points.base(); it != r.end(); ++it)
        listed.push_back(std::string(shared::Cols(*it, 1, 5)));
    EXPECT_EQ(listed, (Rows_{"A    ", "KEF  "}));
}

TEST_F(Tables, WindListTokenBeyondColumn79) {
    Route({{"A"}});
    // Five characters and 75 blanks put the token at column 81, past the 79 columns of a list row.
    EXPECT_FALSE(Line("!ICAO" + std::string(75, ' ') + "*FREQ"));
    EXPECT_EQ(OUT().size(), 6u); // the heading rows only
}

TEST_F(Tables, RouteComparisonBlock) {
    Route({{"A"}}); // no still-air distance: H000
    m().Lst_COMP.Clear();
    m().Lst_COMP.AddItem("KBOSEIDW.001");
    m().Txt_via.Text(std::string(71, 'v'));
    m().Txt_FLProf.Text("");
    m().Txt_CruFL.Text("350");
    dbg().Lbl_FLEET.Caption("A-VERY-LONG-FLEET-ID");
    out_->RC_Report(0);
    const Rows_ r = Rows(rep().Lst_RC);
    ASSERT_GE(r.size(), 9u);
    EXPECT_EQ(r[0].size(), 76u);
    // The fleet name is cut to 12 characters so that the 12-character route file name still fits
    // in columns 35-58.
    EXPECT_EQ(std::string(shared::Cols(r[0], 35, 58)), "A-VERY-LONG-KBOSEIDW.001");
    EXPECT_EQ(r[2], "RTE VIA :");
    EXPECT_EQ(r[3], std::string(70, 'v')); // no "/": cut at 70
    EXPECT_EQ(r[4], "v");
    EXPECT_EQ(std::string(shared::Cols(r[5], 30, 36)), "CP H000");
    EXPECT_EQ(r[6], "CRUISE FL 350");
    EXPECT_EQ(r.back(), std::string(70, ' '));
    EXPECT_EQ(r[r.size() - 2], std::string(70, '-'));
    // The text box carries the same block: 76 columns and the line end make 78 characters.
    EXPECT_EQ(rep().Txt_OUT.Text().substr(0, 78), r[0] + "\r\n");
    out_->RC_Report(0);
    // A second report is appended to the first, not written over it.
    EXPECT_EQ(Rows(rep().Lst_RC).size(), 2 * r.size());
}

} // namespace
} // namespace output_test
