#include "plotter/geo/ellipsoid.h"

#include "plotter/geo/angles.h"
#include "plotter/geo/sphere.h"

#include <cmath>

namespace plotter {

namespace {

constexpr double A = 6378137.0;
constexpr double F = 0.0033528106811836675;
constexpr double R = 1 - F;
constexpr double RadiansPerDegree = 0.017453292519943295;
constexpr double DegreesPerRadian = 57.29577951308232;
constexpr double FeetPerMetre = 3.280839895013123;
constexpr double NmPerFoot = 0.00016457884684539383;
constexpr int MaxRounds = 100;

} // namespace

void GeodesicInverse(double lat1, double lon1, double lat2, double lon2, double& course,
                     double& distance, double& reverse_course, int* rounds) {
    const double phi1 = DdmmToDegrees(lat1) * RadiansPerDegree;
    const double lambda1 = DdmmToDegrees(lon1) * RadiansPerDegree;
    const double phi2 = DdmmToDegrees(lat2) * RadiansPerDegree;
    const double lambda2 = DdmmToDegrees(lon2) * RadiansPerDegree;
    if (rounds) *rounds = 0;
    if (phi1 == phi2 && lambda1 == lambda2) {
        course = distance = reverse_course = 0;
    } else {
        double tu1 = R * std::tan(phi1);
        const double cu1 = 1 / std::sqrt(tu1 * tu1 + 1);
        const double su1 = cu1 * tu1;
        double tu2 = R * std::tan(phi2);
        const double cu2 = 1 / std::sqrt(tu2 * tu2 + 1);
        const double s = cu1 * cu2;
        const double baz = s * tu2;
        const double faz = baz * tu1;
        double x = lambda2 - lambda1;
        double sx = 0, cx = 0, sy = 0, cy = 0, y = 0, c2a = 0, cz = 0, e = 0;
        for (int round = 1; round <= MaxRounds; ++round) {
            const double next_sx = std::sin(x);
            const double next_cx = std::cos(x);
            const double next_tu1 = cu2 * next_sx;
            const double next_tu2 = baz - su1 * cu2 * next_cx;
            const double next_sy = std::sqrt(next_tu1 * next_tu1 + next_tu2 * next_tu2);
            // Points that coincide or are antipodal on the auxiliary sphere give sy = 0, where
            // the azimuth's sine is 0/0: the previous round's values stand. In the first round
            // there are none, and the line is taken as a meridian (sine 0).
            if (next_sy == 0 && round > 1) break;
            if (rounds) *rounds = round;
            sx = next_sx;
            cx = next_cx;
            tu1 = next_tu1;
            tu2 = next_tu2;
            sy = next_sy;
            cy = s * cx + faz;
            y = std::atan2(sy, cy);
            const double sa = sy == 0 ? 0 : s * sx / sy;
            c2a = -sa * sa + 1;
            cz = faz + faz;
            if (c2a > 0) cz = -cz / c2a + cy;
            e = cz * cz * 2 - 1;
            const double c = ((-3 * c2a + 4) * F + 4) * c2a * F / 16;
            const double d = x;
            x = ((e * cy * c + cz) * sy * c + y) * sa;
            x = (1 - c) * x * F + lambda2 - lambda1;
            if (std::fabs(d - x) <= 5e-14 || sy == 0) break;
        }
        course = NormalizeAzimuth(std::atan2(tu1, tu2) * DegreesPerRadian);
        reverse_course = NormalizeAzimuth(
            (std::atan2(cu1 * sx, baz * cx - su1 * cu2) + 3.141592653589793) * DegreesPerRadian);
        double t = std::sqrt((1 / R / R - 1) * c2a + 1) + 1;
        t = (t - 2) / t;
        const double c = (t * t / 4 + 1) / (1 - t);
        const double d = (0.375 * t * t - 1) * t;
        const double metres =
            ((((sy * sy * 4 - 3) * (1 - e - e) * cz * d / 6 - e * cy) * d / 4 + cz) * sy * d + y) *
            c * A * R;
        distance = metres * FeetPerMetre * NmPerFoot;
    }
    if (lat1 == 9000) course = 180;
    if (lat1 == -9000) course = 360;
    if (lat2 == 9000) reverse_course = 180;
    if (lat2 == -9000) reverse_course = 360;
}

} // namespace plotter
