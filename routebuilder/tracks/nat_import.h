// The North Atlantic track message import: the saved message page read as plain text, its
// lines cleaned, the TMI of each direction found, and each track filled into the edit fields
// and handed to the writer.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "routebuilder/tracks/nat_track_file.h"

namespace routebuilder::tracks {

// What one import leaves beside the edit fields.
struct ImportState {
    std::string msg_kind; // "NAT", "PAC" or empty
    std::string tmi_east, tmi_west;
    std::vector<std::string> lines;            // the cleaned lines of a NAT message
    std::optional<shared::CivilDate> set_date; // of the last validity header read
};

// Called for each track at its NAR line with the track letter, the direction letter (" ",
// "E" or "W") and the track's TMI; it may change the fields (the writer fills in "NIL").
using TrackSink = std::function<void(TrackFields&, const std::string& id,
                                     const std::string& direction, const std::string& tmi)>;

// Imports `text` into `fields` track by track. `year` is the year of the import's UTC; a
// validity header dates the set in that year. Pacific or unknown messages import nothing.
ImportState Nat_Import(std::string text, std::int64_t year, TrackFields& fields,
                       const TrackSink& sink);

// The first pass alone: the message kind, the cleaned lines and the TMIs.
ImportState Nat_Lines(std::string text);

} // namespace routebuilder::tracks
