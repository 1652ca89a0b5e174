/*
 * Walks the plan's waypoint list once, in order, handling positions and text entries as they come.
 * A text entry takes the next command from a second list, and any setting it leaves in the shared
 * command state applies to the labels after it. Two pointers, to the first and the latest real
 * waypoint, decide which legs are drawn and whether the route is closed.
 */
#include "plotter/overlay/user_route.h"

#include <array>

#include "plotter/chart/fix_symbols.h"
#include "plotter/chart/route_legs.h"
#include "plotter/context.h"
#include "plotter/overlay/user_commands.h"
#include "plotter/overlay/user_flight_plan.h"

namespace plotter {

namespace {

// DRAW, COLOR 0 0 0 and FONTSIZE 7: drawing on, black, 7 points.
const std::array<UserCommand, 3>& RouteStart() {
    static const std::array<UserCommand, 3> start = [] {
        std::array<UserCommand, 3> c;
        c[0].keyword = UserKeyword::Draw;
        c[1].keyword = UserKeyword::Color;
        c[1].colour = ui::RGB(0, 0, 0);
        c[2].keyword = UserKeyword::FontSize;
        c[2].number = 7;
        return c;
    }();
    return start;
}

} // namespace

void DrawUserWaypoint(Context& ctx, const UserCommandState& state, DeviceContext& dc,
                      const Position& position, int label_offset, int symbol_size,
                      std::string_view ident) {
    int x = 0, y = 0;
    if (!ctx.projection.LatLongToScreen(position.lat, position.lon, x, y) ||
        !ctx.projection.IsOnScreen(x, y))
        return;
    DrawTriangle(dc, x, y, symbol_size, ui::vbBlack);
    // A turned font a TEXTR line left selected would turn the label too.
    dc.SelectFont(state.Font(dc.PixelsPerInchX()));
    // The half is cut to a whole pixel, so an offset of 7 moves the label right by 7 - 3 = 4.
    dc.TextOut(x + label_offset - label_offset / 2, y + 2 * symbol_size, ident);
}

void DrawUserRoute(Context& ctx, UserCommandState& state, const UW_FP& plan, DeviceContext& dc,
                   const ChartPen& leg_pen, const ChartPen& closing_pen, int label_offset,
                   int symbol_size, double map_range) {
    if (plan.waypoints().empty()) return;
    dc.SetBkTransparent(true);
    dc.SetTextAlign(AlignLeft | AlignBottom);
    for (const UserCommand& c : RouteStart()) RunUserCommand(ctx, state, dc, c, map_range);
    const UW_Wpt* first = nullptr;
    const UW_Wpt* previous = nullptr;
    // Moves on by one for each text entry and is not compared with the end, so the plan must hold
    // a command for every such entry.
    auto text = plan.text_commands().begin();
    for (const UW_Wpt& w : plan.waypoints()) {
        if (w.IsText()) {
            RunUserCommand(ctx, state, dc, *text++, map_range);
            continue;
        }
        if (previous) {
            dc.SelectPen(leg_pen);
            DrawLeg(ctx, dc, GreatCircleLine, previous->position, w.position, 2, 0);
        } else {
            first = &w;
        }
        DrawUserWaypoint(ctx, state, dc, w.position, label_offset, symbol_size, w.ident);
        previous = &w;
    }
    // A single waypoint has nothing to close. With two, the closing line runs over the same ground
    // as the only leg.
    if (first && previous != first) {
        dc.SelectPen(closing_pen);
        DrawLeg(ctx, dc, GreatCircleLine, first->position, previous->position, 2, 0);
    }
}

} // namespace plotter
