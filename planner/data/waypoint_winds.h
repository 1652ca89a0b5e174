// The upper-wind editor's waypoint list carried back into the calculation: what LIST DONE does
// in the waypoint layout.
#pragma once

#include "platform/ui/list_control.h"

namespace planner {

class Frm_DBG;

// Columns 50-61 of every waypoint row into the wind block of the calculation row of the same
// index; rows without a partner are left alone.
void Copy_Waypoint_Winds(const ui::ListBox& waypoints, Frm_DBG& dbg);

} // namespace planner
