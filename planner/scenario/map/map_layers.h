// The report map's drawing layers on the picture's canvas, in pixels: the shared symbols, the
// latitude/longitude grid, one route point with its leg, and the STOPS/EROPS overlay. Each
// layer leaves the pen at width 1, solid.
#pragma once

#include <string_view>

#include "planner/scenario/map/map_projection.h"
#include "platform/ui/canvas.h"

namespace ui {
class ListControl;
}

namespace planner::map {

inline constexpr ui::Color kMapBlack = ui::RGB(0, 0, 0);
inline constexpr ui::Color kMapGreen = ui::RGB(0, 128, 0);
inline constexpr ui::Color kMapBlue = ui::RGB(0, 0, 255);
inline constexpr ui::Color kMapRed = ui::RGB(255, 0, 0);

// Points farther than this from the centre in pixels are left out by the layers that test it.
inline constexpr double kFarPixels = 30000;

// Symbols. A circle leaves the drawing position at its centre, a triangle at its right base
// corner; a label is printed at the drawing position the symbol left.
void Circle(ui::Canvas& c, Map_Point p, double radius, ui::Color colour);
void Triangle(ui::Canvas& c, Map_Point p, ui::Color colour);
void Label(ui::Canvas& c, std::string_view text);
// Two circles (radii r1 and r2) and a label: the airport mark.
void Double_Circle(ui::Canvas& c, Map_Point p, double r1, double r2, std::string_view text);

// The grid of parallels and meridians with their labels, when `grid` is on.
void OutMap_Grid(ui::Canvas& c, const Map_Projection& pr, bool grid);

// One route point of the route list: `x`, `y` hold the previous point's position on entry and
// this point's on return; `index` is the point's place in the list.
void OutMap_Route(ui::Canvas& c, const Map_Projection& pr, std::string_view record, double& x,
                  double& y, int index);

// The critical points of the overlay list joined to their alternates.
void OutMap_EROPS(ui::Canvas& c, const Map_Projection& pr, const ui::ListControl& eromap);

} // namespace planner::map
