/*
 * Finds the data file, opens one section of it at a time and hands out its records as raw bytes,
 * which the free functions at the end turn into coordinates and route points. OpenDatSection sets
 * the record count and the reading place; record reads then draw from the cache or from the open
 * stream, as the state says. The first opening settles that state for the reader's life, so once
 * the data is cached a new path no longer changes what is read.
 */
#include "plotter/data/dat_file.h"

#include "platform/ui/host.h"
#include "plotter/data/plotter_paths.h"
#include "plotter/geo/position.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace plotter {

namespace {

constexpr std::uint8_t EndOfText = 0x1A;
// The end-of-text mark is looked for at positions 0 to 1001.
constexpr std::size_t MarkLimit = 1002;
constexpr std::size_t MaxPath = 260;

// The casts come before the shifts because a byte promoted to int and shifted by 24 could reach
// the sign bit. Bytes 10 27 00 00 (hex) give 10000.
std::uint32_t Le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t Le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

} // namespace

DatReader::DatReader() : working_folder(CurrentWorkingFolder) {}

void DatReader::SetDataFilePath(std::string_view name) {
    const std::optional<std::string> folder = working_folder ? working_folder() : std::nullopt;
    if (!folder) {
        if (host)
            host->MsgBox("UNABLE TO GET CURRENT WORKING DIRECTORY", ui::vbOKOnly,
                         "WINDOWS/DOS ERROR:");
        // Nothing sound to put in front of the name: it is taken as it is.
        path_ = std::string(name);
        return;
    }
    // The 1 is the backslash, counted even when the folder already ends in one: a 250-character
    // folder takes a 9-character name (260) and refuses one of 10.
    if (folder->size() + name.size() + 1 > MaxPath) {
        if (host) host->MsgBox("PATH + DAT FILE NAME TOO LONG", ui::vbOKOnly, "ERROR:");
        path_.clear();
        return;
    }
    path_ = *folder;
    if (path_.empty() || path_.back() != '\\') path_ += '\\';
    path_ += name;
}

bool DatReader::OpenStream() {
    stream_.close();
    if (path_.empty()) return false;
    // The path holds the working folder in front, unless that could not be read: then the bare
    // name is all there is, and the process's folder is the only one left to try.
    return stream_.open(PlotterFilePath(path_, platform::fs::Path(".")));
}

// Later reads fail until OpenDatSection is called again. A cached reader closed its stream once
// the cache was filled.
void DatReader::EndSection() {
    records_left_ = 0;
    if (state_ != DatCacheState::Cached) stream_.close();
}

// The count is cleared first and set last, so every early return leaves an empty section.
void DatReader::OpenDatSection(std::uint32_t p) {
    records_left_ = 0;
    if (state_ == DatCacheState::Untried) {
        // Set before the attempt, so that a failed one is not repeated: later sections then go to
        // the disk.
        state_ = DatCacheState::Uncached;
        if (OpenStream()) {
            stream_.seekg(0, std::ios::end);
            const std::streamoff end = stream_.tellg();
            stream_.seekg(0, std::ios::beg);
            if (end >= 0) {
                const std::size_t want =
                    std::min<std::size_t>(static_cast<std::size_t>(end), DatCacheCapacity);
                cache_.resize(want);
                stream_.read(reinterpret_cast<char*>(cache_.data()),
                             static_cast<std::streamsize>(want));
                const auto got =
                    static_cast<std::size_t>(std::max<std::streamsize>(0, stream_.gcount()));
                cache_.resize(got);
                // An empty file counts as cached too (0 wanted, 0 got); no mark is found in it. A
                // short read is dropped below rather than used in part.
                if (got == want) state_ = DatCacheState::Cached;
            }
            stream_.close();
        }
        if (state_ != DatCacheState::Cached) cache_.clear();
    }
    if (state_ == DatCacheState::Cached) {
        const std::size_t look = std::min(cache_.size(), MarkLimit);
        const auto* mark = std::find(cache_.data(), cache_.data() + look, EndOfText);
        if (mark == cache_.data() + look) return;
        // The directory starts on the byte after the mark: with the mark at 100 and p = 32 the
        // entry is at 133, its offset in bytes 133 to 136 and its count in 137 to 140.
        const std::size_t entry = static_cast<std::size_t>(mark - cache_.data()) + 1 + p;
        // An entry that does not lie whole within the data gives an empty section.
        if (entry + 8 > cache_.size()) return;
        // The offset counts from the start of the file and is not checked here; the reads compare
        // it with the cache size before using it.
        read_position_ = Le32(&cache_[entry]);
        records_left_ = Le32(&cache_[entry + 4]);
        return;
    }
    if (!OpenStream()) return;
    bool found = false;
    for (std::size_t i = 0; i < MarkLimit; ++i) {
        const int c = stream_.get();
        if (c == std::char_traits<char>::eof()) break;
        if (c == EndOfText) {
            found = true;
            break;
        }
    }
    std::uint8_t e[8];
    // get() has already passed the mark, so stepping over p bytes lands on the same entry as in
    // the cached case.
    if (!found || !stream_.ignore(p) || !stream_.read(reinterpret_cast<char*>(e), 8)) {
        stream_.close();
        return;
    }
    stream_.seekg(Le32(e), std::ios::beg);
    if (!stream_) {
        stream_.close();
        return;
    }
    records_left_ = Le32(e + 4);
}

