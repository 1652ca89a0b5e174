// Magnetic variation from the World Magnetic Model WMM-2000 (main field to degree and order 12),
// at sea level, as of the model epoch 2000.0.
#pragma once

#include <vector>

namespace plotter {

// Variation in degrees at a position in signed ddmm.mm: the negative of the declination,
// positive when magnetic north lies west of true north (magnetic course = true course +
// variation). Finite everywhere, the geographic poles included.
double MagneticVariation(double lat, double lon);

// One row of the coefficient table: Schmidt semi-normalised Gauss coefficients (nT) and their
// annual change (nT/year).
struct WmmCoefficient {
    int n = 0;
    int m = 0;
    double g = 0;
    double h = 0;
    double gdot = 0;
    double hdot = 0;
};

// The rows of the compiled-in WMM-2000 table, as read from its coefficient file.
const std::vector<WmmCoefficient>& Wmm2000Coefficients();

} // namespace plotter
