// The route-comparison summary: one fixed-layout block per compared route in Lst_RC, with the
// route's ESAD-weighted mean wind, and the whole list shown in the report window's text.
#pragma once

namespace planner {

struct Report_Context;

// Appends the block of the route at `route_index` of Lst_COMP (just calculated); leaves
// trip_time at whole minutes, which the fastest-route choice then compares.
void RC_Report(Report_Context& cx, int route_index);

} // namespace planner
