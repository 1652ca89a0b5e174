// The names of the report map: each layer keeps the names of its points here, beside their
// symbols, and they are placed together once every layer is drawn, so that no name covers
// another (shared::chart::LabelPlaces, as the plotter's chart places its names). The grid's
// labels stand where the grid lines put them, kept clear of the names.
#pragma once

#include <string_view>
#include <vector>

#include "planner/scenario/map/map_projection.h"
#include "shared/chart/label_places.h"

namespace ui {
class Canvas;
}

namespace planner::map {

// The route's own points (its waypoints and airports, the STOPS/EROPS marks) are placed first
// and never left out; the points of the background layers (the airport list, the navigation
// data) give way and are left out where no place is free.
enum class Name_Rank { Route, Background };

class Map_Names {
public:
    // A text written at the canvas's drawing position now (a grid line's label): it stays
    // there, and no name covers it.
    void Write_Fixed(ui::Canvas& c, std::string_view text);
    // The name of a point beside its symbol of half size `s`, in the canvas's font; `opaque`
    // writes it on the picture's background (a point on the route line). Trailing blanks of a
    // fixed-width field are not part of the name.
    void Keep(const ui::Canvas& c, Name_Rank rank, std::string_view text, Map_Point p, int s,
              bool opaque = false);
    // Places the names kept and writes them in the order they came, each on the background it
    // asked for; the canvas's background setting is as before.
    void Write(ui::Canvas& c);

private:
    shared::chart::LabelPlaces places_;
    std::vector<bool> opaque_;
};

} // namespace planner::map
