// The map window's drawing pass: what the chart's pass reads of the window, handed over.
#include "plotter/app/main_win.h"

#include "plotter/app/main_win_layers.h"

#include "plotter/app/ortelia_app.h"
#include "plotter/chart/device_context.h"
#include "plotter/chart/map_drawing.h"

namespace plotter {

// Gathers the window's options, view, colour choice and loaded-file state into one MapDrawing and
// runs the chart's drawing pass with it. The layers object lets that pass call back for what needs
// the window or the application. The rectangle's far corner serves as the drawing's width and
// height, and the near corner is ignored.
void MainWin::DrawMap(DeviceContext& dc, int x0, int y0, int x1, int y1, double& min_lat,
                      double& max_lat, double& min_lon, double& max_lon) {
    (void)x0;
    (void)y0;
    MapDrawing d;
    d.options = Options;
    d.lambert = Flags.lambert != 0;
    d.view = {View.name,      View.range,     View.centre_lat,     View.centre_lon,
              View.parallel1, View.parallel2, View.label_meridian, View.label_parallel};
    d.printing = printing;
    d.colour = printing ? Options.printer_color != 0 : drawing_color != 0;
    d.procedure_view = Loaded.procedure_view;
    d.route_kind = Loaded.route_kind;
    d.track_file = Loaded.track_file;
    d.procedure_loaded = Loaded.procedure_loaded;
    d.width = x1;
    d.height = y1;
    MainWinLayers layers(*this, *app_, d);
    DrawnExtent extent{min_lat, max_lat, min_lon, max_lon};
    // On failure the caller's four extent values stay as they came in.
    if (!plotter::DrawMap(app_->context(), dc, d, layers, extent)) return;
    min_lat = extent.min_lat;
    max_lat = extent.max_lat;
    min_lon = extent.min_lon;
    max_lon = extent.max_lon;
}

} // namespace plotter
