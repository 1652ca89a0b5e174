// The loaded flight plan on the chart: its drawing lines run in file order, a triangle and a
// label at every waypoint, great-circle legs between them and the closing line from the first
// to the last.
#pragma once

#include <string_view>

#include "plotter/chart/device_context.h"
#include "plotter/geo/position.h"

namespace plotter {

struct Context;
struct UserCommandState;
class UW_FP;

void DrawUserRoute(Context& ctx, UserCommandState& state, const UW_FP& plan, DeviceContext& dc,
                   const ChartPen& leg_pen, const ChartPen& closing_pen, int label_offset,
                   int symbol_size, double map_range);

void DrawUserWaypoint(Context& ctx, const UserCommandState& state, DeviceContext& dc,
                      const Position& position, int label_offset, int symbol_size,
                      std::string_view ident);

} // namespace plotter