bool DatReader::Take(std::uint8_t* out, std::size_t size) {
    if (state_ == DatCacheState::Cached) {
        // The first test must precede the subtraction: a position past the end would make the
        // unsigned difference wrap to a huge number.
        if (read_position_ > cache_.size() || cache_.size() - read_position_ < size) return false;
        // At size 0 the position may equal the cache size, where indexing would be out of bounds.
        if (size) std::memcpy(out, &cache_[read_position_], size);
        read_position_ += size;
        return true;
    }
    if (size == 0) return stream_.good();
    stream_.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(size));
    return stream_.good();
}

bool DatReader::Skip(std::size_t size) {
    if (state_ == DatCacheState::Cached) {
        if (read_position_ > cache_.size() || cache_.size() - read_position_ < size) return false;
        read_position_ += size;
        return true;
    }
    stream_.ignore(static_cast<std::streamsize>(size));
    return stream_.good() && static_cast<std::size_t>(stream_.gcount()) == size;
}

bool DatReader::ReadFixed(std::uint8_t* out, std::size_t size) {
    if (records_left_ == 0) {
        EndSection();
        return false;
    }
    if (!Take(out, size)) {
        EndSection();
        return false;
    }
    --records_left_;
    return true;
}

bool DatReader::ReadCounted(std::uint8_t* out, std::size_t header, std::size_t point_size) {
    if (records_left_ == 0 || !Take(out, header)) {
        EndSection();
        return false;
    }
    const std::size_t n = out[0];
    // A route with a count of 60 copies 50 * 26 = 1300 bytes and steps over 260, so the next read
    // starts on the next record. With fewer than 50 points, the rest of the buffer keeps its
    // earlier bytes.
    const std::size_t kept = std::min<std::size_t>(n, DatMaxPoints);
    if (!Take(out + header, kept * point_size) || !Skip((n - kept) * point_size)) {
        EndSection();
        return false;
    }
    // The caller's loops run to the count byte: it never names more points than the buffer holds.
    out[0] = static_cast<std::uint8_t>(kept);
    --records_left_;
    return true;
}

bool DatReader::ReadDatRecord11(DatTerrainRecord& record) {
    return ReadFixed(record.data(), record.size());
}

bool DatReader::ReadDatPolyline(DatBoundaryRecord& record) {
    return ReadCounted(record.data(), 1, 10);
}

bool DatReader::ReadDatRoute(DatRouteRecord& record) {
    return ReadCounted(record.data(), 9, 26);
}

double PackedCoordinate(const std::uint8_t* five) {
    std::uint8_t bytes[8] = {0, 0, 0, five[0], five[1], five[2], five[3], five[4]};
    std::uint64_t bits = 0;
    // Built by shifts from the last byte down, so the result does not depend on the machine's byte
    // order. The five bytes 00 00 00 59 40 (hex) give 100.0.
    for (int i = 7; i >= 0; --i) bits = bits << 8 | bytes[i];
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return std::isfinite(value) ? value : InvalidCoordinate;
}

int DatFixKind(const DatFixRecord& record) {
    return record[5];
}

double DatFixLatitude(const DatFixRecord& record) {
    return PackedCoordinate(&record[6]);
}

double DatFixLongitude(const DatFixRecord& record) {
    return PackedCoordinate(&record[11]);
}

// The index is checked against the buffer's 50 places, not the record's own count: callers have to
// stop at the count byte themselves.
DatRoutePoint DatRoutePointAt(const DatRouteRecord& record, int i) {
    if (i < 0 || i >= DatMaxPoints) return DatRoutePoint{};
    const std::uint8_t* p = &record[9 + 26 * static_cast<std::size_t>(i)];
    DatRoutePoint point;
    point.lat = PackedCoordinate(p);
    point.lon = PackedCoordinate(p + 5);
    // The cast restores the sign: 0xFC7C becomes -900, a true bearing of 90.0 degrees.
    point.bearing = static_cast<std::int16_t>(Le16(p + 10));
    point.label_lat = PackedCoordinate(p + 12);
    point.label_lon = PackedCoordinate(p + 17);
    point.distance = Le16(p + 22);
    point.reverse_bearing = static_cast<std::int16_t>(Le16(p + 24));
    return point;
}

} // namespace plotter
