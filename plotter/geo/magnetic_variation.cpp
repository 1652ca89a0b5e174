/*
 * Evaluates a spherical-harmonic field model on the ellipsoid's surface and turns the north and
 * east components into an angle. The coefficient text is parsed once into rows; Model scales those
 * rows and adds the recursion factors, also once, and MagneticVariation then only reads that
 * shared model. A call converts the latitude to geocentric terms, sums the series by degree and
 * order, and rotates the result back to the geodetic horizontal.
 */
#include "plotter/geo/magnetic_variation.h"

#include "plotter/geo/angles.h"
#include "plotter/text_numbers.h"

#include <array>
#include <cmath>
#include <string_view>

namespace plotter {

namespace {

// The published WMM-2000 coefficient file (public domain, US and UK geomagnetic agencies),
// kept beside this file as WMM2000.COF and compiled in by the build.
constexpr std::string_view Wmm2000Text =
#include "wmm2000_cof.inc"
    ;

constexpr int MaxDegree = 12;
constexpr int Size = MaxDegree + 1;

// Ellipsoid and reference radius of the model, km.
constexpr double EarthA = 6378.137;
constexpr double EarthB = 6356.7523142;
constexpr double ReferenceRadius = 6371.2;
constexpr double A2 = EarthA * EarthA;
constexpr double B2 = EarthB * EarthB;
// With these differences, A2 - C2 sin^2(lat) runs from A2 at the equator to B2 at the poles; C4
// does the same for the fourth powers.
constexpr double C2 = A2 - B2;
constexpr double A4 = A2 * A2;
constexpr double B4 = B2 * B2;
constexpr double C4 = A4 - B4;

using Table = std::array<std::array<double, Size>, Size>;

// Reads the rows "n m g h gdot hdot" after the header line, up to the closing lines of 9s.
std::vector<WmmCoefficient> ReadCoefficients(std::string_view text) {
    std::vector<WmmCoefficient> rows;
    std::size_t line_start = text.find('\n');
    while (line_start != std::string_view::npos) {
        ++line_start;
        const std::size_t line_end = text.find('\n', line_start);
        std::string_view line =
            text.substr(line_start, line_end == std::string_view::npos ? std::string_view::npos
                                                                       : line_end - line_start);
        // After a last line without a newline this is npos, which ends the loop once that line has
        // been handled.
        line_start = line_end;
        // The digits are looked for anywhere in the line, so a data row containing them would end
        // the table too.
        if (line.find("9999") != std::string_view::npos) break;
        double values[6];
        std::size_t count = 0;
        while (count < 6) {
            std::size_t used = 0;
            values[count] = TextToDouble(line, &used);
            if (used == 0) break;
            line.remove_prefix(used);
            ++count;
        }
        // Blank or short lines are skipped whole; anything after the sixth number is ignored.
        if (count != 6) continue;
        rows.push_back({static_cast<int>(values[0]), static_cast<int>(values[1]), values[2],
                        values[3], values[4], values[5]});
    }
    return rows;
}

// The coefficients rearranged and unnormalised, and the recursion factors: built on first use,
// then only read.
struct Model {
    // One square table holds both kinds of coefficient: g(n,m) at c[m][n], on or above the
    // diagonal, and h(n,m) at c[n][m-1], below it. For n = 2, m = 1, g is at c[1][2] and h at
    // c[2][0]. cd has the same layout.
    Table c{};
    Table cd{};
    Table k{};
    std::array<double, Size> fn{};
    std::array<double, Size> fm{};

