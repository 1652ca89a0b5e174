/*
 * Turns positions into device pixels and back for a Lambert cone or an orthographic globe.
 * SetProjection derives the constants that the conversions read; the constructor calls it, so an
 * object is usable at once. Going forward, PlaneRadians gives plane coordinates, and ProjectPlane
 * scales them by k_, flips y, adds the origin and cuts them to whole pixels. ScreenToLatLong
 * undoes these steps in reverse. Segments are clipped on the unrounded pixels that ProjectPlane
 * keeps beside the whole ones.
 */
#include "plotter/geo/projection.h"

#include "platform/ui/segment_clip.h"
#include "plotter/geo/angles.h"
#include "plotter/geo/fast_trig.h"
#include "plotter/geo/isometric_latitude.h"
#include "plotter/geo/position.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace plotter {

namespace {

constexpr double QuarterPi = Pi / 4;
constexpr int FarSide = std::numeric_limits<int>::min();

// The whole part of a real pixel offset, kept within the 32-bit range.
int WholePart(double v) {
    // The limits are tested on the double, because casting a value outside the int range is
    // undefined. A NaN would pass both tests, so ProjectPlane turns it away before calling here.
    if (v >= 2147483647.0) return std::numeric_limits<int>::max();
    if (v <= -2147483647.0) return -std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

// A pixel offset added to the origin without overflow.
int AddClamped(int origin, int offset) {
    const long long v = static_cast<long long>(origin) + offset;
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    // Stopping one above the int minimum, as WholePart does, lets ProjectPlane negate the offset
    // and take std::abs of the result without overflow.
    if (v < -std::numeric_limits<int>::max()) return -std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

double WrapPi(double a) {
    if (std::fabs(a) > 100 * Pi) a = std::remainder(a, 2 * Pi);
    while (a > Pi) a -= 2 * Pi;
    while (a < -Pi) a += 2 * Pi;
    return a;
}

} // namespace

// rf / tan(45 + phi/2)^n = rf e^(-n psi) with psi the isometric latitude: within the table's
// reach the node's radius times e^(-n sign rest), whose exponent is under 0.01; nearer the
// poles from the logarithm. The centre's radius comes from here too, so that the centre falls
// on the origin exactly.
double Projection::ConeRadius(double phi) const {
    static_assert(ConeNodes == isometric::Nodes);
    isometric::NodeSplit split{};
    if (!isometric::SplitAtNode(phi, split))
        return radius_ * f_ * std::exp(-n_ * IsometricLatitude(phi));
    // Each node has two neighbouring entries, north at 2 * node and south one after it: node 3
    // south is entry 7.
    const double node_radius =
        cone_nodes_[static_cast<std::size_t>(2 * split.node + (split.sign < 0 ? 1 : 0))];
    const double x = -n_ * split.sign * split.rest;
    const double x2 = x * x;
    // e^x - 1 as its series up to x^6. With |x| under 0.01 the first dropped term, x^7 / 5040, is
    // below 2e-18, too small to show in a double beside 1.
    const double expm1 =
        x + x2 * ((0.5 + x * (1.0 / 6)) + x2 * ((1.0 / 24 + x * (1.0 / 120)) + x2 * (1.0 / 720)));
    return node_radius + node_radius * expm1;
}

Projection::Projection() {
    SetProjection(0, 0, 1.0, 3000, 6000, 0, 0, 0, 0, 1, Lambert);
}

void Projection::SetProjection(double centre_lat, double centre_lon, double radius,
                               double parallel1, double parallel2, int x0, int y0, int x1, int y1,
                               std::uint32_t scale, int type) {
    type_ = type;
    centre_lat_ = centre_lat;
    centre_lon_ = centre_lon;
    left_ = std::min(x0, x1);
    right_ = std::max(x0, x1);
    top_ = std::min(y0, y1);
    bottom_ = std::max(y0, y1);
    const long long w = static_cast<long long>(right_) - left_;
    const long long h = static_cast<long long>(bottom_) - top_;
    if (w <= std::numeric_limits<int>::max() && h <= std::numeric_limits<int>::max())
        SetMapScreenSize(static_cast<int>(w), static_cast<int>(h));
    // A scale of 0 would leave the pixel-to-position read-back dividing by it.
    k_ = scale < 1 ? 1 : scale;
    // -8959.999 is 89 degrees 59.999 minutes south. At the pole itself a cone with n_ above 0 has
    // an infinite radius, which would make rho0_ unusable.
    phi0_ = DdmmToRadians(centre_lat <= -9000 ? -8959.999 : centre_lat);
    lambda0_ = DdmmToRadians(centre_lon);
    radius_ = radius;
    if (type_ == Lambert) {
        const double phi1 = DdmmToRadians(parallel1);
        const double phi2 = DdmmToRadians(parallel2);
        const double t1 = std::tan(QuarterPi + phi1 / 2);
        // Equal parallels would make the quotient below 0 / 0; the sine is its limit. For
        // parallels of 30 and 60 degrees the quotient is ln(1.7321) / ln(2.1547), so n_ is about
        // 0.7156 and f_ about 1.793.
        if (phi1 == phi2)
            n_ = std::sin(phi1);
        else
            n_ = std::log(std::cos(phi1) / std::cos(phi2)) /
                 std::log(std::tan(QuarterPi + phi2 / 2) / t1);
        f_ = std::cos(phi1) * std::pow(t1, n_) / n_;
        for (int j = 0; j < ConeNodes; ++j) {
            const double psi = isometric::Table[static_cast<std::size_t>(j)][0];
            cone_nodes_[static_cast<std::size_t>(2 * j)] = radius_ * f_ * std::exp(-n_ * psi);
            cone_nodes_[static_cast<std::size_t>(2 * j + 1)] = radius_ * f_ * std::exp(n_ * psi);
        }
        // ConeRadius reads n_, f_ and the node table, so this must follow the loop.
        rho0_ = ConeRadius(phi0_);
    } else if (type_ == Orthographic) {
        // As the points are taken, so that the centre falls on the origin exactly.
        SinCosFast(phi0_, sin_phi0_, cos_phi0_);
    }
}

void Projection::Plane(double lat, double lon, double& x, double& y) const {
    if (type_ == Lambert) {
        if (lat == 9000) lat = 8959.98;
        if (lat == -9000) lat = -8959.98;
    }
    PlaneRadians(DdmmToRadians(lat), DdmmToRadians(lon), x, y);
}

void Projection::PlaneRadians(double phi, double lambda, double& x, double& y) const {
    if (type_ == Lambert) {
        const double rho = ConeRadius(phi);
        // The cone multiplies this angle by n_, so a spare full turn would move the point. The
        // orthographic branch takes plain sines and can leave the turn in.
        const double dl = FromCentreMeridian(lambda);
        double sin_theta = 0, cos_theta = 0;
        SinCosFast(n_ * dl, sin_theta, cos_theta);
        x = rho * sin_theta;
        y = rho0_ - rho * cos_theta;
        return;
    }
    if (type_ == Orthographic) {
        double sin_phi = 0, cos_phi = 0, sin_dl = 0, cos_dl = 0;
        SinCosFast(phi, sin_phi, cos_phi);
        SinCosFast(lambda - lambda0_, sin_dl, cos_dl);
        // The sum is the cosine of the angle between the point and the centre: at 0 or below, the
        // point is on the limb or behind it. ProjectPlane takes plane coordinates above 1 as off
        // the globe, so 2 serves as the mark and the radius must not exceed 1.
        if (sin_phi0_ * sin_phi + cos_phi0_ * cos_phi * cos_dl <= 0) {
            x = y = 2.0;
            return;
        }
        x = radius_ * cos_phi * sin_dl;
        y = radius_ * (cos_phi0_ * sin_phi - sin_phi0_ * cos_phi * cos_dl);
        return;
    }
    x = y = 2.0;
}

// One turn is enough while both longitudes lie within a half turn of zero. With the centre at 170
// E, a point at 170 W differs by -340 degrees and becomes 20.
double Projection::FromCentreMeridian(double lambda) const {
    double dl = lambda - lambda0_;
    if (dl > Pi)
        dl -= 2 * Pi;
    else if (dl < -Pi)
        dl += 2 * Pi;
    return dl;
}

bool Projection::ProjectRadians(double phi, double lambda, DevicePoint& p) const {
    // The poles as their positions in degrees and minutes are taken, off the cone's apex.
    if (type_ == Lambert && std::fabs(phi) >= Pi / 2)
        phi = DdmmToRadians(phi > 0 ? 8959.98 : -8959.98);
    return ProjectPlane([&](double& x, double& y) { PlaneRadians(phi, lambda, x, y); }, p);
}

bool Projection::Project(double lat, double lon, DevicePoint& p) const {
    return ProjectPlane([&](double& x, double& y) { Plane(lat, lon, x, y); }, p);
}

template <class PlaneOf> bool Projection::ProjectPlane(PlaneOf plane, DevicePoint& p) const {
    if (type_ != Lambert && type_ != Orthographic) {
        p = DevicePoint{};
        return false;
    }
    double px = 0, py = 0;
    plane(px, py);
    if (std::isnan(px) || std::isnan(py) || (type_ == Orthographic && (px > 1.0 || py > 1.0))) {
        p = DevicePoint{FarSide, FarSide, 0, 0, true};
        return false;
    }
    const double k = static_cast<double>(k_);
    p.real_x = cx_ + k * px;
    p.real_y = cy_ - k * py;
    // The cone cuts the finished sum to whole pixels, while the globe cuts the offset before the
    // origin is added. With origin 100 and offset -0.5 the cone gives 99 and the globe 100.
    if (type_ == Lambert) {
        bool clamped = false;
        const auto clamp = [&clamped](double v) {
            if (v >= 32767) {
                clamped = true;
                return 32767;
            }
            if (v <= -32768) {
                clamped = true;
                return -32768;
            }
            return static_cast<int>(v);
        };
        p.x = clamp(p.real_x);
        p.y = clamp(p.real_y);
        // An end exactly on the clamp's edge counts as clamped, as it always has.
        p.clamped = clamped || p.x == 32767 || p.x == -32768 || p.y == 32767 || p.y == -32768;
        return true;
    }
    const int wx = WholePart(k * px), wy = WholePart(k * py);
    p.x = AddClamped(cx_, wx);
    p.y = AddClamped(cy_, -wy);
    p.clamped = std::abs(p.x) == std::numeric_limits<int>::max() ||
                std::abs(p.y) == std::numeric_limits<int>::max();
    return true;
}

bool Projection::LatLongToScreen(double lat, double lon, int& x, int& y) const {
    DevicePoint p;
    const bool ok = Project(lat, lon, p);
    x = p.x;
    y = p.y;
    return ok;
}

bool Projection::SegmentNearScreen(double lat1, double lon1, double lat2, double lon2, int k,
                                   int& x1, int& y1, int& x2, int& y2) const {
    DevicePoint a, b;
    const bool ok1 = Project(lat1, lon1, a), ok2 = Project(lat2, lon2, b);
    x1 = a.x;
    y1 = a.y;
    x2 = b.x;
    y2 = b.y;
    if (!ok1 || !ok2) return false;
    return ClipNearScreen(a, b, k, x1, y1, x2, y2);
}

bool Projection::ClipNearScreen(const DevicePoint& a, const DevicePoint& b, int k, int& x1, int& y1,
                                int& x2, int& y2) const {
    x1 = a.x;
    y1 = a.y;
    x2 = b.x;
    y2 = b.y;
    // A clamped end lies on the clamp's edge, not where the point is: only unclamped ends
    // within count as within.
    const bool in1 = !a.clamped && IsNearScreen(a.x, a.y, k);
    const bool in2 = !b.clamped && IsNearScreen(b.x, b.y, k);
    if (in1 && in2) return true;
    const double ax = a.real_x, ay = a.real_y, bx = b.real_x, by = b.real_y;
    const double w = static_cast<double>(right_) - left_, h = static_cast<double>(bottom_) - top_;
    const double lo_x = left_ - k * w, hi_x = right_ + k * w;
    const double lo_y = top_ - k * h, hi_y = bottom_ + k * h;
    // The segment a + t (b - a), t in 0..1, against the four edges.
    const double dx = bx - ax, dy = by - ay;
    double t0 = 0, t1 = 1;
    if (!ui::clip_fractions(ax, ay, dx, dy, lo_x, lo_y, hi_x, hi_y, t0, t1)) return false;
    // Clamped before rounding, because t0 and t1 carry rounding errors that could put the point
    // just past the edge.
    const auto pixel = [](double v, double lo, double hi) {
        return static_cast<int>(std::lround(std::clamp(v, lo, hi)));
    };
    // An end within keeps its projected pixel, so segments sharing that point meet: 99.7 was cut
    // to 99, while rounding here would give 100. A clamped end is worked out again even at t0 ==
    // 0, since the widened rectangle may reach beyond 32767.
    if (!(t0 == 0 && in1)) {
        x1 = pixel(ax + t0 * dx, lo_x, hi_x);
        y1 = pixel(ay + t0 * dy, lo_y, hi_y);
    }
    if (!(t1 == 1 && in2)) {
        x2 = pixel(ax + t1 * dx, lo_x, hi_x);
        y2 = pixel(ay + t1 * dy, lo_y, hi_y);
    }
    return true;
}

void Projection::ScreenToLatLong(int px, int py, double& lat, double& lon) const {
    // Set first, so that a return without a result leaves the invalid mark.
    lat = lon = InvalidCoordinate;
    const double k = static_cast<double>(k_);
    const double x = (static_cast<double>(px) - cx_) / k;
    const double y = (static_cast<double>(cy_) - py) / k;
    double phi = 0, lambda = 0;
    if (type_ == Lambert) {
        double rho = std::sqrt(x * x + (rho0_ - y) * (rho0_ - y));
        // At the apex all meridians meet and the division by rho below would fail, so the pole is
        // given with longitude 0.
        if (std::fabs(rho) <= 1e-8) {
            lat = n_ >= 0 ? 9000 : -9000;
            lon = 0;
            return;
        }
        // With n_ below 0, f_ is negative too. Turning the sign of rho keeps the base of pow
        // positive, and both arguments of atan2 are turned to match.
        if (n_ < 0) rho = -rho;
        const double theta = n_ >= 0 ? std::atan2(x, rho0_ - y) : std::atan2(-x, -(rho0_ - y));
        phi = 2 * std::atan(std::pow(radius_ * f_ / rho, 1 / n_)) - Pi / 2;
        lambda = theta / n_ + lambda0_;
        double la = RadiansToDdmm(phi);
        double lo = RadiansToDdmm(lambda);
        // 35960 is 359 degrees 60 minutes, a full turn in this notation: 18030, which is 180
        // degrees 30 minutes, becomes -17930.
        if (lo > 18000)
            lo -= 35960;
        else if (lo < -18000)
            lo += 35960;
        if (std::isnan(la) || std::isnan(lo)) return;
        lat = la;
        lon = lo;
        return;
    }
    if (type_ != Orthographic) return;
    if (x == 0 && y == 0) {
        phi = phi0_;
        lambda = lambda0_;
    } else {
        const double rho = std::sqrt(x * x + y * y);
        if (rho / radius_ >= 1 || std::isnan(rho / radius_)) return;
        const double c = std::asin(rho / radius_);
        // Rounding must not take the sine of the latitude out of the arcsine's domain.
        double s = std::cos(c) * sin_phi0_ + y * std::sin(c) * cos_phi0_ / rho;
        if (s > 1) s = 1;
        if (s < -1) s = -1;
        phi = std::asin(s);
        // With the centre at a pole the cosine of phi0_ vanishes and sin(c) cancels, which leaves
        // the direction of the pixel itself.
        if (phi0_ == Pi / 2)
            lambda = lambda0_ + std::atan2(x, -y);
        else if (phi0_ == -Pi / 2)
            lambda = lambda0_ + std::atan2(x, y);
        else
            lambda = lambda0_ + std::atan2(x * std::sin(c), rho * cos_phi0_ * std::cos(c) -
                                                                y * sin_phi0_ * std::sin(c));
        lambda = WrapPi(lambda);
    }
    const double la = RadiansToDdmm(phi);
    const double lo = RadiansToDdmm(lambda);
    if (std::isnan(la) || std::isnan(lo)) return;
    lat = la;
    lon = lo;
}

bool Projection::IsLongitudeVisible(double lon1, double lon2, double half_width) const {
    if (type_ != Lambert) return true;
    if (half_width < 0 || half_width > 180) half_width = 180;
    // g is how many degrees each longitude must keep from the cut, which lies opposite the centre.
    // With the centre at 10 E the cut is at -170; a half width of 150 gives g = 30, and 170 E
    // fails because d is -340 and d + 360 is only 20.
    const double g = 180 - half_width;
    double a = centre_lon_ / 100 + 180;
    if (a > 180) a -= 360;
    const auto clear = [&](double lon) {
        const double d = a - lon / 100;
        return std::fabs(d) >= g && (d <= 180 || 360 - d >= g) && (d >= -180 || d + 360 >= g);
    };
    return clear(lon1) && clear(lon2);
}

void Projection::GetProjectionCentre(double& lat, double& lon) const {
    // As given: a centre of -9000 comes back unchanged, although phi0_ was moved off the pole.
    lat = centre_lat_;
    lon = centre_lon_;
}

bool Projection::IsOnScreen(int x, int y) const {
    return IsNearScreen(x, y, 1);
}

bool Projection::IsNearScreen(int x, int y, int k) const {
    // 64 bits keep k times the size from overflowing. Edges count as within: with k = 1, a side
    // from 0 to 800 reaches from -800 to 1600.
    const long long w = static_cast<long long>(right_) - left_;
    const long long h = static_cast<long long>(bottom_) - top_;
    return left_ - k * w <= x && x <= right_ + k * w && top_ - k * h <= y && y <= bottom_ + k * h;
}

void Projection::SetMapScreenSize(int width, int height) {
    // An empty size is ignored and the former origin stays. Odd sizes halve downwards, 801 to 400.
    if (width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
    cx_ = width / 2;
    cy_ = height / 2;
}

} // namespace plotter
