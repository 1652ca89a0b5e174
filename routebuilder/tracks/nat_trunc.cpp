/*
 * Builds the names, records and text of truncated NAT track files. Track points are first brought
 * to five-character idents; a point between whole degrees of latitude gets a record of its own,
 * made from its whole-degree neighbours. Track_Point reshapes a navigation record into a track's
 * route record, and Nat_Trunc_Text joins header, levels, points and NAR list into the file's text.
 * The file name carries the idents of both ends, which Nat_First_Ident and Piece_Ident cut out
 * again by position, so naming and cutting must change together. An empty result or nullopt tells
 * the caller that nothing could be made.
 */
#include "routebuilder/tracks/nat_trunc.h"

#include "platform/fs/paths.h"
#include "routebuilder/core/route_names.h"
#include "shared/enc/is_enc.h"
#include "shared/enc/line_transforms.h"
#include "shared/geo/track_position.h"
#include "shared/navdb/field.h"
#include "shared/navdb/position.h"
#include "shared/navdb/records.h"
#include "shared/navdb/route_record.h"
#include "shared/text/trim.h"

#include <cstdio>

namespace routebuilder::tracks {

using shared::navdb::Field;
using shared::navdb::RouteRecord;

// The result has at least one element, and blanks side by side give empty words: "A  B" becomes
// "A", "" and "B".
std::vector<std::string> Split_Words(std::string_view text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t blank = text.find(' '); blank != std::string_view::npos;
         blank = text.find(' ', from)) {
        out.emplace_back(text.substr(from, blank - from));
        from = blank + 1;
    }
    out.emplace_back(shared::Trim(text.substr(from)));
    return out;
}

namespace {

// The whole-degree ident of the track messages: "5520N" for 55N 020W, "55N20" for 55N 120W; the
// letter names the quarter of the globe (N north-west, E north-east, S south-east, W south-west).
std::string Degree_Ident(int lat, int lon, char letter) {
    char buf[32];
    // The place of the letter tells whether 100 was taken off the longitude, so five characters
    // are enough: 20 gives "5520N" and 120 gives "55N20".
    if (lon < 100)
        std::snprintf(buf, sizeof buf, "%02d%02d%c", lat % 100, lon, letter);
    else
        std::snprintf(buf, sizeof buf, "%02d%c%02d", lat % 100, letter, lon - 100);
    return buf;
}

bool Ident_Digit(char c) {
    return c >= '0' && c <= '9';
}

// ddddL or ddLdd, L one of the quarter letters.
bool Degree_Ident_Shape(std::string_view t) {
    const auto letter = [](char c) { return c == 'N' || c == 'E' || c == 'S' || c == 'W'; };
    // The length is tested first, so the indexing that follows stays inside the text.
    if (t.size() != 5 || !Ident_Digit(t[0]) || !Ident_Digit(t[1]) || !Ident_Digit(t[3]))
        return false;
    return (Ident_Digit(t[2]) && letter(t[4])) || (letter(t[2]) && Ident_Digit(t[4]));
}

char Quarter_Letter(const shared::TrackPosition& p) {
    if (p.south) return p.east ? 'S' : 'W';
    return p.east ? 'E' : 'N';
}

} // namespace

std::optional<HalfDegreePoint> Half_Degree_Point(std::string_view point) {
    const auto at = shared::Read_Track_Position(point);
    // Only the north-western quarter has half-degree idents; the longitude is whole degrees.
    if (!at || at->lat_min == 0 || at->lon_min != 0 || at->south || at->east || at->lat_deg >= 89)
        return std::nullopt;
    HalfDegreePoint p;
    p.lat = at->lat();
    p.lon = at->lon();
    p.minutes = at->lat_min;
    // 55 degrees 30 minutes north, 20 west gives "5520H", with "5520N" to the south and "5620N" to
    // the north. The letter H keeps the ident apart from those of whole degrees.
    p.ident = Degree_Ident(at->lat_deg, at->lon_deg, 'H');
    p.south_ident = Degree_Ident(at->lat_deg, at->lon_deg, 'N');
    p.north_ident = Degree_Ident(at->lat_deg + 1, at->lon_deg, 'N');
    return p;
}

std::string Track_Ident(std::string_view point) {
    // Reading the point as a position comes first; a position that is neither whole-degree nor
    // half-degree yields an empty ident and is not cut down as a word.
    if (const auto at = shared::Read_Track_Position(point)) {
        if (at->whole_degrees()) return Degree_Ident(at->lat_deg, at->lon_deg, Quarter_Letter(*at));
        if (const auto half = Half_Degree_Point(point)) return half->ident;
        return {};
    }
    std::string ident;
    // A slash form that was not read as a position is taken as north-west: "55/20" becomes
    // "5520N".
    if (const auto slash = point.find('/'); slash != std::string_view::npos)
        ident = std::string(point.substr(0, slash)) + std::string(point.substr(slash + 1)) + "N";
    else
        ident = std::string(point);
    // A longer word cut to the shape of a whole-degree ident (5230N of 5230N02030W) would name
    // a point elsewhere.
    if (ident.size() > 5 && Degree_Ident_Shape(std::string_view(ident).substr(0, 5))) return {};
    // Idents are five columns wide, so a shorter word is filled with blanks and a longer one loses
    // its tail.
    ident.resize(5, ' ');
    return ident;
}

