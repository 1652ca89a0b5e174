/*
 * Turns fixed-width position text into degrees, and degrees into pixels of the picture. The
 * constructor reads the centre once, and Project_Line cuts the fields from a line and passes them
 * to Project.
 */
#include "planner/scenario/map/map_projection.h"

#include <cmath>

#include "shared/navdb/records.h"
#include "shared/numbers/val.h"

namespace planner::map {

namespace {

inline constexpr double kPi = 3.14159;
// A position block's latitude and longitude.
inline constexpr shared::navdb::Field kBlockLat{1, 8}, kBlockLon{9, 9};

} // namespace

double Field_Degrees(std::string_view field) {
    return shared::Val(field) / 100000;
}

// k_ is computed from phi0_, so phi0_ must stay declared ahead of it in the class. At 60 degrees
// north a zoom of 8 gives about 16 degrees of longitude.
Map_Projection::Map_Projection(std::string_view centre, double zoom, double width, double height)
    : phi0_(Field_Degrees(shared::navdb::get(centre, kBlockLat))),
      lam0_(Field_Degrees(shared::navdb::get(centre, kBlockLon))), z_(zoom), w_(width), h_(height),
      k_(zoom / std::cos(phi0_ * kPi / 180)) {}

Map_Point Map_Projection::Project(double lat, double lon) const {
    // With the centre at 170, a point at -175 becomes 185: 15 degrees east, not 345 west.
    if (lam0_ > 90 && lon < -90) lon += 360;
    if (lam0_ < -90 && lon > 90) lon -= 360;
    return {w_ / 2 + (lon - lam0_) * w_ / k_, h_ / 2 - (lat - phi0_) * h_ / z_};
}

Map_Point Map_Projection::Project_Line(std::string_view line, shared::navdb::Field lat,
                                       shared::navdb::Field lon) const {
    return Project(Field_Degrees(shared::navdb::get(line, lat)),
                   Field_Degrees(shared::navdb::get(line, lon)));
}

Map_Point Map_Projection::Project_Line(std::string_view line) const {
    using shared::navdb::WaypointLine;
    return Project_Line(line, WaypointLine::Latitude, WaypointLine::Longitude);
}

} // namespace planner::map
