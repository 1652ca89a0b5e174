// ORTELIA.DAT, the plotter's own store of chart data: a free text part ended by the byte 0x1A
// within the first 1002 bytes, a directory of 8-byte entries (offset and record count, both
// little-endian) right after it, and the sections of fixes, facility boundaries, published
// routes and terrain. Read one section at a time, from a cache of the file's first 300,000
// bytes taken on first use (or, when the file could not be read whole then, from disk each
// time).
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/input_file.h"

namespace ui {
class Host;
}

namespace plotter {

// The directory byte positions of the sections the plotter reads.
inline constexpr std::uint32_t DatFixSection = 0;
inline constexpr std::uint32_t DatBoundarySection = 32;
inline constexpr std::uint32_t DatRouteSection = 40;
inline constexpr std::uint32_t DatTerrainSection = 48;

inline constexpr std::size_t DatCacheCapacity = 300000;
inline constexpr int DatMaxPoints = 50;

// Record buffers: a fix (16 bytes), a terrain point (11), a boundary (the count and up to 50
// points of 10 bytes), a route (9-byte header and up to 50 points of 26 bytes).
using DatFixRecord = std::array<std::uint8_t, 16>;
using DatTerrainRecord = std::array<std::uint8_t, 11>;
using DatBoundaryRecord = std::array<std::uint8_t, 1 + DatMaxPoints * 10>;
using DatRouteRecord = std::array<std::uint8_t, 9 + DatMaxPoints * 26>;

enum class DatCacheState { Untried, Uncached, Cached };

class DatReader {
public:
    // Where message boxes go (none: not shown) and how the working folder is read.
    ui::Host* host = nullptr;
    std::function<std::optional<std::string>()> working_folder;

    DatReader();

    // DataFilePath = the working folder, a backslash unless it ends in one, and `name`. When
    // the folder cannot be read, says so and takes the bare name; a path over 260 characters is
    // refused with a message and leaves the path empty.
    void SetDataFilePath(std::string_view name);
    const std::string& DataFilePath() const { return path_; }

    // Makes the section of that directory position the open one; a missing file or section, or
    // a directory entry past the data, leaves it empty.
    void OpenDatSection(std::uint32_t directory_position);

    // The next record of the open section into the buffer; false when none is left. A record
    // that reaches past the data ends the section. A boundary or route of more than 50 points
    // gives its first 50 (its count byte then says 50) and the rest of the record is stepped
    // over.
    bool ReadDatFix16(DatFixRecord& record) {
        // The fix lookup reads the whole section for every name: the cached case stays inline.
        if (state_ == DatCacheState::Cached && records_left_ != 0 &&
            read_position_ <= cache_.size() && cache_.size() - read_position_ >= record.size()) {
            std::memcpy(record.data(), cache_.data() + read_position_, record.size());
            read_position_ += record.size();
            --records_left_;
            return true;
        }
        return ReadFixed(record.data(), record.size());
    }
    bool ReadDatRecord11(DatTerrainRecord& record);
    bool ReadDatPolyline(DatBoundaryRecord& record);
    bool ReadDatRoute(DatRouteRecord& record);

    DatCacheState cache_state() const { return state_; }
    std::size_t cache_size() const { return cache_.size(); }
    std::uint32_t records_left() const { return records_left_; }

private:
    bool ReadFixed(std::uint8_t* out, std::size_t size);
    bool ReadCounted(std::uint8_t* out, std::size_t header, std::size_t point_size);
    bool Take(std::uint8_t* out, std::size_t size);
    bool Skip(std::size_t size);
    void EndSection();
    bool OpenStream();

    std::string path_;
    DatCacheState state_ = DatCacheState::Untried;
    std::vector<std::uint8_t> cache_;
    std::size_t read_position_ = 0;
    std::uint32_t records_left_ = 0;
    platform::fs::InputFile stream_;
};

// A coordinate stored as the five most significant bytes of a little-endian double; bytes that
// are not a number (infinities, NaN) give InvalidCoordinate.
double PackedCoordinate(const std::uint8_t* five);

// The fields of a fix record: the name up to its first NUL (5 characters at most), the kind,
// latitude and longitude.
inline std::string_view DatFixName(const DatFixRecord& record) {
    const char* name = reinterpret_cast<const char*>(record.data());
    std::size_t n = 0;
    while (n < 5 && name[n] != '\0') ++n;
    return std::string_view(name, n);
}
int DatFixKind(const DatFixRecord& record);
double DatFixLatitude(const DatFixRecord& record);
double DatFixLongitude(const DatFixRecord& record);

// Point i of a route record: bearings in signed tenths of a degree (negative: true), the
// distance in units of 0.05 NM.
struct DatRoutePoint {
    double lat = 0;
    double lon = 0;
    std::int16_t bearing = 0;
    double label_lat = 0;
    double label_lon = 0;
    std::uint16_t distance = 0;
    std::int16_t reverse_bearing = 0;

    // The bearing in degrees and whether it is a true bearing.
    double bearing_degrees() const { return (bearing < 0 ? -bearing : bearing) / 10.0; }
    bool bearing_is_true() const { return bearing < 0; }
    double distance_nm() const { return distance * 0.05; }
};
// Point i (0 to 49) of a route record; any other i gives an empty point.
DatRoutePoint DatRoutePointAt(const DatRouteRecord& record, int i);

} // namespace plotter
