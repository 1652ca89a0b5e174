/*
 * Finds where the sun stands overhead by following it from a calendar date to a place on the
 * ground. SubSolarPoint turns the date into centuries since 1900, solves Kepler's equation for the
 * sun's place on its orbit, and corrects that longitude with NutationAt. The longitude and the
 * tilt of the earth's axis give declination, which is the latitude, and right ascension, which is
 * set against sidereal time to give the longitude. Angles are kept in degrees and converted with
 * Rad at each trigonometric call. No state is kept between calls.
 */
#include "plotter/overlay/sun_position.h"

#include <cmath>

namespace plotter {

namespace {

// The ephemeris's own conversion factors, as its tables were reduced with them.
constexpr double Rad = 0.01745329252;
constexpr double Deg = 57.29577951;
constexpr double TwoPi = 6.283185307179586;

// Floor, unlike a cast, keeps the result from 0 up to 1 for negative x too: -0.25 gives 0.75.
// Dates before 1900 make t negative.
double Frac(double x) {
    return x - std::floor(x);
}

struct Nutation {
    double psi = 0; // degrees
    double eps = 0; // degrees
};

// Each argument drops its whole turns with Frac before scaling to degrees, so the sines get small
// angles and lose less precision. The series sum to arcseconds, hence the division by 3600 at the
// end.
Nutation NutationAt(double t) {
    const double t2 = t * t;
    const double l2 = (279.6967 + 0.000303 * t2 + 360 * Frac(100.0021358 * t)) * Rad;
    const double lm = (270.4342 - 0.001133 * t2 + 360 * Frac(1336.855231 * t)) * Rad;
    const double ms = (358.4758 - 0.00015 * t2 + 360 * Frac(99.99736056 * t)) * Rad;
    const double mm = (296.1046 + 0.009192 * t2 + 360 * Frac(1325.552359 * t)) * Rad;
    const double om = (259.1833 + 0.002078 * t2 - 360 * Frac(5.372616667 * t)) * Rad;
    const double psi = -(17.2327 + 0.01737 * t) * std::sin(om) -
                       (1.2729 + 0.00013 * t) * std::sin(2 * l2) + 0.2088 * std::sin(2 * om) -
                       0.2037 * std::sin(2 * lm) + (0.1261 - 0.00031 * t) * std::sin(ms) +
                       0.0675 * std::sin(mm) - (0.0497 - 0.00012 * t) * std::sin(2 * l2 + ms) -
                       0.0342 * std::sin(2 * lm - om) - 0.0261 * std::sin(2 * lm + mm) +
                       0.0214 * std::sin(2 * l2 - ms) - 0.0149 * std::sin(2 * l2 - 2 * lm + mm) +
                       0.0124 * std::sin(2 * l2 - om) + 0.0114 * std::sin(2 * lm - mm);
    const double eps = (9.21 + 0.00091 * t) * std::cos(om) +
                       (0.55229 - 0.00029 * t) * std::cos(2 * l2) - 0.0904 * std::cos(2 * om) +
                       0.0884 * std::cos(2 * lm) + 0.0216 * std::cos(2 * l2 + ms) +
                       0.0183 * std::cos(2 * lm - om) + 0.0113 * std::cos(2 * lm + mm) -
                       0.0093 * std::cos(2 * l2 - ms) - 0.0066 * std::cos(2 * l2 - om);
    return {psi / 3600, eps / 3600};
}

// Kepler's equation E - e sin E = m by Newton's steps; the ephemeris asks for a residual of
// 1e-14, which the eccentricity of the earth's orbit reaches in a handful of steps. The cap only
// guards against a residual that rounding keeps just above it.
double EccentricAnomaly(double m, double e) {
    double ea = m;
    for (int i = 0; i < 50; ++i) {
        // The step is applied before the residual is tested, so the last correction is kept. The
        // divisor stays well above zero for e near 0.0167, but not for an e close to 1.
        const double r = ea - e * std::sin(ea) - m;
        ea -= r / (1 - e * std::cos(ea));
        if (std::fabs(r) <= 1e-14) break;
    }
    return ea;
}

} // namespace

double DayNumber1900(int year, int month, double day) {
    double y = year;
    double m = month;
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the end of the counted year. For 1 January 2000, y is 1999 and m is 13, and the result is
    // 36524.5.
    if (month < 3) {
        y = year - 1;
        m = month + 12;
    }
    const double a = std::floor(y / 100);
    const double b = 2 - a + std::floor(a / 4);
    const double c = std::floor(365.25 * y);
    const double e = std::floor(30.6001 * (m + 1));
    return b + c - 694025 + e + day - 0.5;
}

double Sexagesimal(double value) {
    const double v = std::fabs(value);
    const double whole = std::floor(v);
    const double minutes_all = (v - whole) * 60;
    const double minutes = std::floor(minutes_all);
    // Rounds to tenths of a second: 1.23456 has 14 minutes and 4.416 seconds, which become 4.4, so
    // the result is about 1.234556.
    const double seconds = std::floor((minutes_all - minutes) * 600 + 0.5) * 0.1;
    const double r = whole + minutes / 60 + seconds / 3600;
    return value < 0 ? -r : r;
}

SubSolar SubSolarPoint(int year, int month, int day, int hour, int minute, int second) {
    const double ut = hour + (minute + second / 60.0) / 60.0;
    const double d = DayNumber1900(year, month, day) + ut / 24;
    const double t = d / 36525;
    const double t2 = t * t;

    const double l = 360 * Frac(100.0021359 * t) + 0.0003025 * t2 + 279.69668;
    const double m = 360 * Frac(99.99736042 * t) + 358.47583 - (0.00015 + 0.0000033 * t) * t2;
    const double e = 0.01675104 - 0.0000418 * t - 0.000000126 * t2;

    // fmod keeps the sign of its argument, so a negative anomaly is lifted by one turn.
    double mr = std::fmod(m * Rad, TwoPi);
    if (mr < 0) mr += TwoPi;
    const double ea = EccentricAnomaly(mr, e);
    const double v = 2 * std::atan(std::sqrt((1 + e) / (1 - e)) * std::tan(ea / 2));

    const double a1 = 153.23 + 360 * Frac(62.55209472 * t);
    const double b1 = 216.57 + 360 * Frac(125.1041894 * t);
    const double c1 = 312.69 + 360 * Frac(91.56766028 * t);
    const double d1 = 350.74 - 0.00144 * t2 + 360 * Frac(1236.853095 * t);
    const double e1 = 231.19 + 20.2 * t;
    const double dl = 0.00134 * std::cos(a1 * Rad) + 0.00154 * std::cos(b1 * Rad) +
                      0.002 * std::cos(c1 * Rad) + 0.00179 * std::sin(d1 * Rad) +
                      0.00178 * std::sin(e1 * Rad);

    // l - m is the direction of perigee and v the angle from it. The arctangent gives v between
    // minus and plus half a turn, so the sum can fall outside one turn and the loops bring it
    // back.
    double true_lon = (l - m + dl) * Rad + v;
    while (true_lon < 0) true_lon += TwoPi;
    while (true_lon > TwoPi) true_lon -= TwoPi;
    true_lon *= Deg;

    const Nutation n = NutationAt(t);
    const double la = Sexagesimal(true_lon + n.psi - 0.00569);
    const double eps = 23.45229444 - (46.845 * t + 0.0059 * t2 - 0.00181 * t2 * t) / 3600 + n.eps;
    const double dec = Sexagesimal(std::asin(std::sin(eps * Rad) * std::sin(la * Rad)) * Deg);
    const double cos_la = std::cos(la * Rad);
    double ra = std::atan(std::cos(eps * Rad) * std::sin(la * Rad) / cos_la) * Deg;
    // The arctangent alone cannot tell opposite quadrants apart; the sign of cos_la decides. A
    // longitude of 100 degrees gives about -79.1, then 100.9, while 280 gives -79.1 and is lifted
    // to 280.9 below.
    if (cos_la < 0) ra += 180;
    if (ra > 360) ra -= 360;
    if (ra < 0) ra += 360;
    ra = Sexagesimal(ra / 15);

    const double d0 = DayNumber1900(year, 1, 0);
    const double t0 = d0 / 36525;
    const double r0 = 6.6460656 + 0.051262 * t0 + 0.00002581 * t0 * t0;
    const double r1 = 2400 * (t0 - (year - 1900) * 0.01);
    const double b2 = 24 - r0 - r1;
    // Day 0 of January is the day before the first, so the difference is the day of the year: 61
    // for 1 March 2000.
    const double g0 = 0.0657098 * (DayNumber1900(year, month, day) - d0) - b2;
    double gst = 1.002737908 * ut + g0;
    if (gst > 24) gst -= 24;
    if (gst < 0) gst += 24;
    gst = Sexagesimal(gst);

    double ha = gst - ra;
    if (ha < 0) ha += 24;
    ha = Sexagesimal(ha);

    SubSolar s;
    s.lat = dec;
    // The hour angle runs westward from Greenwich at 15 degrees an hour, hence the minus sign: 3
    // hours give -45, and 18 hours give -270, which becomes 90 east.
    s.lon = -15 * ha;
    if (s.lon < -180) s.lon += 360;
    if (s.lon > 180) s.lon -= 360;
    return s;
}

} // namespace plotter
