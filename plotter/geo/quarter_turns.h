// Reduction of an angle by a whole number of steps of pi/2 / PerQuarter, shared by the
// plotter's own sines and cosines: the nearest count of steps and the remainder, which lies
// within half a step of zero.
#pragma once

namespace plotter::quarter_turns {

// pi/2 in three parts, each a double: the first two hold 33 bits, so their multiples by a
// count below 2^20 are exact. A step is these divided by a power of two, exactly.
inline constexpr double HalfPi1 = 1.57079632673412561417e+00;
inline constexpr double HalfPi2 = 6.07710050630396597660e-11;
inline constexpr double HalfPi3 = 2.02226624879595063154e-21;
inline constexpr double TwoOverPi = 0.63661977236758134308;

// The nearest whole number of steps in x, for |x| below 2^40: rounded by adding and taking
// away 1.5 * 2^52, without a branch (angles of random directions would mispredict one).
template <int PerQuarter = 1> long long Count(double x) {
    constexpr double Round = 6755399441055744.0;
    return static_cast<long long>((x * (TwoOverPi * PerQuarter) + Round) - Round);
}

// x less q steps, in T's precision.
template <int PerQuarter = 1, typename T> T Remainder(T x, long long q) {
    const T k = static_cast<T>(q);
    constexpr double Step = 1.0 / PerQuarter;
    return ((x - k * (HalfPi1 * Step)) - k * (HalfPi2 * Step)) - k * (HalfPi3 * Step);
}

// The sine and cosine of an angle q quarter turns beyond the remainder r, from sr and cr: each
// quarter turn swaps the two and changes a sign. By table, without a branch.
template <typename T> constexpr void Turn(long long q, T sr, T cr, T& s, T& c) {
    const T pair[2] = {sr, cr};
    constexpr T Sign[2] = {1, -1};
    s = pair[q & 1] * Sign[(q >> 1) & 1];
    c = pair[(q + 1) & 1] * Sign[((q + 1) >> 1) & 1];
}

} // namespace plotter::quarter_turns
