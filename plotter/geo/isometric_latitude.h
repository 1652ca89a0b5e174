// The isometric latitude ln tan(45 + phi/2), on which the Lambert cone spaces its parallels,
// for the projection of every point drawn. Up to 80 degrees it comes from a table of Taylor
// series about nodes 1/1024 of a half turn apart, made at compile time in extended precision
// (a short polynomial in place of a sine, a cosine, a division and a logarithm); nearer the
// poles, where the series would need more terms, from the logarithm.
#pragma once

#include "plotter/geo/fast_trig.h"

#include <array>
#include <cmath>

namespace plotter {

namespace isometric {

inline constexpr int Terms = 8; // coefficients of each node's series, powers 0 to 7
inline constexpr int Nodes = 456;
inline constexpr long double PiExtended = 3.14159265358979323846264338327950288L;
// The node spacing in two parts, the first of 33 bits, so that its multiples by a node number
// are exact.
inline constexpr double Step1 = 0x1.921fb544p-9;
inline constexpr double Step2 = static_cast<double>(PiExtended / 1024 - Step1);
inline constexpr double Limit = (Nodes - 1) * Step1; // just under 80 degrees

// ln x in extended precision for x above 0: halvings or doublings into [0.7, 1.4], then the
// series of 2 atanh((x - 1)/(x + 1)).
constexpr long double LogExtended(long double x) {
    constexpr long double Ln2 = 0.693147180559945309417232121458176568L;
    long double k = 0;
    while (x > 1.4L) x /= 2, k += 1;
    while (x < 0.7L) x *= 2, k -= 1;
    const long double y = (x - 1) / (x + 1);
    long double term = y, sum = 0;
    for (int m = 1; m < 60; m += 2, term *= y * y) sum += term / m;
    return 2 * sum + k * Ln2;
}

// Each node's coefficients psi^(k)(phi)/k!. The derivatives are sec(phi) P_k(tan phi), with
// P_0 = 1 and P_k(T) = T P_(k-1)(T) + (1 + T^2) P'_(k-1)(T).
constexpr std::array<std::array<double, Terms>, Nodes> MakeTable() {
    std::array<std::array<long double, Terms>, Terms> p{}; // p[k][i]: coefficient of T^i in P_k
    p[0][0] = 1;
    for (int k = 1; k < Terms; ++k)
        for (int i = 0; i < Terms - 1; ++i) {
            const long double a = p[k - 1][i];
            if (a == 0) continue;
            p[k][i + 1] += a;                // T P
            if (i > 0) p[k][i - 1] += i * a; // P'
            p[k][i + 1] += i * a;            // T^2 P'
        }
    std::array<std::array<double, Terms>, Nodes> t{};
    for (int j = 0; j < Nodes; ++j) {
        long double s = 0, c = 0;
        fast_trig::SeriesExtended(j * (PiExtended / 1024), s, c);
        const long double sec = 1 / c, tan = s / c;
        t[j][0] = static_cast<double>(LogExtended((1 + s) / c));
        long double factorial = 1;
        for (int k = 1; k < Terms; ++k) {
            factorial *= k;
            long double v = 0;
            for (int i = Terms - 1; i >= 0; --i) v = v * tan + p[k - 1][i];
            t[j][k] = static_cast<double>(sec * v / factorial);
        }
    }
    return t;
}

inline constexpr std::array<std::array<double, Terms>, Nodes> Table = MakeTable();

// A latitude within the table's reach as its node and the rest of the series there:
// ln tan(45 + phi/2) = sign * (Table[node][0] + rest).
struct NodeSplit {
    int node;
    double rest;
    double sign;
};

// The split of phi in radians; false beyond the table's reach (near the poles, past them, and
// for a value that is not a number).
inline bool SplitAtNode(double phi, NodeSplit& split) {
    const double a = std::fabs(phi);
    if (!(a < Limit)) return false;
    constexpr double Round = 6755399441055744.0;
    const double node = (a * (1 / Step1) + Round) - Round;
    const double d = (a - node * Step1) - node * Step2;
    split.node = static_cast<int>(node);
    const std::array<double, Terms>& k = Table[static_cast<std::size_t>(split.node)];
    // Estrin's form: the powers' products in parallel rather than one long chain.
    const double d2 = d * d;
    const double d4 = d2 * d2;
    const double high = (k[4] + d * k[5]) + d2 * (k[6] + d * k[7]);
    split.rest = d * k[1] + (d2 * (k[2] + d * k[3]) + d4 * high);
    split.sign = std::copysign(1.0, phi);
    return true;
}

} // namespace isometric

// ln tan(45 + phi/2) of phi in radians. Beyond the poles (a cosine below 0) not a number.
inline double IsometricLatitude(double phi) {
    isometric::NodeSplit split{};
    if (isometric::SplitAtNode(phi, split))
        return split.sign *
               (isometric::Table[static_cast<std::size_t>(split.node)][0] + split.rest);
    double s = 0, c = 0;
    SinCosFast(phi, s, c);
    // The tangent is (1 + sin)/cos, or cos/(1 - sin) where the sine is negative, so that
    // neither form subtracts nearly equal numbers: one logarithm with the sine's sign.
    return std::copysign(std::log((1 + std::fabs(s)) / c), s);
}

} // namespace plotter
