// Reference magnetic variation for the plotter's WMM-2000 model, by an independent evaluation of
// the same published coefficients with GeographicLib's spherical-harmonic sum (Schmidt
// semi-normalised) and its geodetic-to-geocentric conversion on the model's ellipsoid, at sea
// level as of the epoch 2000.0.
//
// Reads the coefficient file (argument 1) and positions "lat lon" in ddmm.mm from standard
// input; writes "lat lon variation" (degrees, positive west). Not part of the build:
//   g++ -O2 -o /tmp/wmm_reference tools/geo-reference/wmm_reference.cpp -lGeographicLib
#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/SphericalHarmonic.hpp>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

double DdmmToDegrees(double x) {
    const double y = std::fabs(x);
    const double d = std::floor(y * 0.01) + std::fmod(y, 100) * (1.0 / 60);
    return x < 0 ? -d : d;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: wmm_reference WMM2000.COF < positions\n";
        return 2;
    }
    const int N = 12;
    std::vector<double> C((N + 1) * (N + 2) / 2, 0.0), S(N * (N + 1) / 2, 0.0);
    std::ifstream in(argv[1]);
    std::string line;
    std::getline(in, line); // epoch, model name, release date
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.find("9999") != std::string::npos) break;
        std::istringstream row(line);
        int n, m;
        double g, h, gdot, hdot;
        if (!(row >> n >> m >> g >> h >> gdot >> hdot)) continue;
        C[m * N - m * (m - 1) / 2 + n] = g;
        // S has the layout of C without its first column (m = 0).
        if (m > 0) S[m * N - m * (m - 1) / 2 + n - (N + 1)] = h;
        ++rows;
    }
    if (rows != 90) {
        std::cerr << "expected 90 coefficient rows, read " << rows << "\n";
        return 1;
    }
    const double re = 6371200.0;
    GeographicLib::SphericalHarmonic harm(C, S, N, re, GeographicLib::SphericalHarmonic::SCHMIDT);
    const double a = 6378137.0, b = 6356752.3142;
    GeographicLib::Geocentric earth(a, 1 - b / a);
    double lat, lon;
    while (std::cin >> lat >> lon) {
        double X, Y, Z;
        std::vector<double> M(9);
        earth.Forward(DdmmToDegrees(lat), DdmmToDegrees(lon), 0, X, Y, Z, M);
        double gx, gy, gz;
        harm(X, Y, Z, gx, gy, gz);
        // The field is minus the gradient of the potential (times the reference radius).
        const double BX = -re * gx, BY = -re * gy, BZ = -re * gz;
        // Into the local east, north, up frame.
        const double east = M[0] * BX + M[3] * BY + M[6] * BZ;
        const double north = M[1] * BX + M[4] * BY + M[7] * BZ;
        const double declination = std::atan2(east, north) * 180 / M_PI;
        std::printf("%.2f %.2f %.9f\n", lat, lon, -declination);
    }
    return 0;
}
