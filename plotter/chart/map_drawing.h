// The one drawing pass of the chart: map fonts, projection, every enabled layer in its fixed
// order, the parameter block and the right-hand column. What it reads of the map window comes
// in a MapDrawing; the layers of later parts of the plotter come through MapLayers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "plotter/chart/device_context.h"
#include "plotter/chart/label_boxes.h"
#include "plotter/chart/print_clock.h"

namespace plotter {

struct Context;
struct DrawnExtent;

// One display option: a byte, 0 or 1, with its check mark in the map window's menus.
using Flag = std::uint8_t;

// The map window's display options, one struct from the window's menus to every layer of the
// pass. Every option is off until the window's set-up switches it on.
struct MapOptions {
    Flag auto_redraw = 0;
    Flag video_color = 0;
    Flag printer_color = 0;
    Flag route_distances = 0;
    Flag route_bearings = 0;
    Flag fix_symbols = 0;
    Flag show_user = 0; // USER.TXT
    // "&1 Nat/Pacots Eastbound Routes" ... "&8 Eur/Asia/Afr Routes".
    std::array<Flag, 8> route_groups{};
    Flag ps1_procedure = 0;
    Flag ps1_route = 0;
    Flag boundaries = 0;
    Flag terrain = 0;
    Flag grid = 0;
    Flag labels = 0;
    Flag variation = 0;
    Flag waypoint_data = 0;
    Flag terminator = 0;
    Flag civil_twilight = 0;
    Flag next_six_hours = 0;
    Flag current_time = 0;
    Flag wpt_dat = 0;   // the PS1 747WPT.DAT
    Flag sta_files = 0; // the PS1 747*.STA
    Flag apt_files = 0; // the PS1 747*.APT
    Flag ortelia_waypoints = 0;
    Flag ortelia_stations = 0;
    Flag ortelia_airports = 0;
    Flag obsolete_waypoints = 0;
    Flag kilometres = 0;
    Flag show_parameters = 0;

    // The options as the window's set-up leaves them without a control file: the chart's
    // layers, every route group, the fix symbols, the data file's waypoints and stations and
    // the parameter block.
    static MapOptions StartValues();
};

// The map view: chart name, range (NM), centre, standard parallels and label lines (ddmm.mm).
struct MapViewValues {
    std::string name;
    double range = 1.0;
    double centre_lat = 0, centre_lon = 0;
    double parallel1 = 1500, parallel2 = 3000;
    double label_meridian = 0, label_parallel = 0;
};

// Route kinds of what is loaded on the procedure view.
enum MapRouteKind : int { NoRouteLoaded = 0, Ps1RouteLoaded = 1, FlightPlanLoaded = 2 };

struct MapDrawing {
    MapOptions options = MapOptions::StartValues();
    bool lambert = true; // else orthographic
    MapViewValues view;
    bool printing = false;
    bool colour = true; // the current drawing-colour flag
    bool procedure_view = false;
    int route_kind = NoRouteLoaded;
    std::string track_file; // full path of the last track message read
    bool procedure_loaded = false;
    int width = 0, height = 0;
};

// The three map fonts of a pass.
struct MapFonts {
    ChartFont small, medium, large;
};

// Their sizes: points from the control keys, heights in pixels for the device's resolution.
struct MapFontSizes {
    int small_points = 0, medium_points = 0, large_points = 0;
    int small_height = 0, medium_height = 0, large_height = 0; // negative: character height
};
// MapFontVideoSize is taken from 1 to 71 (else 7), MapFontPrinterSize from 1 to 72 (else 6).
MapFontSizes ComputeMapFontSizes(Context& ctx, bool printing, int pixels_per_inch);

// The layers that later parts of the plotter draw. Each draws nothing here.
class MapLayers {
public:
    virtual ~MapLayers() = default;
    virtual void DrawTerminator(DeviceContext&, bool /*terminator*/, bool /*twilight*/,
                                const ChartPen&, const ChartPen&, int /*width*/, int /*height*/,
                                bool /*labels*/, const ChartFont&) {}
    virtual void DrawNextHours(DeviceContext&, int /*count*/, bool /*terminator*/,
                               bool /*twilight*/, bool /*labels*/, const ChartPen&, const ChartPen&,
                               int /*width*/, int /*height*/, const ChartFont&) {}
    // The terminator's set time (UTC); none: the PRINTED line's UTC.
    virtual std::optional<shared::LocalTime> TerminatorTime() { return std::nullopt; }
    virtual void DrawDafif(DeviceContext&, int /*pass*/, const MapFonts&) {}
    virtual void DrawToolLines(DeviceContext&, ui::Color) {}
    virtual void DrawPs1Waypoints(DeviceContext&) {}
    virtual void DrawPs1Stations(DeviceContext&) {}
    virtual void DrawPs1Airports(DeviceContext&) {}
    virtual void DrawUserTextFile(DeviceContext&) {}
    virtual void DrawUserRoute(DeviceContext&, const ChartPen&, const ChartPen&, int /*line*/,
                               int /*char_width*/) {}
    // The loaded PS1 procedure or route with its text panel; false ends the pass early.
    virtual bool DrawProcedure(DeviceContext&, const MapFonts&, int /*line*/, int /*char_width*/) {
        return true;
    }
};

// Draws the chart onto the device context over (0, 0, width, height). `extent` gives the extent
// to start from and, on a normal end, receives what the procedure and route layers drew; an
// early end leaves it as it was. Returns false on an early end.
bool DrawMap(Context& ctx, DeviceContext& dc, const MapDrawing& drawing, MapLayers& layers,
             DrawnExtent& extent);

// The parameter block's texts.
std::string RangeText(double range_nm, bool kilometres);
std::string ProjectionText(bool lambert, double parallel1, double parallel2);
// The area the parameter block's four lines take at x = 2L, y = H - 10C .. H - 4C (small font
// selected; L its line height, C its character width), with a margin round them.
LabelBox ParameterBlockBox(DeviceContext& dc, const std::array<std::string, 4>& lines, int L, int C,
                           int H);

} // namespace plotter
