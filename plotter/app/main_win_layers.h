// The layers of the drawing pass that the map window's own state feeds: the drawing commands of
// USER.TXT and the loaded flight plan.
#pragma once

#include "plotter/chart/map_drawing.h"

namespace plotter {

class MainWin;
struct Context;

class MainWinLayers : public MapLayers {
public:
    MainWinLayers(MainWin& win, Context& ctx) : win_(win), ctx_(ctx) {}

    void DrawUserTextFile(DeviceContext& dc) override;
    void DrawUserRoute(DeviceContext& dc, const ChartPen& leg_pen, const ChartPen& closing_pen,
                       int line, int char_width) override;

private:
    MainWin& win_;
    Context& ctx_;
};

} // namespace plotter
