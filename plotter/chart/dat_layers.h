// The four layers drawn from the chart data file ORTELIA.DAT: terrain outlines, facility
// boundaries, published routes and the plotter's own fixes. A missing or empty section draws
// nothing; a damaged one ends where its reader ends it.
#pragma once

#include <array>

#include "plotter/chart/device_context.h"
#include "plotter/chart/label_boxes.h"

namespace plotter {

struct Context;

// Great-circle lines between the terrain points, a new line wherever a point's pen byte is not
// 0: light grey in the given width on a colour device, else grey one pixel wide.
void DrawDatTerrain(Context& ctx, DeviceContext& dc, bool colour, int width);

// Each boundary as a polyline: light grey solid in the given width, or black dashed.
void DrawDatBoundaries(Context& ctx, DeviceContext& dc, bool colour, int width);

// Which fixes are shown and how.
struct DatFixSwitches {
    bool waypoints = false; // kinds 0 and 4
    bool stations = false;  // kinds 2 and 3
    bool airports = false;  // kind 1
    bool obsolete = false;  // kind 5
    bool symbols = false;
    int symbol_size = 0;
    ui::Color colour = ui::vbBlack;
};

// The fixes on the screen: the name alone, or the symbol of its kind with the name beside it.
// The names are kept in `labels`, stations' (VOR, NDB) ranked first, for its Write_Names: a
// waypoint's or airport's name with no free place is left out then, its symbol drawn. Text
// colour and font are the caller's.
void DrawDatFixes(Context& ctx, DeviceContext& dc, const DatFixSwitches& switches,
                  LabelBoxes& labels);
// The same with the names of this layer alone, written before it returns.
void DrawDatFixes(Context& ctx, DeviceContext& dc, const DatFixSwitches& switches);

// The published-route options: the switches of route groups 2 to 7 (menu groups 3 to 8), and
// the bearing, distance and kilometre labels.
struct DatRouteSwitches {
    std::array<bool, 6> groups{};
    bool bearings = false;
    bool distances = false;
    bool kilometres = false;
};

// The published routes: nothing when every group switch is off; routes of the other groups
// whenever any is on. A two-way route is two lines a pixel either side, each with its bearing.
void DrawDatRoutes(Context& ctx, DeviceContext& dc, bool colour, const DatRouteSwitches& switches);

} // namespace plotter
