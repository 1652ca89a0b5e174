#include "plotter/geo/ellipsoid.h"

#include "plotter/geo/angles.h"
#include "plotter/geo/sphere.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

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

// The two integrals along a geodesic on the auxiliary sphere, from its equator crossing to the
// arc sigma: the distance over b, the integral of sqrt(1 + k2 sin^2), and the longitude's lag
// behind the sphere's over f sin(alpha0), the integral of (2 - f) / (1 + (1 - f) sqrt(1 + k2
// sin^2)). Both integrands are even with period pi; their cosine series, taken from 16 samples
// over one period, fall off as (k2 / 4)^m with k2 below 0.007, so 8 terms hold them to the last
// place.
class GeodesicIntegrals {
public:
    explicit GeodesicIntegrals(double k2) {
        static const std::array<std::array<double, Terms>, Samples> cosines = [] {
            std::array<std::array<double, Terms>, Samples> t{};
            for (int j = 0; j < Samples; ++j)
                for (int m = 0; m < Terms; ++m) t[j][m] = std::cos(2 * Pi * m * j / Samples);
            return t;
        }();
        distance_.fill(0);
        lag_.fill(0);
        for (int j = 0; j < Samples; ++j) {
            const double s = std::sin(Pi * j / Samples);
            const double root = std::sqrt(1 + k2 * s * s);
            const double lag = (2 - F) / (1 + R * root);
            for (int m = 0; m < Terms; ++m) {
                distance_[m] += root * cosines[j][m];
                lag_[m] += lag * cosines[j][m];
            }
        }
        for (int m = 0; m < Terms; ++m) {
            const double scale = (m == 0 ? 1.0 : 2.0) / Samples / (m == 0 ? 1 : 2 * m);
            distance_[m] *= scale;
            lag_[m] *= scale;
        }
    }

    void Between(double sigma1, double sigma2, double& distance, double& lag) const {
        distance = distance_[0] * (sigma2 - sigma1);
        lag = lag_[0] * (sigma2 - sigma1);
        for (int m = 1; m < Terms; ++m) {
            const double d = std::sin(2 * m * sigma2) - std::sin(2 * m * sigma1);
            distance += distance_[m] * d;
            lag += lag_[m] * d;
        }
    }

private:
    static constexpr int Samples = 16;
    static constexpr int Terms = 8;
    // Coefficients of the integrals: the mean's of sigma, then those of sin(2 m sigma).
    std::array<double, Terms> distance_{}, lag_{};
};

// One geodesic from point 1 at azimuth alpha1, followed to its first crossing of point 2's
// latitude heading north. Point 1 lies south of the equator (or on it) and at least as far
// from it as point 2, so the crossing exists for every azimuth from 0 to pi.
struct GeodesicReach {
    double lambda12 = 0; // longitude difference reached
    double azimuth2 = 0; // forward azimuth at point 2, radians
    double metres = 0;
};

GeodesicReach Reach(double alpha1, double sb1, double cb1, double sb2, double cb2) {
    const double sa1 = std::sin(alpha1), ca1 = std::cos(alpha1);
    const double sa0 = sa1 * cb1;
    const double ca0_sq = (1 - sa0) * (1 + sa0);
    // cos(alpha2) cos(beta2) on the north-going crossing.
    const double cb1_sq = cb1 * cb1;
    const double ca2cb2 = std::sqrt(std::max(0.0, ca1 * ca1 * cb1_sq + (cb2 - cb1) * (cb2 + cb1)));
    const double sigma1 = std::atan2(sb1, ca1 * cb1);
    const double sigma2 = std::atan2(sb2, ca2cb2);
    const double omega1 = std::atan2(sa0 * sb1, ca1 * cb1);
    const double omega2 = std::atan2(sa0 * sb2, ca2cb2);
    const GeodesicIntegrals integrals((1 / (R * R) - 1) * ca0_sq);
    double distance = 0, lag = 0;
    integrals.Between(sigma1, sigma2, distance, lag);
    GeodesicReach r;
    r.lambda12 = omega2 - omega1 - F * sa0 * lag;
    r.azimuth2 = std::atan2(sa0, ca2cb2);
    r.metres = distance * A * R;
    return r;
}

