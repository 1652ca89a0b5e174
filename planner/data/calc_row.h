// The calculation tables' rows as the route loaders make them. Made from a route record by
// keeping its columns 1-49, inserting `rte_ofs` blank columns and appending the rest, so record
// column k >= 50 stands at row column k + rte_ofs; the fields are shared::calc's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/segment/calc_row_fields.h"

namespace ui {
class ListBox;
}

namespace planner {

// The fields of a calculation row, read the same way by the simulator export.
using Field = shared::calc::Field;
namespace calc = shared::calc;
using shared::calc::kRecordSplit;

// Width of the reserved rows appended by the route and default-alternates loaders, beyond
// rte_ofs (rte_ofs + 154 blanks: 204 with the usual 50).
inline constexpr int kReservedRowBase = 154;

using shared::calc::get;
using shared::calc::get_val;
using shared::calc::put;

// A calculation row from a route record: columns 1-49, rte_ofs blanks, the rest of the record;
// then the leg distance is copied into the ESAD field. A record shorter than 49 columns is
// padded with blanks up to the split first, so that every row has its computed columns.
std::string Calc_Row(std::string_view route_record, int rte_ofs);

// One reserved row as the route loaders append it: rte_ofs + 154 blanks.
std::string Reserved_Row(int rte_ofs);

// Fills a calculation table from route records: emptied, one calculation row per record, then
// the two reserved rows. A table of n points has n + 2 rows.
void Fill_Calc_Table(ui::ListBox& table, const std::vector<std::string>& route_records,
                     int rte_ofs);

// The number of route points of a calculation table (its rows less the two reserved rows).
int Route_Points(const ui::ListBox& table);

} // namespace planner
