// What the autorouter reads of its list items (a 23-character cost prefix and a waypoint
// line) and of waypoint lines: position blocks, leg distances and the prefix's figures.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/list_control.h"

namespace routebuilder {

struct MDL_ROUT;

namespace tracks {

// The 22-character position block at column `first` (50 in a waypoint line).
std::string block_at(std::string_view line, int first = 50);
// The great-circle distance in NM between two position blocks.
double leg_distance(MDL_ROUT& s, const std::string& from, const std::string& to);

// The position block at column `first` of a line read once: latitude and longitude in radians as
// Get_Dist reads them, and the latitude's sine and cosine, which every leg from it needs.
struct LegEnd {
    double lat = 0, lon = 0, sin_lat = 0, cos_lat = 1;
};
LegEnd leg_end(std::string_view line, int first = 50);
// Get_Dist between two ends read before: the same figures (dist_nm, gc_work) to the last bit.
double leg_distance(MDL_ROUT& s, const LegEnd& from, const LegEnd& to);

// The figures Get_Dist leaves for a leg, worked out once to be left again: the distance, and
// the whole NM of the central angle, which a leg of length 0 leaves as it was.
struct LegFigures {
    double nm = 0, work = 0;
    bool has_work = false;
};
LegFigures leg_figures(const LegEnd& from, const LegEnd& to);
// Leaves the figures as Get_Dist would; the distance.
double leave(MDL_ROUT& s, const LegFigures& f);
// The waypoint line of an item, its cost prefix removed.
std::string waypoint_of(const MDL_ROUT& s, std::string_view item);
// The same as a view into the item.
std::string_view waypoint_view(const MDL_ROUT& s, std::string_view item);
// The value of columns first-last of a list's last item, 0 when the list is empty.
double last_field(const ui::ListBox& list, int first, int last);
// Replaces the rows of `to` by those of `from`.
void copy_list(const ui::ListBox& from, ui::ListBox& to);

} // namespace tracks
} // namespace routebuilder
