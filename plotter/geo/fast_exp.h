// e^x in double precision for the Lambert projection's cone radius, inline so that a drawing's
// inner loop makes no library call: x is split into k/64 of ln 2 and a remainder under 1/128 of
// ln 2, e^x = 2^(k/64) e^r with 2^(j/64) from a table made at compile time in extended precision
// and e^r from a short series.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace plotter {

namespace fast_exp {

inline constexpr int PerOctave = 64;
inline constexpr long double Ln2 = 0.693147180559945309417232121458176568L;
// ln 2 / 64 in two parts, the first of 32 bits, so that its multiples by k are exact.
inline constexpr double Ln2Step1 = 0x1.62e42fefp-7;
inline constexpr double Ln2Step2 = static_cast<double>(Ln2 / PerOctave - Ln2Step1);
inline constexpr double StepsPerUnit = static_cast<double>(PerOctave / Ln2);

constexpr std::array<double, PerOctave> MakePowers() {
    std::array<double, PerOctave> t{};
    for (int j = 0; j < PerOctave; ++j) {
        const long double a = j * (Ln2 / PerOctave);
        long double term = 1, sum = 0;
        for (int n = 1; n < 30; ++n) sum += term, term *= a / n;
        t[j] = static_cast<double>(sum);
    }
    return t;
}

inline constexpr std::array<double, PerOctave> Powers = MakePowers();

} // namespace fast_exp

// e^x within a unit or two of the last place; beyond |x| = 700, where the result would leave
// the normal range, and for a value that is not a number, the library's.
inline double ExpFast(double x) {
    namespace t = fast_exp;
    if (!(std::fabs(x) < 700)) return std::exp(x);
    constexpr double Round = 6755399441055744.0;
    const double kd = (x * t::StepsPerUnit + Round) - Round;
    const double r = (x - kd * t::Ln2Step1) - kd * t::Ln2Step2;
    const long long k = static_cast<long long>(kd);
    // 2^(k/64): the table's fraction, its exponent raised by the whole octaves.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &t::Powers[static_cast<std::size_t>(k & (t::PerOctave - 1))], sizeof bits);
    bits += static_cast<std::uint64_t>(k >> 6) << 52;
    double scale = 0;
    std::memcpy(&scale, &bits, sizeof scale);
    const double r2 = r * r;
    const double p = r + r2 * ((0.5 + r * (1.0 / 6)) + r2 * (1.0 / 24 + r * (1.0 / 120)));
    return scale + scale * p;
}

} // namespace plotter
