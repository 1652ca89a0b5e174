// The organised tracks of the track list drawn as great-circle legs between their fixes, and
// the drawing of any route given as a text of fix names.
#pragma once

#include <string_view>

#include "plotter/chart/device_context.h"

namespace plotter {

struct Context;
class FontAngle;

// The map window's options the route drawing follows.
struct RouteOptions {
    bool colour = true;       // the drawing-colour flag
    bool eastbound = true;    // "&1 Nat/Pacots Eastbound Routes"
    bool westbound = true;    // "&2 Nat/Pacots Westbound Routes"
    bool bearings = false;    // "Route &Bearings"
    bool distances = false;   // "Route &Distances"
    bool kilometres = false;  // Kilometer Distances
    bool fix_symbols = false; // Fix Symbols
};

// Pen kind 1 (red solid, or black dash-dot without colour) or 2 (black solid, or black
// dash-dot-dot), then the legs between consecutive names.
void DrawRouteString(Context& ctx, DeviceContext& dc, const RouteOptions& options, int pen_kind,
                     int line_kind, int width, std::string_view text, int offset, FontAngle* fonts);

void DrawRouteLegs(Context& ctx, DeviceContext& dc, const RouteOptions& options, int line_kind,
                   std::string_view text, int offset, FontAngle* fonts);

// Westbound tracks in pen kind 2, eastbound ones in pen kind 1 (TrackRoute::eastbound).
void DrawTracks(Context& ctx, DeviceContext& dc, const RouteOptions& options, int line_width);

} // namespace plotter
