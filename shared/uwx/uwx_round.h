// Rounding used by the grid arithmetic: nearest whole number, an exact half to the even one.
#pragma once

#include <cmath>

namespace shared::uwx {

inline double round_even(double x) {
    const double f = std::floor(x);
    const double d = x - f;
    if (d < 0.5) return f;
    if (d > 0.5) return f + 1.0;
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

} // namespace shared::uwx
