// The plotter's drawing earth: a sphere of 60.11 NM per degree of arc. Coordinates are signed
// ddmm.mm, courses degrees true, distances nautical miles.
#pragma once

namespace plotter {

inline constexpr double NmPerDegree = 60.11;
// 2R for R = 60.11 x 180 / pi.
inline constexpr double HaversineFactor = 6888.098613062757;

// Initial course and distance from point 1 to point 2. From a pole the course is the other
// point's longitude (turned for the north pole) and not brought into 0..360; otherwise
// 0 <= course < 360. Antipodal points give half the circumference.
void GreatCircle(double lat1, double lon1, double lat2, double lon2, double& course,
                 double& distance);

// The point reached on `course` after `distance`, and the final course there (above 0, up to
// 360: a final course of 0 is given as 360). The course back is taken on the sphere, or in the
// Geodesic form on the ellipsoid.
void DestinationPoint(double lat, double lon, double course, double distance, double& lat2,
                      double& lon2, double& final_course);
void DestinationPointGeodesic(double lat, double lon, double course, double distance, double& lat2,
                              double& lon2, double& final_course);

// The points at one distance from one start on many courses (arcs round a centre): the point
// alone, as the two above reach it, with the start's and the distance's sines taken once.
class DestinationsFrom {
public:
    DestinationsFrom(double lat, double lon, double distance);
    void Point(double course, double& lat2, double& lon2) const;
    // The same from the course's sine and cosine (radians' sine and cosine), for callers that
    // turn by a fixed step and carry them along.
    void PointFromSinCos(long double sin_c, long double cos_c, double& lat2, double& lon2) const;
    // The same in double precision (a thousandth of a millimetre on the earth), for the many
    // points of arcs.
    void PointFromSinCos(double sin_c, double cos_c, double& lat2, double& lon2) const;
    // The same point in radians, longitude within -pi to pi.
    void RadiansFromSinCos(double sin_c, double cos_c, double& phi2, double& lambda2) const;

private:
    long double lambda1_, sin_phi1_, cos_phi1_, sin_delta_, cos_delta_;
    double lambda1d_, sin_phi1d_, cos_phi1d_, sin_delta_d_, cos_delta_d_;
};

// The haversine distance in double precision, without pole cases.
double GreatCircleDistance(double lat1, double lon1, double lat2, double lon2);

// Brings an angle into 0..360 (0 and 360 both stay).
double NormalizeAzimuth(double angle);

// The tangent, with the sign turned where it comes out negative in (0, pi/2) or (-pi, -pi/2).
double TanSignChecked(double x);

} // namespace plotter
