/*
 * Reads fixed columns of text lines and turns them into the figures a track search works with.
 * leg_end parses a position block once, leg_figures measures between two such ends without
 * touching shared state, and leave writes the result into MDL_ROUT, so figures can be kept and
 * left again later. The overload on strings goes through Get_Dist instead and reads its answer
 * from dist_nm.
 */
#include "routebuilder/tracks/mtt_items.h"

#include <cmath>

#include "routebuilder/core/distance.h"
#include "routebuilder/core/mdl_rout.h"
#include "shared/geo/great_circle.h"
#include "shared/numbers/rounding.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"

namespace routebuilder::tracks {

std::string block_at(std::string_view line, int first) {
    return shared::Fit(shared::Cols(line, first, first + 21), 22);
}

double leg_distance(MDL_ROUT& s, const std::string& from, const std::string& to) {
    Get_Dist(s, from + to);
    return s.dist_nm;
}

LegEnd leg_end(std::string_view line, int first) {
    LegEnd e;
    // The columns hold degrees times 100000, so 4550000 gives 45.5 degrees. For a block at column
    // 50, latitude is 50-57 and longitude 58-66.
    e.lat = shared::Deg2Rad(shared::Cols_Val(line, first, first + 7) / 100000);
    e.lon = shared::Deg2Rad(shared::Cols_Val(line, first + 8, first + 16) / 100000);
    e.sin_lat = std::sin(e.lat);
    e.cos_lat = std::cos(e.lat);
    return e;
}

LegFigures leg_figures(const LegEnd& from, const LegEnd& to) {
    // Get_Dist's figures in its own order of operations; the course it also works out is not
    // needed for a distance. Equal texts read as equal values, so one test covers both of its.
    LegFigures f;
    if (from.lat == to.lat && from.lon == to.lon) return f;
    const double d =
        shared::GC_Angle(from.sin_lat, from.cos_lat, from.lon, to.sin_lat, to.cos_lat, to.lon);
    f.work = shared::Round_Even(d * shared::kNmPerDegree * 180 / shared::kPi);
    f.has_work = true;
    f.nm = d * 180 / shared::kPi * shared::kNmPerDegree;
    return f;
}

double leave(MDL_ROUT& s, const LegFigures& f) {
    s.dist_nm = f.nm;
    // A leg between equal ends sets dist_nm to 0 but must leave gc_work with the value of the leg
    // before.
    if (f.has_work) s.gc_work = f.work;
    return f.nm;
}

double leg_distance(MDL_ROUT& s, const LegEnd& from, const LegEnd& to) {
    return leave(s, leg_figures(from, to));
}

std::string waypoint_of(const MDL_ROUT& s, std::string_view item) {
    return std::string(waypoint_view(s, item));
}

std::string_view waypoint_view(const MDL_ROUT& s, std::string_view item) {
    // An item no longer than the prefix gives an empty view. The view points into the item's text
    // and must not outlive it.
    return item.size() > s.mtt_prefix ? item.substr(s.mtt_prefix) : std::string_view();
}

double last_field(const ui::ListBox& list, int first, int last) {
    if (list.ListCount() == 0) return 0;
    return shared::Val(shared::Cols(list.List(list.ListCount() - 1), first, last));
}

void copy_list(const ui::ListBox& from, ui::ListBox& to) {
    to.Assign(from);
}

} // namespace routebuilder::tracks
