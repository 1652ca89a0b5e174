// The route map of the report window, drawn in its picture: the grid, the airports and the
// navigation points of the chosen area, the route from the route list and the STOPS/EROPS
// overlay, around the route point last chosen and `map_zoom` degrees of latitude high.
#pragma once

#include <string>

#include "planner/scenario/map/map_navdata.h"

namespace ui {
class Label;
class ListControl;
class PictureBox;
} // namespace ui

namespace planner {

class Program;

namespace map {

// Text of the map: a small sans-serif, as 6-point text is drawn on the screen.
inline constexpr const char* kMapFont = "Liberation Sans";
inline constexpr double kMapFontSize = 6;

// What the map is drawn from and into: the report window's controls (and the airport list of
// the airport picker), with the layer keys as its tool bar shows them at the moment.
struct Map_Controls {
    ui::PictureBox* picMAP = nullptr;
    ui::Label* Lbl_Zoom = nullptr;               // the scale label
    const ui::ListControl* LstMAP = nullptr;     // the route, one waypoint line a point
    const ui::ListControl* Lst_EROMAP = nullptr; // the overlay's critical points
    const ui::ListControl* airports = nullptr;   // the airport list
    Map_Layers layers;
    bool map_view = false; // the map is in front (Cmd_MAP reads "OUT")
};

// The scale label's text: "< 480 NM >" for 8 degrees.
std::string Scale_Label(int zoom);

// Redraws the whole map: clears the picture, then the grid, the airports and navigation
// points, the route, the overlay; sets the scale label. The picture's size is read anew.
void OutMap_Draw(Program& prg, const Map_Controls& w);

// One zoom step and a redraw, in the map view only; Ctrl (shift bit 2) steps by 2 degrees.
void OutMap_ZoomIn(Program& prg, const Map_Controls& w, int shift);
void OutMap_ZoomOut(Program& prg, const Map_Controls& w, int shift);

// A route point chosen in the route list: the map's centre becomes its position block
// (columns 50-71) and its area (columns 112-114) the area of the navigation layers; redrawn.
void Choose_Point(Program& prg, const Map_Controls& w, const std::string& line);

} // namespace map
} // namespace planner