std::string Half_Degree_Record(const HalfDegreePoint& p, std::string_view south,
                               std::string_view north) {
    if (south.empty() && north.empty()) return {};
    // The southern neighbour is the base when there is one. The fields not overwritten below come
    // from the base record alone.
    std::string r = shared::navdb::get(south.empty() ? north : south, Field{1, 160});
    const auto var = [](std::string_view rec) {
        return shared::navdb::read_position(
                   shared::navdb::get(rec, shared::navdb::WaypointLine::Position))
            .var;
    };
    double v = var(r);
    // Interpolates by the minutes north of the southern point: -10 in the south, -12 in the north
    // and 30 minutes give -11. With one neighbour its value is taken unchanged.
    if (!south.empty() && !north.empty()) v += (var(north) - v) * p.minutes / 60.0;
    shared::navdb::put(r, shared::navdb::WaypointLine::Position,
                       shared::navdb::format_position(shared::navdb::to_units(p.lat, p.lon, v)));
    // The key names this point, not the neighbour it was made from.
    shared::navdb::put(r, shared::navdb::WaypointLine::KeyIdent, p.ident);
    return r;
}

std::string Track_Point(std::string_view nav_record, std::string_view track_id,
                        std::string_view ident) {
    std::string r = shared::navdb::get(nav_record, Field{1, 160});
    // Blanking has to come first, as it would wipe the track id written to columns 1 to 5.
    shared::navdb::put(r, Field{1, 49}, std::string(49, ' '));
    shared::navdb::put(r, Field{1, 5}, track_id);
    shared::navdb::put(r, RouteRecord::Ident, ident);
    shared::navdb::put(r, RouteRecord::Role, "T");
    return r;
}

bool Safe_Name(std::string_view name) {
    // ';' parts the patterns of a folder listing, so it could widen a clean-up too.
    return platform::fs::is_plain_name(name) && name.find_first_of("*?;") == std::string_view::npos;
}

std::optional<std::string> Nat_Trunc_Name(std::string_view first, std::string_view last,
                                          std::string_view track_file) {
    std::string name = "N!" + trunc_point_name(first) + "_" + trunc_point_name(last) + ".";
    // Position 6 of a track file name is the direction letter, so "NAT_A.E123" gives the extension
    // "ENAT_A". The TMI is left out; a name too short for a direction gets a blank there.
    name += track_file.size() > 6 ? track_file[6] : ' ';
    name += track_file.substr(0, 5);
    if (!Safe_Name(name)) return std::nullopt;
    return name;
}

std::string Nat_Trunc_Header(std::string_view track_file, std::string_view mon_day,
                             std::string_view from, std::string_view to, std::string_view date_to) {
    // The fields are given as first column and width. The first takes seven characters, "NAT_A.E"
    // without the TMI; from and to stand side by side in columns 19 to 28, and date_to ends at
    // column 38.
    std::string h(40, ' ');
    shared::navdb::put(h, Field{1, 7}, track_file.substr(0, 7));
    shared::navdb::put(h, Field{9, 6}, mon_day);
    shared::navdb::put(h, Field{19, 5}, from);
    shared::navdb::put(h, Field{24, 5}, to);
    shared::navdb::put(h, Field{29, 10}, date_to);
    return h;
}

std::string Nat_Trunc_Text(const NatTrunc& f, bool encoded) {
    std::vector<std::string> lines{f.header};
    append_section(lines, f.levels);
    append_section(lines, f.points);
    append_section(lines, f.nar);
    std::string out;
    for (const std::string& l : lines) {
        // Each line is transformed by itself and the line end added afterwards, so the CR LF pairs
        // stay plain in an encoded file too.
        out += shared::ENCOUT(l, 0, encoded ? shared::kEncoded : shared::kPlain);
        out += "\r\n";
    }
    return out;
}

std::string Piece_Ident(std::string_view name) {
    const auto underscore = name.find('_');
    if (underscore == std::string_view::npos) return {};
    // Skips the underscore and the two characters after it: "N!12ABC_34DEF.E" gives "DEF". The dot
    // is looked for from there on, and a name without one gives an empty ident.
    const std::size_t from = underscore + 3;
    const auto dot = name.find('.', from);
    if (from > name.size() || dot == std::string_view::npos) return {};
    return std::string(name.substr(from, dot - from));
}

std::string Nat_First_Ident(std::string_view name) {
    const auto underscore = name.find('_');
    // The ident starts behind "N!" and two more characters, so "N!12ABC_34DEF.E" gives "ABC". An
    // underscore before position 4 is refused, because the length underscore - 4 would wrap around
    // to a huge number.
    if (name.size() < 4 || underscore == std::string_view::npos || underscore < 4) return {};
    return std::string(name.substr(4, underscore - 4));
}

} // namespace routebuilder::tracks
