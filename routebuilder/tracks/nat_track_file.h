// NAT track files: one plain text file per organised track, named "NAT_" + track letter + "." +
// direction letter + TMI (NAT_A.E123), in the "OTS" folder of the organised-track base folder.
// Six CR LF lines: a 55-column header (track name, date yyyymmdd, validity stamps
// yymmddHHMM), the waypoint text, the westbound and the eastbound levels, the European routes
// west and the NAR list.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/paths.h"
#include "shared/time/dates.h"

namespace routebuilder::tracks {

// The texts of the organised-track window's edit fields that a track file holds.
struct TrackFields {
    std::string id;      // track letter
    std::string wpt;     // waypoint text
    std::string wls;     // westbound levels
    std::string els;     // eastbound levels
    std::string rtsw;    // European routes west
    std::string nar;     // NAR list
    std::string date;    // the set's date; the writer reads characters 1-4, 6-7 and 9-10
    std::string date_to; // the date as yyyy.mm.dd
    std::string fr, to;  // validity times HH.MM
};

inline constexpr const char* kNil = "NIL";
inline constexpr std::size_t kHeaderWidth = 55;

enum class SaveResult { Written, Incomplete, Invalid, Undecided, NotWritten };

// The writer's message for a refused or failed track ("" when it was written); `file` names the
// track file that could not be written.
std::string Save_Message(SaveResult result, std::string_view file);

// The header line of the track `id` (trimmed) from the date and time fields.
std::string Track_Header(const TrackFields& f, std::string_view id);

// The file name of a track, or nothing when a part of it is no name: the letter must be one
// of A-Z, the direction E or W, the TMI empty or three digits.
std::optional<std::string> Track_File_Name(std::string_view id, std::string_view direction,
                                           std::string_view tmi);

// Checks the fields and writes the track file into the suite folder `folder` through a
// temporary file (the old file stays when the write fails). Empty level and route texts become
// "NIL" in `f` first, as the window shows them. `file` receives the suite path of the file
// written or attempted.
SaveResult O_Save(const platform::fs::Installation& inst, std::string_view folder, TrackFields& f,
                  std::string_view id, std::string_view direction, std::string_view tmi,
                  std::string* file = nullptr);

// What a track file shows in the edit fields. Lines the file does not hold stay unset.
struct TrackRead {
    std::string id;
    std::optional<shared::CivilDate> date; // unset when the header holds no date
    std::string fr, to;
    std::optional<std::string> wpt, wls, els, rtsw, nar;
    bool nat = false; // the name begins "NAT": the level, route and NAR lines are read
};

// Reads the lines of a track file named `name`. The header's year is the year of import; the
// date shown takes the year of day `shown_day` (the TMI or day of year the window shows) that
// Tmi_Date gives for a message read in that year (or, when none fits, for one read today).
// Without such a day the header's year stays, moved back one year only when it lies after
// `today`.
TrackRead Read_Track(const std::vector<std::string>& lines, std::string_view name, int shown_day,
                     const shared::CivilDate& today);

} // namespace routebuilder::tracks
