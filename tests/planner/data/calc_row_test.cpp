/*
 * Calc_Row widens a route record into a row of the calculation table by inserting blank columns
 * for computed values, and Fill_Calc_Table does this for a whole route in a list box. The first
 * tests check single rows column by column, on records built by route_record. The last one fills
 * both tables of the debug form and checks the rows kept free after the route.
 */
#include "planner/data/calc_row.h"
#include "planner/data/frm_dbg.h"
#include "shared/text/columns.h"

#include "fixture.h"

#include <gtest/gtest.h>

namespace {

using planner::Field;
namespace calc = planner::calc;

// A route record of our own: a leg on airway UL9 to the waypoint KONAN, 156 columns.
std::string route_record(const char* ident, const char* dist) {
    // The record starts blank at full width and each value is put at its columns, counted from 1
    // with both ends included. Columns left out stay blank.
    std::string r(156, ' ');
    shared::Put_Cols(r, 1, 6, "UL9   ");
    shared::Put_Cols(r, 8, 12, ident);
    shared::Put_Cols(r, 14, 19, "114.60");
    shared::Put_Cols(r, 25, 28, "097M");
    shared::Put_Cols(r, 29, 33, dist);
    shared::Put_Cols(r, 50, 71, "05112000000212000-0012"); // position block
    shared::Put_Cols(r, 86, 86, "M");
    shared::Put_Cols(r, 92, 93, "EG");
    shared::Put_Cols(r, 95, 96, "T1");
    shared::Put_Cols(r, 124, 128, "FL250");
    shared::Put_Cols(r, 150, 151, "22");
    return r;
}

TEST(CalcRow, InsertsFiftyColumnsBeforeRecordColumnFifty) {
    const std::string rec = route_record("KONAN", "045.2");
    const std::string row = planner::Calc_Row(rec, 50);
    EXPECT_EQ(row.size(), rec.size() + 50);
    EXPECT_EQ(shared::Cols(row, 1, 49), shared::Cols(rec, 1, 49));
    // String indexes start at 0, so index 99 is row column 100 and index 49 is record column 50.
    // What follows moves by the same 50: the latitude goes from columns 50-57 to 100-107.
    EXPECT_EQ(row[99], rec[49]); // record column 50 at row column 100
    EXPECT_EQ(shared::Cols(row, 100, 999), shared::Cols(rec, 50, 999));
    // The named fields land where the engine reads them.
    const struct {
        // Unlike the navigation database fields, these are a first and a last column. Esad expects
        // the leg distance because the row starts with a copy of it there.
        Field f;
        const char* want;
    } fields[] = {{calc::TrackName, "UL9   "}, {calc::Ident, "KONAN"},    {calc::Freq, "114.60"},
                  {calc::Course, "097"},       {calc::CourseLetter, "M"}, {calc::LegDist, "045.2"},
                  {calc::Esad, "045.2"},       {calc::Lat, "05112000"},   {calc::Lon, "000212000"},
                  {calc::MagVar, "-0012"},     {calc::Missed, "M"},       {calc::CrtCode, "EG"},
                  {calc::PointKind, "T"},      {calc::Section, "1"},      {calc::MinAlt, "FL250"},
                  {calc::SpeedCode, "2"},      {calc::Metric, "2"}};
    for (const auto& c : fields)
        EXPECT_EQ(planner::get(row, c.f), c.want) << c.f.first << "-" << c.f.last;
}

TEST(CalcRow, ComputedColumnsStartBlank) {
    const std::string row = planner::Calc_Row(route_record("KONAN", "045.2"), 50);
    // Everything the calculation writes is blank until it runs; ESAD (63-67) holds the copy.
    for (Field f : {Field{20, 23}, Field{35, 62}, Field{68, 99}})
        EXPECT_EQ(planner::get(row, f).find_first_not_of(' '), std::string_view::npos) << f.first;
}

TEST(CalcRow, ShortRecordStillGetsItsComputedColumns) {
    const std::string row = planner::Calc_Row("DCT    ABCDE", 50);
    // The record ends at column 12, so it is filled up to 49 before the 50 new columns follow: 49
    // + 50 = 99. Nothing lies beyond, as the record has no column 50.
    EXPECT_EQ(row.size(), 99u);
    EXPECT_EQ(planner::get(row, calc::Ident), "ABCDE");
    EXPECT_EQ(planner::get(row, calc::Esad), "     ");
}

using CalcTable = planner_test::ProgramTest;

TEST_F(CalcTable, TwelvePointsGiveFourteenRowsEndingInTwoReservedRows) {
    std::vector<std::string> recs;
    // The idents run from WP100 to WP111, each filling the five ident columns and each different,
    // so a row out of order would show.
    for (int i = 0; i < 12; ++i)
        recs.push_back(route_record(("WP" + std::to_string(100 + i)).c_str(), "010.0"));
    planner::Frm_DBG& d = dbg();
    planner::Fill_Calc_Table(d.Lst_Calc, recs, prg().fman.rte_ofs);
    planner::Fill_Calc_Table(d.Lst_MAIN, recs, prg().fman.rte_ofs);
    for (ui::ListBox* t : {&d.Lst_Calc, &d.Lst_MAIN}) {
        ASSERT_EQ(t->ListCount(), 14);
        // The two blank rows at the end count as rows of the list but not as points of the route.
        EXPECT_EQ(planner::Route_Points(*t), 12);
        for (int i : {12, 13}) EXPECT_EQ(t->List(i), std::string(204, ' '));
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(planner::get(t->List(i), calc::Esad),
                      planner::get(t->List(i), calc::LegDist));
            EXPECT_EQ(planner::get(t->List(i), calc::Ident), "WP" + std::to_string(100 + i));
        }
    }
    // An empty route still gets its two reserved rows, so the list count is 2 while the number of
    // points is 0.
    planner::Fill_Calc_Table(d.Lst_Calc, {}, 50); // refilled: the old rows go
    EXPECT_EQ(d.Lst_Calc.ListCount(), 2);
    EXPECT_EQ(planner::Route_Points(d.Lst_Calc), 0);
}

} // namespace
