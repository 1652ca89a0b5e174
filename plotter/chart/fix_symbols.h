// The symbols the chart marks fixes with, the label of a procedure's fix and the grid of
// magnetic variation written over the map. (x, y) is the centre, s the half size.
#pragma once

#include <string_view>

#include "plotter/chart/device_context.h"

namespace plotter {

struct Context;

void DrawTriangle(DeviceContext& dc, int x, int y, int s, ui::Color color);
void DrawSquare(DeviceContext& dc, int x, int y, int s, ui::Color color);
void DrawHexagon(DeviceContext& dc, int x, int y, int s, ui::Color color);
void DrawDoubleCircle(DeviceContext& dc, int x, int y, int s, ui::Color color);

// One fix of a drawn procedure.
struct ProcedureFix {
    int x = 0, y = 0;
    bool details = false;
    std::string_view name;
    int type = 0;
    double lat = 0, lon = 0;
    double speed = 0, altitude = 0;
    char constraint = ' ';
    int text_offset = 0;
    int line_step = 0;
};

// The triangle and the fix's texts one under the other; `line` counts the lines written.
void DrawProcedureFix(Context& ctx, DeviceContext& dc, const ProcedureFix& fix, int& line);

// The variation written every third of an inch across the map.
void DrawVariationGrid(Context& ctx, DeviceContext& dc, int width, int height,
                       const ChartFont& font, ui::Color color);

} // namespace plotter
