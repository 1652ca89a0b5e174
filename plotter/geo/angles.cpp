/*
 * Converts signed ddmm.mm to and from degrees and radians on the absolute value, restoring the
 * sign last so that floor cuts toward zero.
 */
#include "plotter/geo/angles.h"

#include <cmath>

namespace plotter {

double DdmmToDegrees(double ddmm) {
    const double y = std::fabs(ddmm);
    const double d = std::floor(y * 0.01) + std::fmod(y, 100) * (1.0 / 60);
    return ddmm < 0 ? -d : d;
}

double DegreesToDdmm(double degrees) {
    const double y = std::fabs(degrees);
    const double d = std::floor(y);
    // Minutes are 0.6 of the degree fraction: 50.5 becomes 50.30, then 5030.
    const double r = (d + (y - d) * 3 * 0.2) * 100;
    return degrees < 0 ? -r : r;
}

double RadiansToDdmm(double radians) {
    const double r = DegreesToDdmm(std::fabs(radians) * 57.29577951308232);
    return radians < 0 ? -r : r;
}

double DdmmToRadians(double ddmm) {
    const double y = std::fabs(ddmm) * 0.01;
    const double d = std::floor(y);
    // 5/3 turns minutes into a degree fraction: 50.30 becomes 50.5.
    const double r = (d + (y - d) * 5 * (1.0 / 3)) * 3.141592653589793 * (1.0 / 180);
    return ddmm < 0 ? -r : r;
}

} // namespace plotter
