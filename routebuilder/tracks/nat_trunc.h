// NAT trunc files: one organised track as a reusable route piece, its points resolved in the
// navigation database. Header, levels, track point records and NAR words, each as a counted
// section after the header; and the names and ident rules by which route sets join pieces.
#pragma once

#include "routebuilder/core/counted_section.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace routebuilder::tracks {

// The split rule of the track texts: cut at each single blank; what follows the last blank is
// trimmed. Two blanks give an empty entry, an empty text one empty entry.
std::vector<std::string> Split_Words(std::string_view text);

// The ident of a track point as looked up, five characters. A point written as a position in
// whole degrees takes the ident of the navigation data ("50/20" and "5000N02000W" are "5020N",
// "50/130" is "50N30"), a half-degree point its own (below); a position that no ident names
// (minutes of longitude, a half degree outside the north-west) gives an empty text, and so does
// a longer word whose first five characters would read as a whole-degree ident. Any other word
// is cut or padded to five characters.
std::string Track_Ident(std::string_view point);

// A point of a track written with its latitude in degrees and minutes (5530/20 or 5530N02000W:
// 55 degrees 30 minutes north, 20 west), which no nav record names: its position and the
// whole-degree points of its longitude just south and north of it ("5520N" and "5620N";
// "55N20" for 120 west), whose records it takes its region, area and variation from.
struct HalfDegreePoint {
    double lat = 0, lon = 0; // degrees, north and east positive
    int minutes = 0;         // of the latitude
    std::string ident;       // "5520H" ("55H20" from 100 west on)
    std::string south_ident, north_ident;
};
// None for any other text, for whole minutes 00 (that is a whole-degree point), and for minutes
// of longitude.
std::optional<HalfDegreePoint> Half_Degree_Point(std::string_view point);
// The nav record of such a point: the record of the whole-degree point south of it (or north,
// when only that one is known) with the point's own position and ident, its variation between
// the two. Empty when neither is known.
std::string Half_Degree_Record(const HalfDegreePoint& p, std::string_view south,
                               std::string_view north);

// The track point record of a nav record (as read, line end included): columns 1-49 blank,
// the track id at 1-5, the ident at 8-12, "T" at 95; 160 characters.
std::string Track_Point(std::string_view nav_record, std::string_view track_id,
                        std::string_view ident);

// "N!" + region and ident of the first point + "_" + region and ident of the last + "." +
// the set's direction letter (the 7th character of the track file's name) + the track id.
// None when that is no plain file name or holds a wild card.
std::optional<std::string> Nat_Trunc_Name(std::string_view first, std::string_view last,
                                          std::string_view track_file);

struct NatTrunc {
    std::string header; // 40 characters
    Rows levels, points, nar;
};

// The 40-character header: the track file's first seven characters, the date as shown
// ("MAY 03"), the validity and the date as "yyyy.mm.dd".
std::string Nat_Trunc_Header(std::string_view track_file, std::string_view mon_day,
                             std::string_view from, std::string_view to, std::string_view date_to);
// The file: each line through the file transform when `encoded`.
std::string Nat_Trunc_Text(const NatTrunc& f, bool encoded);

// Whether a name is a usable file name made from outside text: plain, without wild cards or the
// pattern separator ';'.
bool Safe_Name(std::string_view name);

// Route-set pieces. The ident of an outbound ("O@"), inbound ("I@") or NAT trunc name (its last
// point): between the two-letter region after the first "_" and the first "." after it.
std::string Piece_Ident(std::string_view name);
// The first ident of a NAT trunc name: from its fifth character up to the "_".
std::string Nat_First_Ident(std::string_view name);

} // namespace routebuilder::tracks
