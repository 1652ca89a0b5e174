// The report map's projection: `map_zoom` degrees of latitude across the picture's height
// around the centre, the same distance east-west at the centre's latitude across its width,
// and points across the date line from the centre shifted by 360 degrees.
#pragma once

#include <string_view>

#include "shared/navdb/field.h"

namespace planner::map {

struct Map_Point {
    double x = 0, y = 0;
};

// The degrees of a position field: the signed whole number its characters spell, in 1/100000
// degree ("04236361" is 42.36361, "-0710528" is -7.10528); an empty field gives 0.
double Field_Degrees(std::string_view field);

class Map_Projection {
public:
    // `centre`: a position block (latitude 1-8, longitude 9-17), empty for 0N 0E; `zoom`: the
    // degrees of latitude across the height; width and height in pixels.
    Map_Projection(std::string_view centre, double zoom, double width, double height);

    double phi0() const { return phi0_; }
    double lam0() const { return lam0_; }
    double k() const { return k_; } // degrees of longitude across the width
    double zoom() const { return z_; }
    double width() const { return w_; }
    double height() const { return h_; }

    // A position in degrees, the date-line shift applied.
    Map_Point Project(double lat, double lon) const;
    // The position of a line from its latitude and longitude fields (those of a waypoint line
    // unless given); fields beyond a short line read 0N 0E.
    Map_Point Project_Line(std::string_view line, shared::navdb::Field lat,
                           shared::navdb::Field lon) const;
    Map_Point Project_Line(std::string_view line) const;

private:
    double phi0_, lam0_, z_, w_, h_, k_;
};

} // namespace planner::map
