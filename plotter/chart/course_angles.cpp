/*
 * Wraps, subtracts and compares angles given as plain doubles, without state; the alignment and
 * side tests are built on the two difference functions.
 */
#include "plotter/chart/course_angles.h"

#include <cmath>

namespace plotter {

double NormalizeCourse(double x) {
    if (!std::isfinite(x)) return x;
    // Reducing with fmod first means the loops below step at most once, however large x is; 720
    // becomes 0 and then 360.
    if (x > 360) x = std::fmod(x, 360.0);
    if (x <= -360) x = std::fmod(x, 360.0);
    while (x > 360) x -= 360;
    while (x <= 0) x += 360;
    return x;
}

double AngleDifference(double a, double b) {
    // One correction suffices while the inputs differ by less than 540; from 350 to 10 it turns
    // -340 into 20.
    double d = b - a;
    if (d > 180)
        d -= 360;
    else if (d <= -180)
        d += 360;
    return d;
}

double HeadingChange(double a, double b) {
    const double d = b - a;
    if (a <= 180) {
        if (b <= 180) return d;
        return a + 180 >= b ? d : d - 360;
    }
    if (b > 180) return d;
    return a - 180 < b ? d : d + 360;
}

bool CoursesAligned(double a, double b, double tolerance) {
    const double c = HeadingChange(a, b);
    return (-tolerance <= c && c <= tolerance) || c <= tolerance - 180 || c >= 180 - tolerance;
}

bool SameSideOf(double a, double b, double c) {
    const double d = AngleDifference(b, a);
    const double e = AngleDifference(b, c);
    return (d < 0 && e < 0) || (d >= 0 && e >= 0);
}

bool IsAtOrEastOf(double a, double b) {
    if (b < 0 && a > 0) return false;
    return a >= b;
}

bool IsAtOrWestOf(double a, double b) {
    if (a < 0 && b > 0) return false;
    return a <= b;
}

} // namespace plotter
