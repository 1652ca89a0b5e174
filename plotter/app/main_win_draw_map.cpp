// The map window's drawing pass: what the chart's pass reads of the window, handed over.
#include "plotter/app/main_win.h"

#include <sstream>

#include "plotter/app/control_keys.h"
#include "plotter/app/ortelia_app.h"
#include "plotter/chart/device_context.h"
#include "plotter/chart/map_drawing.h"
#include "plotter/ps1/label_layers.h"
#include "plotter/ps1/procedure_drawing.h"

namespace plotter {

namespace {

// The layers of the PS1 data and the loaded procedure or route; the terminator, DAFIF, overlay
// and tool layers draw nothing yet.
class MainWinLayers : public MapLayers {
public:
    MainWinLayers(MainWin& win, OrteliaApp& app, const MapDrawing& d)
        : win_(win), app_(app), d_(d) {}

    void DrawPs1Waypoints(DeviceContext& dc) override {
        plotter::DrawPs1Waypoints(app_.context(), dc, app_.host(), win_.wpt_message_shown);
    }
    void DrawPs1Stations(DeviceContext& dc) override {
        plotter::DrawPs1Stations(app_.context(), dc, d_.colour);
    }
    void DrawPs1Airports(DeviceContext& dc) override {
        plotter::DrawPs1Airports(app_.context(), dc, d_.colour);
    }
    bool DrawProcedure(DeviceContext& dc, const MapFonts& fonts, int line,
                       int char_width) override {
        const LoadedState& loaded = win_.Loaded;
        if (loaded.route_kind != 0 && loaded.route_kind != 1) return true;
        if (!loaded.procedure_loaded && !loaded.route_loaded) return true;
        ProcedureDrawing p;
        p.procedure = &loaded.procedure;
        p.route_kind = loaded.route_kind;
        p.sid_file = loaded.sid_file != 0;
        p.runway = loaded.runway;
        p.runway_side = loaded.runway_side;
        p.elevation = loaded.elevation;
        p.file_date = loaded.file_date;
        p.file_name = loaded.procedure_file;
        p.colour = d_.colour;
        p.waypoint_data = d_.options.waypoint_data;
        std::ostringstream trace;
        if (IsDebugOptionOn(app_.control())) p.trace = &trace;
        p.small = fonts.small;
        p.medium = fonts.medium;
        p.line = line;
        p.char_width = char_width;
        p.width = d_.width;
        p.height = d_.height;
        const bool ok = DrawPs1Procedure(app_.context(), dc, app_.host(), p);
        if (p.trace) app_.dump() << trace.str();
        return ok;
    }

private:
    MainWin& win_;
    OrteliaApp& app_;
    const MapDrawing& d_;
};

} // namespace

void MainWin::DrawMap(DeviceContext& dc, int x0, int y0, int x1, int y1, double& min_lat,
                      double& max_lat, double& min_lon, double& max_lon) {
    (void)x0;
    (void)y0;
    MapDrawing d;
    MapOptions& o = d.options;
    const MainWinOptions& w = Options;
    o.terrain = w.terrain;
    o.grid = w.grid;
    o.labels = w.labels;
    o.boundaries = w.boundaries;
    o.terminator = w.terminator;
    o.civil_twilight = w.civil_twilight;
    o.next_hours = w.next_six_hours;
    for (std::size_t i = 0; i < 8; ++i) o.route_groups[i] = w.route_groups[i];
    o.route_distances = w.route_distances;
    o.route_bearings = w.route_bearings;
    o.kilometres = w.kilometres;
    o.fix_symbols = w.fix_symbols;
    o.waypoint_data = w.waypoint_data;
    o.variation = w.variation;
    o.ortelia_waypoints = w.ortelia_waypoints;
    o.ortelia_stations = w.ortelia_stations;
    o.ortelia_airports = w.ortelia_airports;
    o.obsolete_waypoints = w.obsolete_waypoints;
    o.ps1_waypoints = w.wpt_dat;
    o.ps1_stations = w.sta_files;
    o.ps1_airports = w.apt_files;
    o.show_user_text = w.show_user;
    o.show_parameters = w.show_parameters;
    o.lambert = Flags.lambert;
    d.view = {View.name,      View.range,     View.centre_lat,     View.centre_lon,
              View.parallel1, View.parallel2, View.label_meridian, View.label_parallel};
    d.printing = printing;
    d.colour = printing ? Options.printer_color != 0 : drawing_color != 0;
    d.procedure_view = Loaded.procedure_view;
    d.route_kind = Loaded.route_kind;
    d.track_file = Loaded.track_file;
    d.airport = Loaded.procedure.airport;
    d.width = x1;
    d.height = y1;
    MainWinLayers layers(*this, *app_, d);
    DrawnExtent extent{min_lat, max_lat, min_lon, max_lon};
    if (!plotter::DrawMap(app_->context(), dc, d, layers, extent)) return;
    min_lat = extent.min_lat;
    max_lat = extent.max_lat;
    min_lon = extent.min_lon;
    max_lon = extent.max_lon;
}

} // namespace plotter
