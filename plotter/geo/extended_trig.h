// Sine and cosine in extended precision for the angles the plotter's great-circle routines
// take (within a few turns). The library's extended functions reduce every argument above a
// quarter turn by the exact multi-word method, which is most of their cost; reducing by
// quarter turns here with pi/2 in three parts keeps them on their fast path at full precision.
#pragma once

#include "plotter/geo/quarter_turns.h"

#include <cmath>

namespace plotter {

// Sine and cosine of x; beyond about a thousand turns (never a position's angle) the library's
// own.
inline void SinCosExtended(long double x, long double& s, long double& c) {
    if (!(std::fabs(x) < 6000.0L)) {
        s = std::sin(x);
        c = std::cos(x);
        return;
    }
    // The count through a double: the extended rounding functions switch the floating-point
    // unit's mode and cost more than the sine itself.
    const long long q = quarter_turns::Count(static_cast<double>(x));
    const long double r = quarter_turns::Remainder(x, q);
    quarter_turns::Turn(q, std::sin(r), std::cos(r), s, c);
}

inline long double SinExtended(long double x) {
    long double s = 0, c = 0;
    SinCosExtended(x, s, c);
    return s;
}

} // namespace plotter
