/*
 * Draws the meridians and parallels as short straight pieces, labels them along one chosen
 * meridian or parallel, and widens the record of the drawn area. Grid pieces pass through
 * GridSegment, which drops those behind the globe or far from the screen and cuts the rest around
 * the areas kept clear. Latitudes and longitudes are in hundredths here, 500 standing for 5
 * degrees.
 */
#include "plotter/chart/lat_long_grid.h"

#include <cmath>
#include <locale>
#include <sstream>
#include <string>
#include <utility>

#include "plotter/chart/route_legs.h"
#include "plotter/context.h"

namespace plotter {
namespace {

inline constexpr double NoLabelLine = 19999.9;
inline constexpr int GridNearFactor = 100;

void GridSegment(Context& ctx, DeviceContext& dc, double lat1, double lon1, double lat2,
                 double lon2, const std::vector<LabelBox>& keep_clear) {
    // Wholly beyond the horizon and across the meridian behind the centre: a line drawn
    // between its projected ends would cut across the chart.
    if (BehindTheGlobe(ctx, lat1, lon1, lat2, lon2)) return;
    int x1, y1, x2, y2;
    if (!ctx.projection.SegmentNearScreen(lat1, lon1, lat2, lon2, GridNearFactor, x1, y1, x2, y2))
        return;
    std::vector<ScreenSegment> pieces{{x1, y1, x2, y2}};
    // Each box cuts what the boxes before it left, so a line crossing two separate boxes can end
    // as three pieces.
    for (const LabelBox& b : keep_clear) {
        std::vector<ScreenSegment> outside;
        for (const ScreenSegment& p : pieces)
            for (const ScreenSegment& o : Outside_Box(p, b)) outside.push_back(o);
        pieces = std::move(outside);
    }
    for (const ScreenSegment& p : pieces) {
        dc.MoveTo(p.x1, p.y1);
        dc.LineTo(p.x2, p.y2);
    }
}

// The default stream form of a number, as the labels write it (85, 37.5).
std::string NumberText(double v) {
    std::ostringstream s;
    // Keeps the decimal point a dot and the digits ungrouped, whatever the program's global
    // locale.
    s.imbue(std::locale::classic());
    s << v;
    return s.str();
}

} // namespace

void DrawLatLongGrid(Context& ctx, DeviceContext& dc, bool colour_device, ui::Color colour,
                     const GridDescription& g, const std::vector<LabelBox>& keep_clear) {
    dc.SelectPen({colour, 1, colour_device ? PenSolid : PenDot});
    // Steps that are zero, negative or not a number would keep the loops below from finishing
    // properly.
    if (!(g.lat_step > 0) || !(g.lon_step > 0)) return;
    // The bound lets the last meridian be drawn too. Its pieces run one step past last_lat: from 0
    // to 1000 by 500, the final piece goes from 1000 to 1500.
    for (double lon = g.first_lon; lon < g.last_lon + g.lon_step; lon += g.lon_step)
        for (double lat = g.first_lat; lat < g.last_lat + g.lat_step; lat += g.lat_step)
            GridSegment(ctx, dc, lat, lon, lat + g.lat_step, lon, keep_clear);
    // A parallel may curve on the map, so its straight pieces span at most 5 degrees: a lon_step
    // of 1000 is drawn in halves.
    const double step = g.lon_step > 500 ? 500 : g.lon_step;
    for (double lat = g.first_lat; lat < g.last_lat + g.lat_step; lat += g.lat_step)
        for (double lon = g.first_lon; lon < g.last_lon + step; lon += step)
            GridSegment(ctx, dc, lat, lon, lat, lon + step, keep_clear);
}

void DrawLatitudeLabels(Context& ctx, DeviceContext& dc, double meridian, const ChartFont& font,
                        ui::Color colour) {
    // This exact value means that no meridian was chosen to carry the labels.
    if (meridian == NoLabelLine) return;
    dc.SelectFont(font);
    dc.SetTextColor(colour);
    dc.SetTextAlign(AlignBottom | AlignCenter);
    dc.SetBkTransparent(true);
    // From 85S to 85N every 5 degrees, leaving out the poles; the equator is written "0N".
    for (int lat = -8500; lat <= 8500; lat += 500) {
        int x, y;
        if (!ctx.projection.LatLongToScreen(lat, meridian, x, y)) continue;
        dc.TextOut(x, y, NumberText(std::abs(lat) / 100.0) + (lat >= 0 ? "N" : "S"));
    }
}

void DrawLongitudeLabels(Context& ctx, DeviceContext& dc, double parallel, const ChartFont& font,
                         ui::Color colour) {
    if (parallel == NoLabelLine) return;
    dc.SelectFont(font);
    dc.SetTextColor(colour);
    dc.SetTextAlign(AlignTop | AlignCenter);
    dc.SetBkTransparent(true);
    // Starts at 170W because -18000 is the same meridian as 18000, which is written "180E".
    for (int lon = -17000; lon <= 18000; lon += 1000) {
        int x, y;
        if (!ctx.projection.LatLongToScreen(parallel, lon, x, y)) continue;
        dc.TextOut(x, y, NumberText(std::abs(lon) / 100.0) + (lon >= 0 ? "E" : "W"));
    }
}

// The extent only ever grows here. Longitudes are compared as plain numbers, so points at 17900
// and -17900 span 35800, not the short way across the date line.
void ExtendDrawnExtent(Context& ctx, double lat, double lon) {
    DrawnExtent& e = ctx.drawn_extent;
    if (lat < e.min_lat) e.min_lat = lat;
    if (lat > e.max_lat) e.max_lat = lat;
    if (lon < e.min_lon) e.min_lon = lon;
    if (lon > e.max_lon) e.max_lon = lon;
}

} // namespace plotter
