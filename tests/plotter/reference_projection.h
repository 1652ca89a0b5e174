// The chart projections worked out afresh, in long double and straight from the textbook
// formulas (no tables, no fast sines): the reference the tests hold the device pixels to.
#pragma once

#include <cmath>

namespace reference {

inline long double Radians(double ddmm) {
    const long double v = std::fabs(static_cast<long double>(ddmm));
    const long double degrees = std::floor(v / 100);
    const long double r = (degrees + (v - 100 * degrees) / 60) * 3.14159265358979323846264L / 180;
    return ddmm < 0 ? -r : r;
}

struct Device {
    long double x = 0, y = 0;
    bool visible = true;
};

// A view as SetProjection is given it: centre, standard parallels (Lambert), size and scale.
struct View {
    double lat0, lon0, parallel1, parallel2;
    int width, height;
    unsigned scale;
    bool lambert;

    long double Cone() const {
        const long double quarter = 3.14159265358979323846264L / 4;
        const long double p1 = Radians(parallel1), p2 = Radians(parallel2);
        return std::log(std::cos(p1) / std::cos(p2)) /
               std::log(std::tan(quarter + p2 / 2) / std::tan(quarter + p1 / 2));
    }

    Device At(double lat, double lon) const {
        const long double pi = 3.14159265358979323846264L;
        const long double phi = Radians(lat), phi0 = Radians(lat0);
        long double dl = Radians(lon) - Radians(lon0);
        long double x = 0, y = 0;
        Device d;
        if (lambert) {
            if (dl > pi) dl -= 2 * pi;
            if (dl < -pi) dl += 2 * pi;
            const long double n = Cone(), p1 = Radians(parallel1);
            const long double f = std::cos(p1) * std::pow(std::tan(pi / 4 + p1 / 2), n) / n;
            const long double rho = f / std::pow(std::tan(pi / 4 + phi / 2), n);
            const long double rho0 = f / std::pow(std::tan(pi / 4 + phi0 / 2), n);
            x = rho * std::sin(n * dl);
            y = rho0 - rho * std::cos(n * dl);
        } else {
            d.visible =
                std::sin(phi0) * std::sin(phi) + std::cos(phi0) * std::cos(phi) * std::cos(dl) > 0;
            x = std::cos(phi) * std::sin(dl);
            y = std::cos(phi0) * std::sin(phi) - std::sin(phi0) * std::cos(phi) * std::cos(dl);
        }
        d.x = width / 2 + scale * x;
        d.y = height / 2 - scale * y;
        return d;
    }
};

// The distance of a pixel from the line through two device points.
inline long double OffLine(const Device& a, const Device& b, long double x, long double y) {
    const long double dx = b.x - a.x, dy = b.y - a.y;
    return std::fabs((x - a.x) * dy - (y - a.y) * dx) / std::hypot(dx, dy);
}

} // namespace reference
