#include "plotter/chart/chart_band.h"

#include <algorithm>
#include <cmath>

#include "plotter/geo/angles.h"

namespace plotter {

double ChartBand::FromCentre(double lon, double centre) {
    double d = std::fmod(lon - centre, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// Latitude and longitude have no extremes inside a region that holds no pole (parallels are arcs
// round the cone's apex, meridians straight lines from it; on the globe's view likewise), so they
// lie on the rectangle's border, sampled finely with a degree added each way, or at a pole inside
// it, which opens the bands. Where a border point shows no earth nothing is passed over.
ChartBand::ChartBand(const Projection& p) {
    const int w = p.width(), h = p.height();
    if (w <= 0 || h <= 0) return;
    double clat = 0, clon = 0;
    p.GetProjectionCentre(clat, clon);
    const double centre = DdmmToDegrees(clon);
    double lo = 9000, hi = -9000, we = 180, ea = -180;
    constexpr int Steps = 64;
    for (int i = 0; i <= Steps; ++i) {
        const int xs[] = {-w + 3 * w * i / Steps, -w + 3 * w * i / Steps, -w, 2 * w};
        const int ys[] = {-h, 2 * h, -h + 3 * h * i / Steps, -h + 3 * h * i / Steps};
        for (int k = 0; k < 4; ++k) {
            double lat = 0, lon = 0;
            p.ScreenToLatLong(xs[k], ys[k], lat, lon);
            if (lat == InvalidCoordinate || lon == InvalidCoordinate || !std::isfinite(lat) ||
                !std::isfinite(lon))
                return;
            lo = std::min(lo, lat);
            hi = std::max(hi, lat);
            const double d = FromCentre(DdmmToDegrees(lon), centre);
            we = std::min(we, d);
            ea = std::max(ea, d);
        }
    }
    int x = 0, y = 0;
    bool pole = false;
    if (p.LatLongToScreen(9000, clon, x, y) && p.IsOnScreen(x, y)) hi = 9000, pole = true;
    if (p.LatLongToScreen(-9000, clon, x, y) && p.IsOnScreen(x, y)) lo = -9000, pole = true;
    low = lo - 100;
    high = hi + 100;
    if (pole || ea - we > 300) return;
    centre_lon = centre;
    west = we - 1;
    east = ea + 1;
}

bool ChartBand::Holds(const Position& pos) const {
    if (pos.lat < low || pos.lat > high) return false;
    if (west < -180 && east > 180) return true;
    const double d = FromCentre(DdmmToDegrees(pos.lon), centre_lon);
    return d >= west && d <= east;
}

} // namespace plotter
