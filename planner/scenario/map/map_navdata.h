// The report map's background layers: the airports of the airport list, and the navaids and
// waypoints of one area of the navigation database, found through the area index NAVDB\map.ind
// and read from NAVDB\nav.dat.
#pragma once

#include <cstdint>
#include <string_view>

#include "planner/scenario/map/map_names.h"
#include "planner/scenario/map/map_projection.h"

namespace platform::fs {
class Installation;
}
namespace platform::request {
class IndexHandler;
}
namespace ui {
class Canvas;
class Host;
class ListControl;
} // namespace ui

namespace planner::map {

// The layer keys of the report window's tool bar: pressed or not.
struct Map_Layers {
    bool apt = false, vor = false, ndb = false, wpt = false, grid = true;
};

struct Nav_Sources {
    const platform::fs::Installation& install;
    platform::request::IndexHandler& index; // slot 0 is opened and closed by the layer
    std::int16_t& enc_flag;                 // set from nav.dat at every drawing
    ui::Host& host;                         // the busy pointer while the files are read
    const ui::ListControl* airports;        // the airport list, one airport record a line
    std::string_view centre, region;        // the map's centre and area; empty until chosen
};

// The airports, then the navigation points of the region as the layer keys choose them, their
// names kept in `names` as the background's. Nothing before a route point was chosen. A
// missing or empty nav.dat draws no navigation point.
void OutMap_Nav(ui::Canvas& c, const Map_Projection& pr, const Map_Layers& layers,
                const Nav_Sources& src, Map_Names& names);
// Every airport of the list within reach, as two blue circles with its ICAO code.
void OutMap_Apt(ui::Canvas& c, const Map_Projection& pr, const Map_Layers& layers,
                const Nav_Sources& src, Map_Names& names);

} // namespace planner::map
