// Conversions between the plotter's coordinate form, signed ddmm.mm (degrees x 100 + minutes),
// and decimal degrees or radians. Every geometric routine of the plotter goes through them, for
// every point it draws, so they are inline. They do not normalise: minutes of 60 or more, and
// the invalid marker, convert like any number.
#pragma once

#include <cmath>

namespace plotter {

inline constexpr double Pi = 3.141592653589793;

// floor() of a value that is not negative; below 2^52 by the integer conversion, which costs
// less than the library call on every point drawn.
inline double FloorOfPositive(double y) {
    return y < 4503599627370496.0 ? static_cast<double>(static_cast<long long>(y)) : std::floor(y);
}

inline double DdmmToDegrees(double ddmm) {
    const double y = std::fabs(ddmm);
    const double d = FloorOfPositive(y * 0.01) + std::fmod(y, 100) * (1.0 / 60);
    return ddmm < 0 ? -d : d;
}

inline double DegreesToDdmm(double degrees) {
    const double y = std::fabs(degrees);
    const double d = FloorOfPositive(y);
    const double r = (d + (y - d) * 3 * 0.2) * 100;
    return degrees < 0 ? -r : r;
}

inline double RadiansToDdmm(double radians) {
    const double r = DegreesToDdmm(std::fabs(radians) * 57.29577951308232);
    return radians < 0 ? -r : r;
}

inline double DdmmToRadians(double ddmm) {
    const double y = std::fabs(ddmm) * 0.01;
    const double d = FloorOfPositive(y);
    const double r = (d + (y - d) * 5 * (1.0 / 3)) * 3.141592653589793 * (1.0 / 180);
    return ddmm < 0 ? -r : r;
}

} // namespace plotter