    Model() {
        for (const WmmCoefficient& row : Wmm2000Coefficients()) {
            // Keeps the indexes inside the tables; a term without a row stays 0.
            if (row.n < 1 || row.n > MaxDegree || row.m < 0 || row.m > row.n) continue;
            c[row.m][row.n] = row.g;
            cd[row.m][row.n] = row.gdot;
            if (row.m > 0) {
                c[row.n][row.m - 1] = row.h;
                cd[row.n][row.m - 1] = row.hdot;
            }
        }
        Table snorm{};
        snorm[0][0] = 1;
        for (int n = 1; n <= MaxDegree; ++n) {
            // Factors from Schmidt to unnormalised form: order 0 follows from the degree before,
            // each further order from the one below it. For n = 2 they are 1.5, 1.5 sqrt(4/3) =
            // 1.732 and 1.732 sqrt(1/4) = 0.866.
            snorm[0][n] = snorm[0][n - 1] * (2 * n - 1) / n;
            // The doubling belongs only to the step from order 0 to order 1, so j drops to 1 after
            // it.
            int j = 2;
            for (int m = 0; m <= n; ++m) {
                k[m][n] = static_cast<double>((n - 1) * (n - 1) - m * m) /
                          static_cast<double>((2 * n - 1) * (2 * n - 3));
                if (m > 0) {
                    const double flnmj = static_cast<double>((n - m + 1) * j) / (n + m);
                    snorm[m][n] = snorm[m - 1][n] * std::sqrt(flnmj);
                    j = 1;
                    c[n][m - 1] *= snorm[m][n];
                    cd[n][m - 1] *= snorm[m][n];
                }
                c[m][n] *= snorm[m][n];
                cd[m][n] *= snorm[m][n];
            }
            fn[n] = n + 1;
            fm[n] = n;
        }
        k[1][1] = 0;
    }
};

const Model& TheModel() {
    // Initialised once, on the first call, even when several threads arrive together.
    static const Model model;
    return model;
}

} // namespace

const std::vector<WmmCoefficient>& Wmm2000Coefficients() {
    static const std::vector<WmmCoefficient> rows = ReadCoefficients(Wmm2000Text);
    return rows;
}

double MagneticVariation(double lat, double lon) {
    const Model& model = TheModel();
    constexpr double rad = 3.141592653589793 / 180;
    const double glat = DdmmToDegrees(lat) * rad;
    const double glon = DdmmToDegrees(lon) * rad;

    // Geodetic to spherical coordinates at altitude 0.
    const double s = std::sin(glat);
    const double co = std::cos(glat);
    const double q = std::sqrt(A2 - C2 * s * s);
    const double q1 = 0;
    const double q2 = ((q1 + A2) / (q1 + B2)) * ((q1 + A2) / (q1 + B2));
    // Sine and cosine of the geocentric latitude, that is, cosine and sine of the colatitude. The
    // root makes st zero or positive, and it can be exactly 0 at a pole.
    const double ct = s / std::sqrt(q2 * co * co + s * s);
    const double st = std::sqrt(1 - ct * ct);
    const double r = std::sqrt(2 * q1 + (A4 - C4 * s * s) / (q * q));
    const double d = std::sqrt(A2 * co * co + B2 * s * s);
    // Cosine and sine of the angle between the geodetic and geocentric verticals; at the equator
    // and the poles sa vanishes.
    const double ca = d / r;
    const double sa = C2 * co * s / (r * d);

    std::array<double, Size> sp{};
    std::array<double, Size> cp{};
    sp[0] = 0;
    cp[0] = 1;
    sp[1] = std::sin(glon);
    cp[1] = std::cos(glon);
    for (int m = 2; m <= MaxDegree; ++m) {
        // Sine and cosine of m times the longitude by the addition formulas, each from the pair
        // before.
        sp[m] = sp[1] * cp[m - 1] + cp[1] * sp[m - 1];
        cp[m] = cp[1] * cp[m - 1] - sp[1] * sp[m - 1];
    }

    Table p{};
    Table dp{};
    std::array<double, Size> pp{};
    p[0][0] = 1;
    pp[0] = 1;
    const double aor = ReferenceRadius / r;
    double ar = aor * aor;
    double br = 0, bt = 0, bp = 0, bpp = 0;
    for (int n = 1; n <= MaxDegree; ++n) {
        // Becomes (reference radius / r)^(n+2): the cube for n = 1.
        ar *= aor;
        for (int m = 0; m <= n; ++m) {
            if (n == m) {
                // The Legendre functions and their colatitude derivatives build on degrees n-1 and
                // n-2, so n must be the outer, rising loop. Each dp line is the product rule
                // applied to its p line.
                p[m][n] = st * p[m - 1][n - 1];
                dp[m][n] = st * dp[m - 1][n - 1] + ct * p[m - 1][n - 1];
            } else if (n == 1 && m == 0) {
                p[0][1] = ct * p[0][0];
                dp[0][1] = ct * dp[0][0] - st * p[0][0];
            } else {
                // Order n-1 does not exist at degree n-2, so the recursion's second term is
                // zeroed.
                if (m > n - 2) {
                    p[m][n - 2] = 0;
                    dp[m][n - 2] = 0;
                }
                p[m][n] = ct * p[m][n - 1] - model.k[m][n] * p[m][n - 2];
                dp[m][n] = ct * dp[m][n - 1] - st * p[m][n - 1] - model.k[m][n] * dp[m][n - 2];
            }
            // As of the epoch: the annual changes are taken zero years.
            const double tc = model.c[m][n];
            const double par = ar * p[m][n];
            double t1, t2;
            if (m == 0) {
                t1 = tc * cp[0];
                t2 = tc * sp[0];
            } else {
                const double tch = model.c[n][m - 1];
                t1 = tc * cp[m] + tch * sp[m];
                t2 = tc * sp[m] - tch * cp[m];
            }
            // Running sums of the southward, eastward (still to be divided by st) and outward
            // components.
            bt -= ar * t1 * dp[m][n];
            bp += model.fm[m] * t2 * par;
            br += model.fn[n] * t1 * par;
            // At a geographic pole the east component would divide by st = 0.
            if (st == 0 && m == 1) {
                // pp[n] is the limit of p[1][n] / st, by the same recursion with st divided out.
                // Only order 1 survives that limit; higher orders carry further factors of st.
                pp[n] = n == 1 ? pp[n - 1] : ct * pp[n - 1] - model.k[1][n] * pp[n - 2];
                bpp += model.fm[1] * t2 * ar * pp[n];
            }
        }
    }
    bp = st == 0 ? bpp : bp / st;
    // Tilts the geocentric components into the geodetic horizontal plane; without it the outward
    // field would leak into north.
    const double bx = -bt * ca - br * sa;
    const double by = bp;
    const double declination = std::atan2(by, bx) * 57.29577951308232;
    return -declination;
}

} // namespace plotter
