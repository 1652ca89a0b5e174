// A small writer of the plotter data file's format, for the tests' own fixtures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "plotter/data/dat_bytes.h"

namespace dat_test {

using plotter::Le16Bytes;
using plotter::Le32Bytes;
using plotter::PackedCoordinateBytes;

// A 16-byte fix record; the name is padded with NUL bytes (or taken as written when 5 long).
inline std::string Fix(const std::string& name, int kind, double lat, double lon) {
    std::string s = name.substr(0, 5);
    s.resize(5, '\0');
    s += static_cast<char>(kind);
    return s + PackedCoordinateBytes(lat) + PackedCoordinateBytes(lon);
}

inline std::string Boundary(const std::vector<std::pair<double, double>>& points, int n = -1) {
    std::string s(1, static_cast<char>(n < 0 ? points.size() : n));
    for (const auto& [lat, lon] : points)
        s += PackedCoordinateBytes(lat) + PackedCoordinateBytes(lon);
    return s;
}

struct RoutePoint {
    double lat, lon;
    int bearing;
    double label_lat, label_lon;
    int distance;
    int reverse;
};

inline std::string Route(int flags, const std::string& name, const std::vector<RoutePoint>& pts,
                         int n = -1) {
    std::string s(1, static_cast<char>(n < 0 ? pts.size() : n));
    s += static_cast<char>(flags);
    std::string nm = name.substr(0, 7);
    nm.resize(7, '\0');
    s += nm;
    for (const RoutePoint& p : pts)
        s += PackedCoordinateBytes(p.lat) + PackedCoordinateBytes(p.lon) + Le16Bytes(p.bearing) +
             PackedCoordinateBytes(p.label_lat) + PackedCoordinateBytes(p.label_lon) +
             Le16Bytes(p.distance) + Le16Bytes(p.reverse);
    return s;
}

inline std::string Terrain(int pen, double lat, double lon) {
    return std::string(1, static_cast<char>(pen)) + PackedCoordinateBytes(lat) +
           PackedCoordinateBytes(lon);
}

// The text part, the mark, a directory of 7 entries and the sections after it; each section
// gets its offset and its count of records (or the count given).
struct DatFile {
    std::string text = "abc";
    struct Section {
        std::string bytes;
        std::uint32_t count = 0;
    };
    Section sections[7];

    void add(int entry, const std::string& record) {
        sections[entry].bytes += record;
        ++sections[entry].count;
    }

    std::string build() const {
        std::string s = text + '\x1A';
        std::uint32_t offset = static_cast<std::uint32_t>(s.size() + 7 * 8);
        std::string dir, body;
        for (const Section& sec : sections) {
            dir += Le32Bytes(sec.bytes.empty() ? 0 : offset) + Le32Bytes(sec.count);
            offset += static_cast<std::uint32_t>(sec.bytes.size());
            body += sec.bytes;
        }
        return s + dir + body;
    }
};

inline void Write(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace dat_test
