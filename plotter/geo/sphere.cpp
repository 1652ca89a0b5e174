/*
 * Solves great circles on a sphere: course and distance between two points, and the point reached
 * on a course. GreatCircle works in long double with haversines, while DestinationsFrom takes the
 * sines of start and distance once and then gives a point for each course. The two destination
 * functions join these: they find the new point through DestinationsFrom, take the course from
 * there back to the start, and turn it around to get the final course.
 */
#include "plotter/geo/sphere.h"

#include "plotter/geo/angles.h"
#include "plotter/geo/ellipsoid.h"
#include "plotter/geo/extended_trig.h"

#include <cmath>

namespace plotter {

namespace {

using Extended = long double;

constexpr Extended PiExtended = 3.141592653589793238462643383279502884L;
constexpr Extended DegreesPerRadianExtended = 57.29577951308232;

// The course back from the new point, turned around, in (0, 360].
double FinalCourse(double back) {
    // A back course of 180 gives 360, which stays, and 270 gives 450 and so 90. From a pole
    // GreatCircle can return -180, which gives 0 here and so becomes 360.
    double c = back + 180;
    if (c <= 0)
        c += 360;
    else if (c > 360)
        c -= 360;
    return c;
}

// Steps 1 to 4 of the destination: the new point on the sphere.
void Destination(double lat, double lon, double course, double distance, double& lat2,
                 double& lon2) {
    DestinationsFrom(lat, lon, distance).Point(course, lat2, lon2);
}

} // namespace

void GreatCircle(double lat1, double lon1, double lat2, double lon2, double& course,
                 double& distance) {
    const Extended phi1 = DdmmToRadians(lat1);
    const Extended lambda1 = DdmmToRadians(lon1);
    const Extended phi2 = DdmmToRadians(lat2);
    const Extended lambda2 = DdmmToRadians(lon2);
    const Extended nm_per_radian = Extended{NmPerDegree} * 180 / PiExtended;
    // At a pole each direction runs along a meridian, so lon1 is not used and the distance is the
    // difference in latitude: from 9000 to the equator, 90 x 60.11 = 5409.9 NM.
    if (lat1 == 9000) {
        course = static_cast<double>(-lambda2 * DegreesPerRadianExtended);
        distance = static_cast<double>((phi1 - phi2) * nm_per_radian);
        return;
    }
    if (lat1 == -9000) {
        course = static_cast<double>(lambda2 * DegreesPerRadianExtended);
        distance = static_cast<double>((phi2 - phi1) * nm_per_radian);
        return;
    }
    Extended sin_phi1, cos_phi1, sin_phi2, cos_phi2;
    SinCosExtended(phi1, sin_phi1, cos_phi1);
    SinCosExtended(phi2, sin_phi2, cos_phi2);
    const Extended a = SinExtended((phi1 - phi2) / 2);
    Extended b, cos_b;
    SinCosExtended((lambda1 - lambda2) / 2, b, cos_b);
    // The longitude difference's own sine and cosine from its half, by the double-angle rules.
    const Extended sin_dl = -2 * b * cos_b;
    const Extended cos_dl = (cos_b - b) * (cos_b + b);
    const Extended h = a * a + cos_phi1 * cos_phi2 * b * b;
    Extended half_angle;
    if (h <= 0.5) {
        half_angle = std::asin(std::sqrt(h));
    } else {
        // Towards the antipode the term nears 1, where the arc sine of its root turns a last-bit
        // rounding into metres: measure from the other point's antipode instead.
        const Extended e = SinExtended((phi1 + phi2) / 2);
        // This is h with point 2 replaced by its antipode: its latitude changes sign, and half the
        // longitude difference shifts by 90 degrees, which turns the sine into cos_b. h and g add
        // up to 1, so the half angle is Pi / 2 less the arc sine found from g.
        Extended g = e * e + cos_phi1 * cos_phi2 * cos_b * cos_b;
        if (g > 1) g = 1;
        half_angle = PiExtended / 2 - std::asin(std::sqrt(g));
    }
    distance = static_cast<double>(half_angle * Extended{HaversineFactor});
    const Extended y = sin_dl * cos_phi2;
    const Extended x = cos_phi1 * sin_phi2 - sin_phi1 * cos_phi2 * cos_dl;
    // For coinciding points the course is set to 0, since atan2 of two zeros depends on their
    // signs and can give Pi.
    Extended c = (y == 0 && x == 0) ? 0 : std::atan2(y, x) * DegreesPerRadianExtended;
    if (c < 0) c += 360;
    // A course just below 0 can round to 360 itself.
    if (c >= 360) c -= 360;
    course = static_cast<double>(c);
}

void DestinationPoint(double lat, double lon, double course, double distance, double& lat2,
                      double& lon2, double& final_course) {
    Destination(lat, lon, course, distance, lat2, lon2);
    double back = 0;
    double ignored = 0;
    GreatCircle(lat2, lon2, lat, lon, back, ignored);
    final_course = FinalCourse(back);
}

void DestinationPointGeodesic(double lat, double lon, double course, double distance, double& lat2,
                              double& lon2, double& final_course) {
    // The new point is still found on the sphere; only the course back is taken on the ellipsoid.
    Destination(lat, lon, course, distance, lat2, lon2);
    double back = 0;
    double ignored = 0;
    double reverse = 0;
    GeodesicInverse(lat2, lon2, lat, lon, back, ignored, reverse);
    final_course = FinalCourse(back);
}

DestinationsFrom::DestinationsFrom(double lat, double lon, double distance) {
    const Extended phi1 = DdmmToRadians(lat);
    lambda1_ = DdmmToRadians(lon);
    // The distance as an angle at the earth's centre: 60.11 NM is one degree.
    const Extended delta = distance * Extended{1 / NmPerDegree} * PiExtended / 180;
    SinCosExtended(phi1, sin_phi1_, cos_phi1_);
    SinCosExtended(delta, sin_delta_, cos_delta_);
    lambda1d_ = static_cast<double>(lambda1_);
    sin_phi1d_ = static_cast<double>(sin_phi1_);
    cos_phi1d_ = static_cast<double>(cos_phi1_);
    sin_delta_d_ = static_cast<double>(sin_delta_);
    cos_delta_d_ = static_cast<double>(cos_delta_);
}

void DestinationsFrom::PointFromSinCos(double sin_c, double cos_c, double& lat2,
                                       double& lon2) const {
    double phi2 = 0, lambda2 = 0;
    RadiansFromSinCos(sin_c, cos_c, phi2, lambda2);
    lat2 = RadiansToDdmm(phi2);
    lon2 = RadiansToDdmm(lambda2);
}

void DestinationsFrom::RadiansFromSinCos(double sin_c, double cos_c, double& phi2,
                                         double& lambda2) const {
    double s = sin_phi1d_ * cos_delta_d_ + cos_phi1d_ * sin_delta_d_ * cos_c;
    // Rounding can take the sum just past 1, where the arc sine gives NaN.
    if (s > 1) s = 1;
    if (s < -1) s = -1;
    phi2 = std::asin(s);
    const double y = sin_c * sin_delta_d_;
    // A factor cos(phi1) common to x and y has been cancelled, so the pair still gives a direction
    // when the start is a pole.
    const double x = cos_phi1d_ * cos_delta_d_ - sin_phi1d_ * sin_delta_d_ * cos_c;
    const double change = (y == 0 && x == 0) ? 0 : std::atan2(y, x);
    lambda2 = lambda1d_ + change;
    if (lambda2 > Pi)
        lambda2 -= 2 * Pi;
    else if (lambda2 < -Pi)
        lambda2 += 2 * Pi;
}

void DestinationsFrom::Point(double course, double& lat2, double& lon2) const {
    const Extended c = course * PiExtended / 180;
    Extended sin_c, cos_c;
    SinCosExtended(c, sin_c, cos_c);
    // The long double arguments select the extended overload; passing doubles would select the
    // faster, less precise one.
    PointFromSinCos(sin_c, cos_c, lat2, lon2);
}

void DestinationsFrom::PointFromSinCos(Extended sin_c, Extended cos_c, double& lat2,
                                       double& lon2) const {
    double s = static_cast<double>(sin_phi1_ * cos_delta_ + cos_phi1_ * sin_delta_ * cos_c);
    if (s > 1) s = 1;
    if (s < -1) s = -1;
    const Extended phi2 = std::asin(Extended{s});
    const Extended y = sin_c * sin_delta_;
    const Extended x = cos_phi1_ * cos_delta_ - sin_phi1_ * sin_delta_ * cos_c;
    const Extended change = (y == 0 && x == 0) ? 0 : std::atan2(y, x);
    Extended lambda2 = lambda1_ + change;
    if (lambda2 > PiExtended)
        lambda2 -= 2 * PiExtended;
    else if (lambda2 < -PiExtended)
        lambda2 += 2 * PiExtended;
    lat2 = RadiansToDdmm(static_cast<double>(phi2));
    lon2 = RadiansToDdmm(static_cast<double>(lambda2));
}

double GreatCircleDistance(double lat1, double lon1, double lat2, double lon2) {
    const double phi1 = DdmmToRadians(lat1);
    const double lambda1 = DdmmToRadians(lon1);
    const double phi2 = DdmmToRadians(lat2);
    const double lambda2 = DdmmToRadians(lon2);
    const double a = std::sin((phi1 - phi2) / 2);
    const double b = std::sin((lambda1 - lambda2) / 2);
    double h = a * a + std::cos(phi1) * std::cos(phi2) * b * b;
    // Nearly opposite points can round h to just above 1, outside the arc sine's domain.
    if (h > 1) h = 1;
    return std::asin(std::sqrt(h)) * HaversineFactor;
}

double NormalizeAzimuth(double angle) {
    // Infinity less 360 is still infinity, so the loops below would not end.
    if (!std::isfinite(angle)) return angle;
    // Far out the steps of 360 would no longer change the value: take the remainder first.
    if (std::fabs(angle) > 1e6) angle = std::fmod(angle, 360.0);
    while (angle > 360) angle -= 360;
    while (angle < 0) angle += 360;
    return angle;
}

double TanSignChecked(double x) {
    const double t = std::tan(x);
    const double half_pi = 1.5707963267948966;
    // In both ranges the tangent is mathematically positive, so a negative value there can only
    // come from rounding.
    if (t < 0 && ((x > 0 && x < half_pi) || (x > -3.141592653589793 && x < -half_pi))) return -t;
    return t;
}

} // namespace plotter
