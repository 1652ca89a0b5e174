// The least drawing pass: a white page, the projection of the view, and the day's tracks.
// The whole pass, with every layer, replaces this file.
#include "plotter/app/main_win.h"

#include "plotter/app/map_font_sizes.h"
#include "plotter/app/ortelia_app.h"
#include "plotter/chart/chart_numbers.h"
#include "plotter/chart/device_context.h"
#include "plotter/chart/draw_tracks.h"

namespace plotter {

void MainWin::DrawMap(DeviceContext& dc, int x0, int y0, int x1, int y1, double& min_lat,
                      double& max_lat, double& min_lon, double& max_lon) {
    (void)min_lat;
    (void)max_lat;
    (void)min_lon;
    (void)max_lon;
    Context& ctx = app_->context();
    dc.FillRect(x0, y0, x1, y1, ui::vbWhite);
    const double scale = ComputeMapScale(View.range, width_px_, height_px_);
    ctx.projection.SetProjection(
        View.centre_lat, View.centre_lon, 1.0, View.parallel1, View.parallel2, 0, 0, width_px_,
        height_px_, static_cast<std::uint32_t>(scale), Flags.lambert ? Lambert : Orthographic);
    const bool data_layers = !Loaded.procedure_view || Loaded.route_kind != 0;
    if (!data_layers) return;
    ControlStore& ctl = app_->control();
    const int points = printing ? MapFontPrinterSize(ctl) + 2 : MapFontVideoSize(ctl) + 3;
    dc.SelectFont(ChartFont{ui::Font{ctl.CtlLookup("MapFont"), static_cast<double>(points)}, 0});
    dc.SetTextAlign(AlignCenter | AlignBottom);
    dc.SetTextColor(ui::vbBlack);
    RouteOptions options;
    options.colour = drawing_color != 0;
    options.eastbound = Options.route_groups[0] != 0;
    options.westbound = Options.route_groups[1] != 0;
    options.bearings = Options.route_bearings != 0;
    options.distances = Options.route_distances != 0;
    options.kilometres = Options.kilometres != 0;
    options.fix_symbols = Options.fix_symbols != 0;
    DrawTracks(ctx, dc, options, width_px_ > 1280 ? 2 : 1);
}

} // namespace plotter
