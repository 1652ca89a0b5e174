#include "planner/scenario/erops/leg_wind.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "planner/data/frm_manager.h"
#include "planner/data/program.h"
#include "planner/engine/calc_context.h"
#include "planner/engine/calc_error.h"
#include "planner/engine/winds/winds.h"
#include "shared/geo/great_circle.h"
#include "shared/numbers/rounding.h"
#include "shared/text/columns.h"
#include "shared/uwx/uwx_cache.h"
#include "shared/uwx/uwx_grid.h"

namespace planner {

namespace {

// A walk never needs more samples than a whole circle at the finest grid; a damaged input
// that would go on longer stops there.
constexpr int kMaxSamples = 1000;

double Degrees_Of(std::string_view position, int first, int last) {
    return shared::Cols_Val(position, first, last) / 100000;
}

} // namespace

double Leg_Wind(Calc_Context& cx, std::string_view from, std::string_view to, double /*tas*/,
                double level) {
    MDL_FMAN& f = cx.prg.fman;
    if (f.fix_wind != 0) return 0;
    const double lat2 = shared::Deg2Rad(Degrees_Of(to, 1, 8));
    const double lon2 = shared::Deg2Rad(Degrees_Of(to, 9, 17));
    double lat = shared::Deg2Rad(Degrees_Of(from, 1, 8));
    double lon = shared::Deg2Rad(Degrees_Of(from, 9, 17));
    const int L = shared::uwx::level_index(level);

    const shared::uwx::UwxFileCache::Hold hold(cx.uwx_cache);
    std::string path;
    if (cx.prg.frm_manager().Opt_RTG.Value())
        path = "Weather\\UWX\\" + cx.frm_Wind->Lbl_DBFILE().Caption();
    else
        UWX_File(cx, path);
    // The cache opens only files of a whole grid of a valid step.
    const Grid_File file = Open_Grid(cx, path);
    const shared::uwx::UwxGrid& grid = file.grid->grid();
    const int g = grid.step();
    f.uwx_grid = g;

    double s = (g * 100) * shared::kPi / 10813.32;
    double total = 0, sum = 0, course = 0;
    for (int n = 0; n < kMaxSamples; ++n) {
        double r = 0;
        shared::GC_Rad(lat, lon, lat2, lon2, r, course);
        const double lon_next = lon + std::sin(course) * s;
        const double den = std::cos(lat2) * std::cos(lat) * std::sin(lon2 - lon);
        // On one meridian the great circle through both points is that meridian.
        const double lat_next =
            std::abs(den) < 1e-12
                ? lat + std::cos(course) * s
                : std::atan((std::sin(lat) * std::cos(lat2) * std::sin(lon2 - lon_next) -
                             std::cos(lat) * std::sin(lat2) * std::sin(lon - lon_next)) /
                            den);
        // A leg across 180 degrees samples the grid on the other side, not beyond its columns.
        double lon_deg = shared::Rad2Deg(lon_next);
        while (lon_deg > 180) lon_deg -= 360;
        while (lon_deg < -180) lon_deg += 360;
        // The last sample lies a whole step on and may pass a pole: the pole's row stands there.
        const double lat_deg = std::clamp(shared::Rad2Deg(lat_next), -90.0, 90.0);
        const shared::uwx::GridPoint p{L, static_cast<int>(shared::Round_Even((90 - lat_deg) / g)),
                                       static_cast<int>(shared::Round_Even((180 + lon_deg) / g))};
        const std::optional<std::int32_t> number = grid.record_number(p);
        if (!number)
            Calc_Fail("Upper-wind file " + path + ": a diversion sample lies outside the grid.");
        const shared::uwx::UwxRecord rec = Read_Grid(cx, file, path, *number);
        const bool last = r < s;
        if (last) s = r;
        const double w = -rec.speed * std::cos(course - rec.direction * shared::kPi / 180);
        const double nm = std::floor(shared::kNmPerDegree * s * 180 / shared::kPi);
        total += nm;
        sum += w * nm;
        lat = lat_next;
        lon = lon_next;
        if (last) break;
    }
    return total != 0 ? sum / total : 0;
}

} // namespace planner
