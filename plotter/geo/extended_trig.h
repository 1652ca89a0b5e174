// Sine and cosine in extended precision for the angles the plotter's great-circle routines
// take (within a few turns). The library's extended functions reduce every argument above a
// quarter turn by the exact multi-word method, which is most of their cost; reducing by
// quarter turns here with pi/2 in three parts keeps them on their fast path at full precision.
#pragma once

#include <cmath>

namespace plotter {

namespace extended_trig {

// pi/2 in three parts, each a double: the first two hold 33 bits, so their multiples by a
// quarter-turn count of a few thousand are exact in extended precision.
inline constexpr double HalfPi1 = 1.57079632673412561417e+00;
inline constexpr double HalfPi2 = 6.07710050630396597660e-11;
inline constexpr double HalfPi3 = 2.02226624879595063154e-21;
inline constexpr long double TwoOverPi = 0.636619772367581343075535053490057448L;

} // namespace extended_trig

// Sine and cosine of x; beyond about a thousand
// turns (never a position's angle) the library's own.
inline void SinCosExtended(long double x, long double& s, long double& c) {
    using namespace extended_trig;
    if (!(std::fabs(x) < 6000.0L)) {
        s = std::sin(x);
        c = std::cos(x);
        return;
    }
    // The nearest quarter-turn count through a double: the extended rounding functions switch
    // the floating-point unit's mode and cost more than the sine itself. Either neighbour of a
    // half count would do.
    const double t = static_cast<double>(x * TwoOverPi);
    const long long q = static_cast<long long>(t < 0 ? t - 0.5 : t + 0.5);
    const long double k = static_cast<long double>(q);
    const long double r = ((x - k * HalfPi1) - k * HalfPi2) - k * HalfPi3;
    const long double sr = std::sin(r);
    const long double cr = std::cos(r);
    switch (q & 3) {
    case 0:
        s = sr, c = cr;
        break;
    case 1:
        s = cr, c = -sr;
        break;
    case 2:
        s = -sr, c = -cr;
        break;
    default:
        s = -cr, c = sr;
        break;
    }
}

inline long double SinExtended(long double x) {
    long double s = 0, c = 0;
    SinCosExtended(x, s, c);
    return s;
}

} // namespace plotter
