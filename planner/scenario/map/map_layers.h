// The report map's drawing layers on the picture's canvas, in pixels: the shared symbols, the
// latitude/longitude grid, one route point with its leg, and the STOPS/EROPS overlay. Each
// layer leaves the pen at width 1, solid. The points' names are kept in a Map_Names, to be
// placed beside their symbols once every layer is drawn.
#pragma once

#include <string_view>

#include "planner/scenario/map/map_names.h"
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

// Symbols: a circle round the point, a triangle over it. A navaid's circle and a waypoint's
// triangle reach four pixels from their point: their names stand beyond that.
void Circle(ui::Canvas& c, Map_Point p, double radius, ui::Color colour);
void Triangle(ui::Canvas& c, Map_Point p, ui::Color colour);
inline constexpr int kPointHalfSize = 4;
// Two circles (radii r1 and r2) and the name kept beside them: the airport mark.
void Double_Circle(ui::Canvas& c, Map_Names& names, Name_Rank rank, Map_Point p, double r1,
                   double r2, std::string_view text);

// The grid of parallels and meridians with their labels, when `grid` is on; the labels stand at
// the picture's left and top edges, kept clear of the names.
void OutMap_Grid(ui::Canvas& c, const Map_Projection& pr, bool grid, Map_Names& names);

// One route point of the route list: `x`, `y` hold the previous point's position on entry and
// this point's on return; `index` is the point's place in the list.
void OutMap_Route(ui::Canvas& c, const Map_Projection& pr, std::string_view record, double& x,
                  double& y, int index, Map_Names& names);

// The critical points of the overlay list joined to their alternates.
void OutMap_EROPS(ui::Canvas& c, const Map_Projection& pr, const ui::ListControl& eromap,
                  Map_Names& names);

} // namespace planner::map
