#include "shared/geo/great_circle.h"

#include "shared/numbers/rounding.h"
#include "shared/text/columns.h"

#include <cmath>

namespace shared {

double Deg2Rad(double degrees) {
    return degrees * kPi / 180;
}

double Rad2Deg(double radians) {
    return 180 * radians / kPi;
}

double ArcCos(double x) {
    if (x >= 1) return 0;
    if (x <= -1) return kPi;
    if (x >= 0) return 2 * std::atan(std::sqrt((1 - x) / (1 + x)));
    return kPi - 2 * std::atan(std::sqrt((1 + x) / (1 - x)));
}

GC_Point GC_Point_Of(double lat, double lon) {
    return GC_Point{lat, lon, std::sin(lat), std::cos(lat)};
}

double GC_Calc(std::string_view pair) {
    if (Cols(pair, 1, 17) == Cols(pair, 23, 39)) return 0;
    return GC_Distance(GC_Point_Of(Deg2Rad(Cols_Val(pair, 1, 8) / 100000),
                                   Deg2Rad(Cols_Val(pair, 9, 17) / 100000)),
                       GC_Point_Of(Deg2Rad(Cols_Val(pair, 23, 30) / 100000),
                                   Deg2Rad(Cols_Val(pair, 31, 39) / 100000)));
}

double GC_Distance(const GC_Point& p1, const GC_Point& p2) {
    return GC_Distance_Of(p2.sin_lat * p1.sin_lat +
                          p2.cos_lat * p1.cos_lat * std::cos(p2.lon - p1.lon));
}

double GC_Distance_Of(double x) {
    double angle;
    // The arc cosine written with the half-pi constant; at the ends of its range (one place
    // written two ways, antipodal points) the formula has no value, so the ends are taken.
    if (x >= 1)
        angle = 0;
    else if (x <= -1)
        angle = kPi;
    else
        angle = kHalfPi - std::atan(x / std::sqrt(1 - x * x));
    const double distance = angle * kNmPerDegree * 180 / kPi;
    // The half-pi constant lies just below the true one, so points closer than about 0.005 NM
    // would come out a few thousandths below zero: a distance is never negative.
    if (distance <= 0) return 0;
    return std::floor(distance * 1000) / 1000;
}

double GC_Angle(double sin_lat1, double cos_lat1, double lon1, double sin_lat2, double cos_lat2,
                double lon2) {
    return ArcCos(sin_lat2 * sin_lat1 + cos_lat1 * cos_lat2 * std::cos(lon1 - lon2));
}

double GC_Rad(double lat1, double lon1, double lat2, double lon2, double& angle, double& course) {
    const double d =
        GC_Angle(std::sin(lat1), std::cos(lat1), lon1, std::sin(lat2), std::cos(lat2), lon2);
    angle = d;
    const double nm = Round_Even(d * kNmPerDegree * 180 / kPi);
    if (d == 0) return nm;
    const double c = (std::sin(lat2) - std::cos(d) * std::sin(lat1)) / std::sin(d) / std::cos(lat1);
    double crs = ArcCos(c);
    if (std::sin(lon2 - lon1) < 0) crs = kTwoPi - crs;
    course = crs;
    return nm;
}

} // namespace shared
