/*
 * Draws the chart's fix symbols with a solid pen of width 1, labels procedure fixes and writes
 * magnetic variation over the map. The outline symbols go through Polyline and the circles through
 * TwoHalves, all in screen pixels. DrawProcedureFix puts its texts below a triangle, moving the
 * caller's line counter on, while DrawVariationGrid asks the projection which position lies under
 * each grid point.
 */
#include "plotter/chart/fix_symbols.h"

#include "plotter/context.h"
#include "plotter/geo/angles.h"
#include "plotter/geo/coord_text.h"
#include "plotter/geo/magnetic_variation.h"
#include "plotter/text_numbers.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

namespace plotter {
namespace {

// The outline is not closed here: a caller that wants a closed shape repeats its first point at
// the end.
void Polyline(DeviceContext& dc, ui::Color color, std::initializer_list<std::pair<int, int>> pts) {
    dc.SelectPen({color, 1, PenSolid});
    bool first = true;
    for (const auto& [x, y] : pts) {
        if (first)
            dc.MoveTo(x, y);
        else
            dc.LineTo(x, y);
        first = false;
    }
}

void TwoHalves(DeviceContext& dc, int x, int y, int r) {
    dc.MoveTo(x + r, y);
    dc.Arc(x, y, r, 0, Pi);
    dc.MoveTo(x - r, y);
    dc.Arc(x, y, r, Pi, 2 * Pi);
}

} // namespace

void DrawTriangle(DeviceContext& dc, int x, int y, int s, ui::Color color) {
    Polyline(dc, color, {{x, y - s}, {x - s, y + s}, {x + s, y + s}, {x, y - s}});
}

void DrawSquare(DeviceContext& dc, int x, int y, int s, ui::Color color) {
    Polyline(dc, color,
             {{x - s, y - s}, {x - s, y + s}, {x + s, y + s}, {x + s, y - s}, {x - s, y - s}});
}

void DrawHexagon(DeviceContext& dc, int x, int y, int s, ui::Color color) {
    Polyline(dc, color,
             {{x + s, y},
              {x + s / 2, y - s},
              {x - s / 2, y - s},
              {x - s, y},
              {x - s / 2, y + s},
              {x + s / 2, y + s},
              {x + s, y}});
}

void DrawDoubleCircle(DeviceContext& dc, int x, int y, int s, ui::Color color) {
    dc.SelectPen({color, 1, PenSolid});
    TwoHalves(dc, x, y, s);
    TwoHalves(dc, x, y, s / 2);
}

// A fix off the screen returns before `line` is touched, so it takes up no space in the column.
void DrawProcedureFix(Context& ctx, DeviceContext& dc, const ProcedureFix& fix, int& line) {
    if (!ctx.projection.IsOnScreen(fix.x, fix.y)) return;
    DrawTriangle(dc, fix.x, fix.y, fix.line_step, ui::vbBlack);
    line += 2;
    // Half the offset to the right, an odd one rounded up: 5 gives x - 2 + 5, that is x + 3.
    const int column = fix.x - fix.text_offset / 2 + fix.text_offset;
    const auto text = [&](const std::string& t) {
        dc.TextOut(column, fix.y + line * fix.line_step, t);
        line += 2;
    };
    text(std::string(fix.name) + " [" + std::to_string(fix.type) + "]");
    if (!fix.details) return;
    const std::string_view n = fix.name;
    // Type 89 fixes with names such as RW27 or MM09 show the name alone, without position or
    // altitude.
    if (fix.type == 89 && n.size() >= 4 && (n.substr(0, 2) == "MM" || n.substr(0, 2) == "RW") &&
        IsDigit(n[2]) && IsDigit(n[3]))
        return;
    switch (fix.type) {
    case 1:
    case 45:
    case 46:
    case 49:
    case 55:
    case 56:
    case 59:
    case 85:
    case 86:
    case 89: {
        text(FormatLatitude(fix.lat));
        text(FormatLongitude(fix.lon));
        break;
    }
    default:
        break;
    }
    const bool upper = fix.constraint >= 'A' && fix.constraint <= 'Z';
    // A negative speed marks one to be shown: speed -250, altitude 10000 and constraint 'A' give
    // "250/10000A". An 'X' still brings out the altitude but is written as a blank.
    if (fix.speed < 0 || upper) {
        std::ostringstream t;
        if (fix.speed < 0) t << -fix.speed << '/';
        t << fix.altitude;
        if (upper) t << (fix.constraint == 'X' ? ' ' : fix.constraint);
        text(t.str());
    }
}

void DrawVariationGrid(Context& ctx, DeviceContext& dc, int width, int height,
                       const ChartFont& font, ui::Color color) {
    dc.SelectFont(font);
    dc.SetTextColor(color);
    dc.SetTextAlign(AlignBottom | AlignCenter);
    dc.SetBkTransparent(true);
    const int step = dc.PixelsPerInchX() / 3;
    // A step of 0 would keep both loops from ever advancing.
    if (step > 0) {
        for (int x = step; x < width; x += step) {
            for (int y = step; y < height; y += step) {
                double lat = 0, lon = 0;
                ctx.projection.ScreenToLatLong(x, y, lat, lon);
                if (lat == InvalidCoordinate || lon == InvalidCoordinate) continue;
                const double v = MagneticVariation(lat, lon);
                const double m = std::fabs(v);
                char t[32];
                // Positive variation is west: 12.4 is written "12W" and -3.24 "3.2E".
                std::snprintf(t, sizeof t, m >= 10 ? "%.0f%c" : "%.1f%c", m, v >= 0 ? 'W' : 'E');
                dc.TextOut(x, y, t);
            }
        }
    }
    dc.SetTextAlign(AlignBottom | AlignLeft);
}

} // namespace plotter
