// The airway network as the autorouter reads it: the airways through a waypoint (RTI records
// of the main and the user index) and the records of an airway (main or user file). A search
// asks for the same points and airways again and again; what was read is kept while the files
// stand unchanged on disk, also from one run to the next. The files are looked at when a run
// starts, and when a search starts or returns from a yield once this process changed a file or a
// quarter of a second passed since the last look; never per point. A look stats the folder and
// the files found at the last look; the files missing then only when the folder changed.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "routebuilder/tracks/mtt_items.h"
#include "shared/navdb/record_file.h"
#include "shared/uwx/uwx_file.h"

namespace routebuilder {

class Program;

namespace tracks {

struct Airway;

struct AirwayRef {
    std::string descriptor; // RTI columns 11-35
    char level = ' ';       // RTI column 36
    // The airway's records as the network holds them, found at the first step through the
    // point, and the position of the point's ident on it: the next step through the point asks
    // the same again. Kept while the network keeps its records.
    mutable const Airway* airway = nullptr;
    mutable std::string ident;
    mutable int position = -2; // -2: not looked for; -1: not on it
};

// The legs from the network's points to the two ends a step measures against: the goal and the
// route's first point. Kept per position, so that a point on several airways is measured once
// and a new goal costs the legs of the points the search then touches, nothing more.
class EndLegs {
public:
    static constexpr int kGoal = 0, kFirst = 1;
    // The number of a position, the same for every record that stands on it.
    std::uint32_t point(const LegEnd& at);
    // The leg from a point to `end` (the goal, kGoal, or the first point, kFirst), worked out at
    // its first use for the end asked last.
    const LegFigures& to_end(std::uint32_t point, const LegEnd& end, int which);
    void clear();

private:
    struct Key {
        std::uint64_t lat, lon;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<std::uint64_t>{}(k.lat * 0x9E3779B97F4A7C15ull ^ k.lon);
        }
    };
    struct End {
        LegEnd end;
        bool set = false;
        std::uint32_t stamp = 0; // of the end asked last; a point's figures stand for it
        std::vector<LegFigures> figures;
        std::vector<std::uint32_t> stamps;
    };
    std::vector<LegEnd> at_;
    std::unordered_map<Key, std::uint32_t, KeyHash> ids_;
    std::array<End, 2> ends_;
};

// The records of an airway and the position of each, read once with them.
struct Airway {
    std::vector<std::string> records;
    std::vector<LegEnd> ends;
    std::vector<std::uint32_t> points;       // EndLegs' number of each record's position
    std::vector<std::pair<int, int>> limits; // level_limits of each record
    // Record i's leg to the record before (direction -1) or after (+1), worked out at its
    // first use: a search meets the same points again and again.
    const LegFigures& to_neighbour(std::size_t i, int direction) const;

private:
    struct Legs {
        std::vector<LegFigures> figures;
        std::vector<bool> known;
        void reset(std::size_t n) {
            figures.assign(n, LegFigures{});
            known.assign(n, false);
        }
    };
    mutable std::array<Legs, 2> to_neighbour_; // before, after
};

class MttNetwork {
public:
    explicit MttNetwork(Program& p) : p_(p) {}

    // The airways through a waypoint key, main index first, then the user index (searched
    // when uawpt.ind and RTI.dat exist); the last search key in `key`.
    const std::vector<AirwayRef>& airways_through(const std::string& waypoint_key);
    // The records of an airway, decoded as awy.dat is encoded, from its first record (one
    // earlier when that record ends a direct segment, never before record 1), while they carry
    // its key; empty when neither index knows it.
    const std::vector<std::string>& airway_records(const std::string& descriptor) {
        return airway(descriptor).records;
    }
    using Airway = tracks::Airway;
    const Airway& airway(const std::string& descriptor);
    // The same for an airway through a point, kept with it.
    const Airway& airway(const AirwayRef& ref) {
        if (!ref.airway) ref.airway = &airway(ref.descriptor);
        return *ref.airway;
    }
    // The legs of the network's points to the goal and to the first point.
    EndLegs& end_legs() { return legs_; }
    // Whether awy.dat is stored encoded (-1) or plain (0).
    std::int16_t encoded();

    // The start of a run: the files' names are found again when their folder changed since the
    // last run (a name that was missing may now be there, spelt otherwise), then refresh.
    bool new_run();
    // Looks at the files on disk: what was kept is dropped when one of them changed since it
    // was read. For the start of a search and the return of a yield, when the user may have
    // changed them meanwhile; the first question of a network looks by itself. True when the
    // files were not looked at before or one of them changed.
    bool refresh();
    // refresh when this process changed a file since the last look (the door's change count) or
    // kLookInterval has passed since it: a search of many quick steps looks at its files a few
    // times a second, and a change made outside it while it runs is seen within the interval.
    bool refresh_if_due();
    static constexpr std::chrono::milliseconds kLookInterval{250};

private:
    using Stamp = std::optional<shared::uwx::FileStamp>;
    // Finds the network files' names in their folder unless its stamp, `folder` now, is as it
    // was when they were found.
    void locate(const Stamp& folder);
    // refresh with the folder's stamp taken now.
    bool look(const Stamp& folder);
    // The file as found by the last look (one of the network files).
    const std::filesystem::path& path_of(std::string_view name);
    // The records of a network file, read once while the files stand unchanged.
    const shared::navdb::RecordFile& file_of(std::string_view name, int length, bool encoded);

    Program& p_;
    bool checked_ = false;
    // The network files as they were found on disk, in the order of kNetworkFiles: resolved again
    // only when their folder changed, so a look is a stat of each and no listing of the folder.
    std::vector<std::filesystem::path> paths_;
    std::vector<bool> in_folder_; // the file's path is in the folder of the first
    std::vector<Stamp> stamps_;
    Stamp folder_;                // of the folder when its names were found
    bool folder_settled_ = false; // folder_ had settled when it was taken
    Stamp looked_folder_;         // of the folder at the last look
    bool looked_settled_ = false; // looked_folder_ had settled when it was taken
    std::uint64_t changes_ = 0;   // the door's change count at the last look
    std::chrono::steady_clock::time_point looked_;
    bool user_points_ = false;  // the user pass through a point: uawpt.ind and RTI.dat exist
    bool user_airways_ = false; // the user airway file may be asked: awy.ind and awy.dat exist
    std::optional<std::int16_t> encoded_;
    // Hashed: a step asks for each of its airways by its 25-character descriptor.
    std::unordered_map<std::string, std::vector<AirwayRef>> points_;
    std::unordered_map<std::string, Airway> airways_;
    EndLegs legs_;
    std::map<std::filesystem::path, shared::navdb::RecordFile> files_;
};

} // namespace tracks
} // namespace routebuilder
