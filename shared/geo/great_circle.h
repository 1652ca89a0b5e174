// Great-circle geometry with the suite's constants: pi as 3.14159, 60.074 NM a degree of arc.
#pragma once

#include <string_view>

namespace shared {

inline constexpr double kPi = 3.14159;
inline constexpr double kTwoPi = 6.28318;
inline constexpr double kHalfPi = 3.14159 / 2; // 1.570795
inline constexpr double kNmPerDegree = 60.074;

double Deg2Rad(double degrees);
double Rad2Deg(double radians);

// Arc cosine in radians for every x: 0 at 1 and above, 3.14159 at -1 and below.
double ArcCos(double x);

// Great-circle distance in NM between the two points of a 44-character position pair (latitude
// 1-8 and longitude 9-17 of point 1, 23-30 and 31-39 of point 2, 1/100000 degree, north and east
// positive), truncated down to 0.001 NM. Equal latitude-and-longitude texts give 0; points that
// the formula takes as one place give 0 and antipodal points half the circumference; points
// closer than the formula's offset (about 0.005 NM) give 0, never a negative distance.
// The caller keeps the result (the main program in `gc_dist`).
double GC_Calc(std::string_view pair);

// A point of GC_Calc's pair as numbers (radians), with the sine and cosine of its latitude kept
// for the many distances a scan measures from it.
struct GC_Point {
    double lat = 0, lon = 0, sin_lat = 0, cos_lat = 1;
};
GC_Point GC_Point_Of(double lat, double lon);
// GC_Calc's distance between two points as numbers, without its test of equal texts.
double GC_Distance(const GC_Point& p1, const GC_Point& p2);
// The same from the cosine of the central angle, for callers that have it from sines and cosines
// they keep.
double GC_Distance_Of(double cos_angle);

// Central angle (radians, 0 to 3.14159) and, unless the angle is 0, the initial true course
// (radians, 0 to 6.28318 clockwise from north) from point 1 to point 2, all in radians; at angle
// 0 the course keeps the value it had. Returns the angle in whole NM (halves to even), which the
// route builder keeps in its scratch value.
double GC_Rad(double lat1, double lon1, double lat2, double lon2, double& angle, double& course);
// GC_Rad's central angle from the latitudes' sines and cosines, for callers that keep those of
// a point across many legs: the same value to the last bit.
double GC_Angle(double sin_lat1, double cos_lat1, double lon1, double sin_lat2, double cos_lat2,
                double lon2);

} // namespace shared
