/*
 * Copies the wind columns of the waypoint list into the calculation list row by row, stopping at
 * the shorter list and keeping the rest of each calculation row.
 */
#include "planner/data/waypoint_winds.h"

#include <string>
#include <utility>

#include "planner/data/calc_row.h"
#include "planner/data/frm_dbg.h"
#include "shared/text/columns.h"

namespace planner {

void Copy_Waypoint_Winds(const ui::ListBox& waypoints, Frm_DBG& dbg) {
    ui::ListBox& calc = dbg.Lst_Calc;
    for (int i = 0; i < waypoints.ListCount() && i < calc.ListCount(); ++i) {
        std::string row = calc.List(i);
        put(row, calc::WindBlock, shared::Cols(waypoints.List(i), 50, 61));
        calc.List(i, std::move(row));
    }
}

} // namespace planner
