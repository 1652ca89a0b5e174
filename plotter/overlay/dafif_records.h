// The record layouts of the four DAFIF extracts the plotter reads: sizes and field offsets, and
// the writers with which the demo data and the tests make them. Bytes of a record that are not
// listed are not read; the writers fill them with blanks.
#pragma once

#include "plotter/data/dat_bytes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace plotter::dafif {

inline constexpr std::size_t RouteSize = 32;  // DAFR.BIN
inline constexpr std::size_t RouteLevel = 11; // B, H, L or another letter
inline constexpr std::size_t RouteLat1 = 12;
inline constexpr std::size_t RouteLon1 = 17;
inline constexpr std::size_t RouteLat2 = 22;
inline constexpr std::size_t RouteLon2 = 27;

inline constexpr std::size_t WaypointSize = 29; // DAFW.BIN
inline constexpr std::size_t WaypointId = 0;    // 5 characters, blank padded
inline constexpr std::size_t WaypointLat = 5;
inline constexpr std::size_t WaypointLon = 10;
inline constexpr std::size_t WaypointType = 18; // B, H, L, R or T

inline constexpr std::size_t AirportSize = 58; // DAFA.BIN
inline constexpr std::size_t AirportId = 0;    // 4 characters
inline constexpr std::size_t AirportLat = 8;
inline constexpr std::size_t AirportLon = 13;
inline constexpr std::size_t AirportClass = 18; // unsigned 16 bits, little-endian

inline constexpr std::size_t NavaidSize = 68; // DAFN.BIN
inline constexpr std::size_t NavaidId = 0;    // 4 characters
inline constexpr std::size_t NavaidLat = 4;
inline constexpr std::size_t NavaidLon = 9;
inline constexpr std::size_t NavaidClass = 66; // 2 characters

// A coordinate (signed ddmm.mm) as the five most significant bytes of a little-endian double.
inline void PutCoordinate(std::string& record, std::size_t at, double ddmm) {
    record.replace(at, 5, PackedCoordinateBytes(ddmm));
}

inline void PutText(std::string& record, std::size_t at, std::string_view text, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) record[at + i] = i < text.size() ? text[i] : ' ';
}

inline std::string RouteRecordOf(char level, double lat1, double lon1, double lat2, double lon2) {
    std::string r(RouteSize, ' ');
    r[RouteLevel] = level;
    PutCoordinate(r, RouteLat1, lat1);
    PutCoordinate(r, RouteLon1, lon1);
    PutCoordinate(r, RouteLat2, lat2);
    PutCoordinate(r, RouteLon2, lon2);
    return r;
}

inline std::string WaypointRecordOf(std::string_view id, char type, double lat, double lon) {
    std::string r(WaypointSize, ' ');
    PutText(r, WaypointId, id, 5);
    PutCoordinate(r, WaypointLat, lat);
    PutCoordinate(r, WaypointLon, lon);
    r[WaypointType] = type;
    return r;
}

inline std::string AirportRecordOf(std::string_view id, int cls, double lat, double lon) {
    std::string r(AirportSize, ' ');
    PutText(r, AirportId, id, 4);
    PutCoordinate(r, AirportLat, lat);
    PutCoordinate(r, AirportLon, lon);
    r[AirportClass] = static_cast<char>(cls & 0xFF);
    r[AirportClass + 1] = static_cast<char>((cls >> 8) & 0xFF);
    return r;
}

inline std::string NavaidRecordOf(std::string_view id, std::string_view cls, double lat,
                                  double lon) {
    std::string r(NavaidSize, ' ');
    PutText(r, NavaidId, id, 4);
    PutCoordinate(r, NavaidLat, lat);
    PutCoordinate(r, NavaidLon, lon);
    PutText(r, NavaidClass, cls, 2);
    return r;
}

} // namespace plotter::dafif
