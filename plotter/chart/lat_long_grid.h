// The latitude/longitude grid, its labels along the view's label lines, and the drawn extent
// the procedure and route layers widen.
#pragma once

#include <vector>

#include "plotter/chart/device_context.h"
#include "plotter/chart/label_boxes.h"

namespace plotter {

struct Context;

// First, last and step of the latitudes and the longitudes, ddmm.mm.
struct GridDescription {
    double first_lat = -9000, last_lat = 8500, lat_step = 500;
    double first_lon = -18000, last_lon = 18000, lon_step = 1000;
};

// Meridians and parallels in a one-pixel pen of the colour, solid on a colour device and
// dotted on a black one. A segment wholly beyond the horizon that straddles the meridian
// behind the centre is left out; others are drawn where their ends lie near the screen, cut
// where they would run through an area kept clear (the parameter block).
void DrawLatLongGrid(Context& ctx, DeviceContext& dc, bool colour_device, ui::Color colour,
                     const GridDescription& grid, const std::vector<LabelBox>& keep_clear = {});

// Every 5 degrees from 85S to 85N along the meridian, bottom-centred; none for 19999.9.
void DrawLatitudeLabels(Context& ctx, DeviceContext& dc, double meridian, const ChartFont& font,
                        ui::Color colour);
// Every 10 degrees from 170W to 180E along the parallel, top-centred; none for 19999.9.
void DrawLongitudeLabels(Context& ctx, DeviceContext& dc, double parallel, const ChartFont& font,
                         ui::Color colour);

// Widens the context's drawn extent to take the position in.
void ExtendDrawnExtent(Context& ctx, double lat, double lon);

} // namespace plotter
