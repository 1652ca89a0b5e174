// The byte forms of the plotter's data files, for the programs and tests that write them
// (chartgen, the DAFIF record writers, fixtures, benchmarks and fuzz seeds): a coordinate as the
// five most significant bytes of a little-endian double (read back by `PackedCoordinate` in
// dat_file.h), and little-endian 16- and 32-bit numbers.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace plotter {

inline std::string PackedCoordinateBytes(double ddmm) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &ddmm, sizeof ddmm);
    std::string s;
    for (int i = 3; i < 8; ++i) s += static_cast<char>((bits >> (8 * i)) & 0xFF);
    return s;
}

inline std::string Le16Bytes(int v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}

inline std::string Le32Bytes(std::uint32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}

} // namespace plotter
