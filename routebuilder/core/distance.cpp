/*
 * Measures one leg: the pair's four coordinates become radians, GC_Rad gives the angle between the
 * points, and dist_nm receives it in NM. The early returns with 0 leave gc_work as it was.
 */
#include "routebuilder/core/distance.h"

#include "routebuilder/core/mdl_rout.h"
#include "shared/geo/great_circle.h"
#include "shared/text/columns.h"

namespace routebuilder {

void Get_Dist(MDL_ROUT& s, std::string_view pair) {
    using shared::Cols;
    using shared::Cols_Val;
    if (Cols(pair, 1, 17) == Cols(pair, 23, 39)) {
        s.dist_nm = 0;
        return;
    }
    // Coordinates are stored in hundred-thousandths of a degree: 5012345 reads as 50.12345.
    const double lat1 = shared::Deg2Rad(Cols_Val(pair, 1, 8) / 100000);
    const double lon1 = shared::Deg2Rad(Cols_Val(pair, 9, 17) / 100000);
    const double lat2 = shared::Deg2Rad(Cols_Val(pair, 23, 30) / 100000);
    const double lon2 = shared::Deg2Rad(Cols_Val(pair, 31, 39) / 100000);
    if (lat1 == lat2 && lon1 == lon2) {
        s.dist_nm = 0;
        return;
    }
    double angle = 0, course = 0;
    s.gc_work = shared::GC_Rad(lat1, lon1, lat2, lon2, angle, course);
    s.dist_nm = angle * 180 / shared::kPi * shared::kNmPerDegree;
}

} // namespace routebuilder
