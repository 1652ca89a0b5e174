// The PS1.3 route of the loaded plan: the route file (header, then one leg record per point
// with a position) and its airway file (one record per airway segment flown to its end).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace simexport {

struct PS_Route {
    std::string rou, via; // the two files' bytes
};

// The route from leg lines `first` to `last` (lines outside the list are not there), the
// airport records of departure and destination and the cruise level's three digits. Airport
// lines, lines without a position and a line with the ident of the one written before are left
// out; the segment still open at the end of the range is not written.
PS_Route PS_Route_Files(const std::vector<std::string>& fpl, int first, int last,
                        std::string_view dep_apt, std::string_view des_apt,
                        std::string_view cruise_fl);

} // namespace simexport
