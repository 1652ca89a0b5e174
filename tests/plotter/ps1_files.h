// Builders of the PS1 data files for the plotter's tests: airport, waypoint and station records
// and procedure legs, written into a test's scratch folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "shared/ps1/ps1_records.h"

namespace ps1_test {

// Low byte first, negatives in two's complement: -277 is 0xFEEB and is written as EB FE.
inline void Le16(std::string& s, int v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}

// Degrees and tenths of minutes, each with the hemisphere's sign.
inline std::string Pos(int lat_deg, int lat_tenths, int lon_deg, int lon_tenths) {
    std::string s;
    // Latitude degrees fit one signed byte; longitude needs two, as 180 would overflow it. A
    // position is thus 7 bytes.
    s += static_cast<char>(static_cast<std::int8_t>(lat_deg));
    Le16(s, lat_tenths);
    Le16(s, lon_deg);
    Le16(s, lon_tenths);
    return s;
}

struct Apt {
    // With zero degrees of longitude, the west sign can only sit on the minutes: -277 is 27.7
    // minutes west.
    std::string pos = Pos(51, 280, 0, -277);
    std::string ident = "EGLL"; // "_" for a further runway
    unsigned char f23 = 0, f25 = 0;
    int true_heading = 270, elevation = 83, length = 10000;
    std::string bytes() const {
        // The zero runs keep the offsets: 7 + 7 + 4 + 5 puts f23 at byte 23 and f25 at 25, and the
        // closing 18 make the record 50 bytes.
        std::string r = pos + std::string(7, '\0');
        std::string id = ident;
        id.resize(4, '\0');
        r += id + std::string(5, '\0');
        r += static_cast<char>(f23);
        r += '\0';
        r += static_cast<char>(f25);
        Le16(r, true_heading);
        Le16(r, elevation);
        Le16(r, length);
        return r + std::string(18, '\0');
    }
};

inline std::string Wpt(const std::string& pos, std::string name) {
    // Cuts or zero-pads to 5, so that each record is 12 bytes and the next one starts in place.
    name.resize(5, '\0');
    return pos + name;
}
inline std::string Sta(std::string ident, const std::string& pos) {
    // Short idents are padded with underscores here, not zeros.
    ident.resize(3, '_');
    return ident + std::string(4, '\0') + pos;
}

inline shared::ps1::LegRecord Leg(int type, const std::string& ident, int heading = 0,
                                  int altitude = 0, int speed = 250) {
    shared::ps1::LegRecord r;
    r.lat_degrees = 51;
    r.lat_tenths = 280;
    r.lon_degrees = 0;
    r.lon_tenths = -277;
    r.ident = shared::ps1::field_of<7>(ident);
    r.altitude = static_cast<std::int16_t>(altitude);
    r.speed = static_cast<std::int16_t>(speed);
    r.constraint = 'x';
    r.leg_type = static_cast<std::uint8_t>(type);
    r.heading = static_cast<std::int16_t>(heading);
    return r;
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so a test can read the file at
    // once. An existing file is replaced, and binary mode keeps 0x0A bytes unchanged.
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace ps1_test
