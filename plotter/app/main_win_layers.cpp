#include "plotter/app/main_win_layers.h"

#include "plotter/app/main_win.h"
#include "plotter/context.h"
#include "plotter/data/plotter_paths.h"
#include "plotter/overlay/user_commands.h"
#include "plotter/overlay/user_route.h"

namespace plotter {

void MainWinLayers::DrawUserTextFile(DeviceContext& dc) {
    plotter::DrawUserTextFile(ctx_, win_.user_commands, dc,
                              PlotterFilePath("USER.TXT", ctx_.working), win_.GetMapRange());
}

void MainWinLayers::DrawUserRoute(DeviceContext& dc, const ChartPen& leg_pen,
                                  const ChartPen& closing_pen, int line, int char_width) {
    plotter::DrawUserRoute(ctx_, win_.user_commands, win_.Loaded.user_plan, dc, leg_pen,
                           closing_pen, line, char_width, win_.GetMapRange());
}

} // namespace plotter
