// The route sums that the report fields print (ESAD, mean wind component, highest level) and
// the wind-component check list List1 of the debug window, made from the main route's rows.
#pragma once

namespace planner {

struct Report_Context;

// Clears and refills List1 and sets esad_sum, avg_wc (rounded to one decimal) and max_fl from
// the main-route rows 0 to missed_idx (no further than the table's last row).
void Route_Sums(Report_Context& cx);

} // namespace planner
