/*
 * Checks the magnetic variation model in two steps: first the coefficient table, row by row, then
 * the variation computed from it, against published values and a reference list read from a text
 * file. Positions are degrees times 100 plus minutes, with south and west negative, so 4036, -7348
 * is 40°36'N 73°48'W. Results are in degrees.
 */
#include "plotter/geo/magnetic_variation.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(Wmm2000Coefficients, TheWholePublishedTable) {
    const auto& rows = plotter::Wmm2000Coefficients();
    // Degree n has n + 1 rows, m = 0 to n, so degrees 1 to 12 give 2 + 3 + ... + 13 = 90. A wrong
    // size must stop the test here, because the loop below indexes up to row 89.
    ASSERT_EQ(rows.size(), 90u);
    EXPECT_EQ(rows[0].n, 1);
    EXPECT_EQ(rows[0].m, 0);
    EXPECT_EQ(rows[0].g, -29616.0);
    EXPECT_EQ(rows[0].h, 0.0);
    EXPECT_EQ(rows[0].gdot, 14.7);
    EXPECT_EQ(rows[0].hdot, 0.0);
    EXPECT_EQ(rows[1].n, 1);
    EXPECT_EQ(rows[1].m, 1);
    EXPECT_EQ(rows[1].g, -1722.7);
    EXPECT_EQ(rows[1].h, 5194.5);
    EXPECT_EQ(rows[1].gdot, 11.1);
    EXPECT_EQ(rows[1].hdot, -20.4);
    // n ascending, within n m ascending, up to 12/12.
    std::size_t i = 0;
    for (int n = 1; n <= 12; ++n)
        for (int m = 0; m <= n; ++m, ++i) {
            EXPECT_EQ(rows[i].n, n);
            EXPECT_EQ(rows[i].m, m);
        }
}

TEST(MagneticVariation, PublishedValues) {
    EXPECT_NEAR(plotter::MagneticVariation(5000, 0), 2.87, 0.005);
    EXPECT_NEAR(plotter::MagneticVariation(4036, -7348), 13.45, 0.005);
    EXPECT_NEAR(plotter::MagneticVariation(-3354, 15112), -12.63, 0.005);
    EXPECT_NEAR(plotter::MagneticVariation(9000, 0), 25.59, 0.005);
    EXPECT_NEAR(plotter::MagneticVariation(-9000, 0), 28.21, 0.005);
}

// Against an independent evaluation of the same coefficients (GeographicLib's spherical
// harmonic sum) on a world grid and at the demo airports.
TEST(MagneticVariation, AgreesWithTheOutsideReference) {
    std::ifstream in(TRAVENOR_SOURCE_DIR "/tests/fixtures/plotter/wmm2000_variation.txt");
    std::string line;
    int count = 0;
    double worst = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        double lat = 0, lon = 0, reference = 0;
        if (!(s >> lat >> lon >> reference)) continue;
        const double v = plotter::MagneticVariation(lat, lon);
        EXPECT_NEAR(v, reference, 0.001) << lat << " " << lon;
        worst = std::max(worst, std::fabs(v - reference));
        ++count;
    }
    // A file that does not open leaves the loop without a single pass and without a failed
    // comparison; only this count of 161 positions turns that into a failure.
    EXPECT_GE(count, 96 + 5 + 60);
    std::cout << count << " positions, largest difference " << worst << " deg\n";
}

} // namespace
