// What the table lookups share: the field indexes of a value line and the straight-line
// interpolation between two of its rows.
#pragma once

namespace planner {

// Field indexes of a value line.
constexpr int kF1 = 0, kF2 = 1, kF3 = 2, kF4 = 3, kF5 = 4, kF6 = 5;

// The value at key k between (k_lo, v_lo) and (k_hi, v_hi).
inline double Interp(double k, double k_lo, double v_lo, double k_hi, double v_hi) {
    if (k_hi == k_lo) return v_hi;
    return v_hi - (k_hi - k) * (v_hi - v_lo) / (k_hi - k_lo);
}

} // namespace planner
