// The route builder's map in its picture picMAP: the points of the active section with their
// symbols, labels and legs, the candidates of the current pick, and the layers around them
// (grid, FIR and UIR boundaries, cities, great circle and lattice, airports, navaids, the
// organised-track entry and exit points). The map state lives in the module state; every
// routine recomputes the frame from it before it draws. Coordinates are the picture's pixels,
// its height scaled equal to its width.
#pragma once

#include <string>
#include <string_view>

#include "routebuilder/ui/area_navaids.h"
#include "routebuilder/ui/list_airports.h"
#include "routebuilder/ui/map_draw.h"

namespace ui {
class ListBox;
}

namespace routebuilder {

class Program;

// Tool-bar keys of the map layers.
namespace map_keys {
inline constexpr const char* Apt = "M_APT";
inline constexpr const char* Vor = "M_VOR";
inline constexpr const char* Ndb = "M_NDB";
inline constexpr const char* Wpt = "M_WPT";
inline constexpr const char* NatW = "M_NATW";
inline constexpr const char* NatE = "M_NATE";
inline constexpr const char* Grid = "M_GRID";
inline constexpr const char* Gc = "M_GC";
inline constexpr const char* Fir = "FIR";
inline constexpr const char* Country = "COUNTRY";
} // namespace map_keys

// Palette indices of the map.
namespace map_colour {
inline constexpr int Black = 0, Green = 2, Brown = 4, Olive = 6, Blue = 9, Red = 12;
}

class Route_Map {
public:
    // `ots_points`: the organised-track window's point table, which the NAT overlay fills.
    Route_Map(Program& program, ui::ListBox& ots_points);

    void Map_Redraw();
    void Map_New();
    void Map_Point(std::string_view line, int index);
    void Map_ZoomIn(int modifiers);
    void Map_ZoomOut(int modifiers);
    void Map_Over();

    // The layers (map_layers.cpp).
    void Map_GridLines();
    void Map_FIR();
    void Map_City();
    void Map_GC();
    void Map_APT();
    void Map_Navaids();
    void Map_NAT(char direction);

    struct XY {
        double x, y;
    };
    // The frame from map_centre and map_scale into the module state.
    void Frame();
    // A position in degrees on the picture, in single precision as the pen keeps it:
    // y = H/2 - (lat - lat0) H / scale, x = W/2 + (lon - lon0) W / lon_span. `shift` applies
    // the date-line shift (a point across the date line from the centre moves by 360 degrees).
    XY Project(double lat, double lon, bool shift) const;
    XY Project_Line(std::string_view line, bool shift) const;

private:
    bool Down(const char* key) const;
    // The pen and the last position moved to a position.
    XY Pen_To(double lat, double lon, bool shift);
    void Pen_At_Centre();
    void Zoom_Redraw();
    // Map_Point for every line of the list that has a position, with its index.
    void Walk(const ui::ListBox& list);
    void Draw_Point(Map_Draw& d, std::string_view line, int index);

    ui::Canvas& canvas() const;

    Program& p_;
    ui::ListBox& ots_points_;
    // The point labels of the pass being drawn.
    Map_Labels labels_;
    // The navaids of the map's area, while map.ind and nav.dat stand.
    Area_Navaids area_navaids_;
    // The airports of the airport picker's list, while its rows stand.
    List_Airports airports_;
};

} // namespace routebuilder
