// Sine and cosine in double precision for the projections, which run for every point of every
// layer and every mouse move, where the library's functions cost more than the rest of a
// projection together. The angle is reduced by steps of 1/256 turn; the remainder, under
// 0.7 degrees, needs only short series, and the step's sine and cosine come from a table made
// at compile time in extended precision.
#pragma once

#include "plotter/geo/quarter_turns.h"

#include <array>
#include <cmath>

namespace plotter {

namespace fast_trig {

inline constexpr int PerQuarter = 64;
inline constexpr int Steps = 4 * PerQuarter;

struct StepTable {
    std::array<double, Steps> sin{};
    std::array<double, Steps> cos{};
};

// The series of sine and cosine in extended precision, for angles within a quarter turn.
constexpr void SeriesExtended(long double a, long double& s, long double& c) {
    long double term = a;
    s = 0;
    for (int n = 1; n < 40; n += 2) {
        s += term;
        term *= -a * a / ((n + 1) * (n + 2));
    }
    term = 1;
    c = 0;
    for (int n = 0; n < 40; n += 2) {
        c += term;
        term *= -a * a / ((n + 1) * (n + 2));
    }
}

constexpr StepTable MakeStepTable() {
    constexpr long double Pi = 3.14159265358979323846264338327950288L;
    StepTable t;
    for (int j = 0; j < Steps; ++j) {
        long double s = 0, c = 0;
        SeriesExtended((j % PerQuarter) * Pi / (2 * PerQuarter), s, c);
        long double ts = 0, tc = 0;
        quarter_turns::Turn<long double>(j / PerQuarter, s, c, ts, tc);
        t.sin[j] = static_cast<double>(ts);
        t.cos[j] = static_cast<double>(tc);
    }
    return t;
}

inline constexpr StepTable Table = MakeStepTable();

inline constexpr double S3 = -1.0 / 6, S5 = 1.0 / 120, S7 = -1.0 / 5040;
inline constexpr double C2 = -1.0 / 2, C4 = 1.0 / 24, C6 = -1.0 / 720;

} // namespace fast_trig

// Sine and cosine of x within three units in the last place; beyond some 2,600 turns
// (never an angle of a position) and for a value that is not a number, the library's.
inline void SinCosFast(double x, double& s, double& c) {
    namespace t = fast_trig;
    if (!(std::fabs(x) < 16384.0)) {
        s = std::sin(x);
        c = std::cos(x);
        return;
    }
    const long long q = quarter_turns::Count<t::PerQuarter>(x);
    const double r = quarter_turns::Remainder<t::PerQuarter>(x, q);
    const double z = r * r;
    const double sr = r + r * z * (t::S3 + z * (t::S5 + z * t::S7));
    const double w = z * (t::C2 + z * (t::C4 + z * t::C6)); // cos r - 1
    const double sk = t::Table.sin[q & (t::Steps - 1)];
    const double ck = t::Table.cos[q & (t::Steps - 1)];
    s = sk + (sk * w + ck * sr);
    c = ck + (ck * w - sk * sr);
}

} // namespace plotter