// The inverse by a search over the azimuth at point 1, for the pairs where the iteration does
// not settle (nearly antipodal ones). The points are put in the order where point 1 lies south
// of the equator, at least as far from it as point 2, and the longitude difference is 0 to pi;
// then the longitude reached at point 2's latitude grows with the azimuth from 0 (along the
// meridian) to pi (over the south pole), and halving the interval finds the azimuth that
// reaches point 2. Azimuths in radians.
void InverseBySearch(double phi1, double lambda1, double phi2, double lambda2, double& azimuth1,
                     double& azimuth2, double& metres) {
    double lambda12 = std::remainder(lambda2 - lambda1, 2 * Pi);
    const bool swapped = std::fabs(phi1) < std::fabs(phi2);
    if (swapped) {
        std::swap(phi1, phi2);
        lambda12 = -lambda12;
    }
    const bool west = lambda12 < 0;
    if (west) lambda12 = -lambda12;
    const bool north = phi1 > 0;
    if (north) {
        phi1 = -phi1;
        phi2 = -phi2;
    }
    // Reduced latitudes; point 1's sine is negative, also on the equator (-0).
    const auto reduced = [](double phi, double& sb, double& cb) {
        sb = R * std::sin(phi);
        cb = std::cos(phi);
        const double h = std::hypot(sb, cb);
        sb /= h;
        cb /= h;
    };
    double sb1, cb1, sb2, cb2;
    reduced(phi1, sb1, cb1);
    reduced(phi2, sb2, cb2);
    sb1 = -std::fabs(sb1);
    double low = 0, high = Pi;
    for (int i = 0; i < 80; ++i) {
        const double mid = (low + high) / 2;
        if (mid <= low || mid >= high) break;
        (Reach(mid, sb1, cb1, sb2, cb2).lambda12 < lambda12 ? low : high) = mid;
    }
    double alpha1 = (low + high) / 2;
    const GeodesicReach r = Reach(alpha1, sb1, cb1, sb2, cb2);
    double alpha2 = r.azimuth2;
    metres = r.metres;
    if (north) {
        alpha1 = Pi - alpha1;
        alpha2 = Pi - alpha2;
    }
    if (west) {
        alpha1 = -alpha1;
        alpha2 = -alpha2;
    }
    if (swapped) {
        const double first = alpha1;
        alpha1 = alpha2 + Pi;
        alpha2 = first + Pi;
    }
    azimuth1 = alpha1;
    azimuth2 = alpha2;
}

// From a pole every course is due south or north, whatever the arithmetic gave.
void ApplyPoleOverrides(double lat1, double lat2, double& course, double& reverse_course) {
    if (lat1 == 9000) course = 180;
    if (lat1 == -9000) course = 360;
    if (lat2 == 9000) reverse_course = 180;
    if (lat2 == -9000) reverse_course = 360;
}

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
        bool settled = false;
        for (int round = 1; round <= MaxRounds; ++round) {
            const double next_sx = std::sin(x);
            const double next_cx = std::cos(x);
            const double next_tu1 = cu2 * next_sx;
            const double next_tu2 = baz - su1 * cu2 * next_cx;
            const double next_sy = std::sqrt(next_tu1 * next_tu1 + next_tu2 * next_tu2);
            // Points that coincide or are antipodal on the auxiliary sphere give sy = 0, where
            // the azimuth's sine is 0/0: the previous round's values stand. In the first round
            // there are none, and the line is taken as a meridian (sine 0).
            if (next_sy == 0 && round > 1) {
                settled = true;
                break;
            }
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
            if (std::fabs(d - x) <= 5e-14 || sy == 0) {
                settled = true;
                break;
            }
        }
        if (!settled) {
            // The last round's values would be far off (nearly antipodal points).
            double azimuth1 = 0, azimuth2 = 0, metres = 0;
            InverseBySearch(phi1, lambda1, phi2, lambda2, azimuth1, azimuth2, metres);
            course = NormalizeAzimuth(azimuth1 * DegreesPerRadian);
            reverse_course = NormalizeAzimuth((azimuth2 + Pi) * DegreesPerRadian);
            if (reverse_course == 0) reverse_course = 360;
            distance = metres * FeetPerMetre * NmPerFoot;
            ApplyPoleOverrides(lat1, lat2, course, reverse_course);
            return;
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
    ApplyPoleOverrides(lat1, lat2, course, reverse_course);
}

} // namespace plotter
