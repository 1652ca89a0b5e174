// The map view: which chart was chosen, the range, the centre, the Lambert parallels and the
// lines the grid labels are written along.
#pragma once

#include <string>

namespace plotter {

inline constexpr double kMinRange = 0.1;
inline constexpr double kMaxRange = 11000;

struct MapView {
    std::string name;   // the last chart chosen from the table, or empty
    double range = 1.0; // NM
    double centre_lat = 0, centre_lon = 0;
    double parallel1 = 1500, parallel2 = 3000;
    double label_meridian = 0, label_parallel = 0;
};

} // namespace plotter
