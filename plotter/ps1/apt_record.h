// The PS1 airport files (747*.APT): 50-byte records, one runway each. An airport is a group of
// consecutive records: the first carries the ident and the airport's position and elevation, the
// further runways follow with "_" in byte 14.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

#include "platform/fs/files.h"
#include "platform/fs/input_file.h"
#include "plotter/geo/position.h"

namespace plotter::ps1 {

inline constexpr std::size_t AptRecordBytes = 50;

struct AptRecord {
    Position pos;         // bytes 0-6: runway centre (invalid when out of range)
    std::string ident;    // 14-17, cut at a zero byte, upper case
    bool further = false; // byte 14 is "_": a further runway of the airport before it
    std::uint8_t flags_23 = 0, flags_25 = 0;
    int true_heading = 0; // 26-27
    int elevation = 0;    // 28-29, feet, below sea level negative
    int length = 0;       // 30-31, feet

    // 2 left, 1 right, 3 centre, 0 none.
    int SideCode() const { return 2 * (flags_23 >> 7) + (flags_25 >> 7); }
    bool RoundedDown() const { return (flags_23 & 0x40) != 0; }
    bool RoundedUp() const { return (flags_25 & 0x40) != 0; }
};

AptRecord AptRecordFromBytes(const unsigned char* bytes);

// The region files of the runway search, in order; each is appended to the PS13Dir value.
inline constexpr const char* RunwayRegionFiles[] = {"\\747NAM.APT", "\\747EUR.APT", "\\747SAM.APT",
                                                    "\\747AFR.APT", "\\747ASI.APT", "\\747SPA.APT",
                                                    "\\747NPO.APT", "\\747SPO.APT"};

// Reads on until a record whose ident equals `ident` and sets the stream back to its start.
// False at the end of the file or on a short record.
bool SeekAptAirport(std::istream& in, std::string_view ident);

// Opens the region files under the folder one after another; true with the stream at the
// airport's first record as soon as one holds it, false (stream closed) when none does.
bool OpenAptForAirport(const std::string& folder, const platform::fs::Path& working,
                       std::string_view ident, platform::fs::InputFile& in);

} // namespace plotter::ps1
