// The PS1.3 route of the loaded plan: the route file (header, then one leg record per point
// with a position) and its airway file (one record per airway segment flown to its end).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace simexport {

struct PS_Route {
    std::string rou, via; // the two files' bytes
};

// A leg record's speed field for a leg flown at `level` (hundreds of feet) with the true air
// speed `tas` (0: a leg the calculation did not fly), after a leg written with `before`: knots,
// at most 250 below FL100, or the code 870 of Mach 0.87 at the Mach levels.
std::int16_t PS_Leg_Speed(double level, double tas, std::int16_t before);

// The route from leg lines `first` to `last` (lines outside the list are not there), the
// airport records of departure and destination and the cruise level's three digits. Airport
// lines, lines without a position and a line with the ident of the one written before are left
// out; the segment still open at the end of the range is not written.
PS_Route PS_Route_Files(const std::vector<std::string>& fpl, int first, int last,
                        std::string_view dep_apt, std::string_view des_apt,
                        std::string_view cruise_fl);

} // namespace simexport
