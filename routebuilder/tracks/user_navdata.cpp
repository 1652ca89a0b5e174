/*
 * Turns the edit boxes for user waypoints, airports and airway segments into fixed-width records,
 * and keeps the user files and their indexes in step. Box texts are first normalised, then packed
 * into a position block and set into a template record. Waypoints are rewritten as a whole list
 * and indexed by WPT_Index. Segments are built point by point, named by Seg_Desc and added or
 * removed in the airway file, after which SEG_Index must run to rebuild what is derived from it.
 * Each user data file is encoded or plain just as the matching cycle file is, so readers and
 * writers both ask Encoded first.
 */
#include "routebuilder/tracks/user_navdata.h"

#include "platform/text/compare.h"
#include "platform/text/lines.h"
#include "shared/enc/is_enc.h"
#include "shared/enc/line_transforms.h"
#include "shared/navdb/files.h"
#include "shared/navdb/index_build.h"
#include "shared/navdb/keys.h"
#include "shared/navdb/lookup.h"
#include "shared/navdb/position.h"
#include "shared/navdb/record_file.h"
#include "shared/navdb/record_writer.h"
#include "shared/navdb/user_records.h"
#include "shared/numbers/format.h"
#include "shared/numbers/rounding.h"
#include "shared/numbers/val.h"
#include "shared/text/trim.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace routebuilder::usernav {

namespace files = shared::navdb::files;
using shared::navdb::AirportRecord;
using shared::navdb::AirwayRecord;
using shared::navdb::Field;
using shared::navdb::NavRecord;

namespace {

// Positions are computed as whole numbers of this unit, so carrying and splitting are exact: 50
// degrees 30 minutes is 5050000.
constexpr std::int64_t kUnitsPerDegree = 100000;

std::int16_t Flag(bool encoded) {
    return encoded ? shared::kEncoded : shared::kPlain;
}

// Whole degrees of a box as the validator reads them, within 0..max.
std::int64_t Whole_Degrees(std::string_view text, int max) {
    // The sign is dropped because the hemisphere has a column of its own in the position block.
    const double d = shared::Round_Even(std::fabs(shared::Val(text)));
    return static_cast<std::int64_t>(std::min(d, static_cast<double>(max)));
}

// Degrees and minutes as 1/100000 degree: the minutes' five-digit form carried into the
// degrees when it reaches a whole degree, the total kept within max degrees.
std::int64_t Units(std::string_view deg, std::string_view min, int max) {
    // More minutes than `max` degrees hold are cut there, before any figure is cast.
    const double minutes = std::min(std::fabs(shared::Val(min)), 60.0 * max);
    // Minutes become the five decimals of a degree: 30 * 1000 / 0.6 is 50000. 60 minutes give
    // 100000, a sixth digit that the sum below turns into one more degree.
    const auto fraction =
        static_cast<std::int64_t>(shared::Val(shared::Format(minutes * 1000 / 0.6, "00000")));
    const std::int64_t total = Whole_Degrees(deg, max) * kUnitsPerDegree + fraction;
    // The cap covers the sum too: 90 degrees 30 minutes of latitude is 9050000 and is cut to
    // 9000000.
    return std::min(total, static_cast<std::int64_t>(max) * kUnitsPerDegree);
}

// One sign column, the degrees in the width of the pattern, then five decimals: '0' with 5050000
// and "00" gives "05050000".
std::string Coordinate(char sign, std::int64_t units, std::string_view degree_pattern) {
    std::string s(1, sign);
    s += shared::Format(static_cast<double>(units / kUnitsPerDegree), degree_pattern);
    s += shared::Format(static_cast<double>(units % kUnitsPerDegree), "00000");
    return s;
}

// The inverse of the fraction in Units: "50000" / 1000 * 0.6 gives "30.00".
std::string Minutes_Text(std::string_view fraction_digits) {
    return shared::Format(shared::Val(fraction_digits) / 1000 * 0.6, "0.00");
}

// A number of feet in five columns ("00000"; "-0010" below zero).
std::string Feet(std::string_view text) {
    const double v = shared::Val(text);
    return shared::Format(v, v < 0 ? "0000" : "00000");
}

std::string Trimmed(std::string_view text) {
    return std::string(shared::Trim(text));
}

// A code is written only at its full length; a shorter or empty one leaves the template's columns
// as they are.
void Put_Codes(shared::navdb::Record& r, const UserPoint& p, Field area, Field fir, Field uir) {
    if (p.area.size() == 3) r.set(area, p.area);
    if (p.fir.size() == 4) r.set(fir, p.fir);
    if (p.uir.size() == 4) r.set(uir, p.uir);
}

bool Write_Whole(const platform::fs::Installation& inst, std::string_view file, int width,
                 bool encoded, const std::vector<std::string>& lines) {
    // The lines are gathered in the writer and go out in one call, whose result lets WPT_Index
    // stop before it touches an index.
    shared::navdb::RecordWriter w(width, encoded);
    for (const auto& l : lines) w.add(l);
    return w.write(inst.place(file));
}

void Delete_If_There(const platform::fs::Installation& inst, std::string_view file) {
    if (inst.file_exists(file)) inst.delete_file(file);
}

} // namespace

std::string Norm_Code(std::string_view text, std::size_t max) {
    // Blanks go before the cut, so leading ones do not use up the limit: " abcdef" with a limit of
    // 5 gives "ABCDE".
    std::string s = Trimmed(text);
    if (s.size() > max) s.resize(max);
    return platform::text::to_upper(s);
}

std::string Norm_Name(std::string_view text) {
    // Unlike a code, a name keeps its leading and trailing blanks, and they count towards the 28
    // characters.
    std::string s = platform::text::to_upper(text);
    if (s.size() > 28) s.resize(28);
    return s;
}

std::string Norm_Degrees(std::string_view text, int max, std::string_view pattern) {
    // Shares the rule that Units applies, so the box shows the same degrees that go into the
    // record.
    return shared::Format(static_cast<double>(Whole_Degrees(text, max)), pattern);
}

std::string Norm_Minutes(std::string_view text, std::string_view pattern) {
    float v = std::fabs(static_cast<float>(shared::Val(text)));
    // An entry of 60 or more is reset to zero, not carried into the degrees as Units would do:
    // "75" becomes 0.
    if (v >= 60) v = 0;
    return shared::Format(v, pattern);
}

// Builds the 22 columns that Position_Fields takes apart: latitude in 8, longitude in 9, variation
// in 5. 50 degrees 30 minutes north, 20 west, with a variation of 5 degrees 30 minutes west, gives
// "05050000-0200000000055". The signs differ in sense: '-' is south or west for the position, but
// east for the variation.
std::string Position_Block(const PositionFields& f) {
    std::string block = Coordinate(f.north ? '0' : '-', Units(f.lat_deg, f.lat_min, 90), "00");
    block += Coordinate(f.east ? '0' : '-', Units(f.lon_deg, f.lon_min, 180), "000");
    block += f.var_east ? '-' : '0';
    block += shared::Format(static_cast<double>(Whole_Degrees(f.var_deg, 180)), "000");
    // Variation minutes are kept as whole tenths of a degree, rounded down: 35 / 6 gives 5. The
    // cap at 9 holds the digit to one column for 60 minutes or more.
    const double tenths = std::floor(std::fabs(shared::Val(f.var_min)) / 6);
    block += shared::Format(std::min(tenths, 9.0), "0");
    return block;
}

PositionFields Position_Fields(std::string_view block) {
    const std::string b = shared::navdb::get(block, Field{1, 22});
    PositionFields f;
    // Only '0' reads as north, and likewise as east for the longitude; for the variation only '-'
    // reads as east.
    f.north = b[0] == '0';
    f.lat_deg = Trimmed(b.substr(1, 2));
    f.lat_min = Minutes_Text(b.substr(3, 5));
    f.east = b[8] == '0';
    f.lon_deg = Trimmed(b.substr(9, 3));
    f.lon_min = Minutes_Text(b.substr(12, 5));
    f.var_east = b[17] == '-';
    f.var_deg = Trimmed(b.substr(18, 3));
    // Tenths come back as multiples of six minutes, so 35 minutes stored as 5 are shown as "30.0".
    f.var_min = shared::Format(shared::Val(b.substr(21, 1)) * 6, "0.0");
    return f;
}

std::string Creation_Stamp(int year, int month) {
    // Two-digit year and month: May 2003 gives "0305".
    return shared::Format(year, "0000").substr(2, 2) + shared::Format(month, "00");
}

bool Encoded(const platform::fs::Installation& inst, std::string_view cycle_file) {
    return shared::navdb::is_encoded_file(inst.resolve(cycle_file));
}

std::string Fir_Chars(platform::request::IndexHandler& h, const platform::fs::Installation& inst,
                      std::string_view fir, std::string_view uir) {
    const std::string none(6, ' ');
    // The UIR is used only when the FIR is not four characters long; a FIR of full length that is
    // not found does not fall back to it.
    const std::string_view key = fir.size() == 4 ? fir : uir.size() == 4 ? uir : "";
    if (key.empty()) return none;
    const bool encoded = Encoded(inst, files::Fir);
    const auto recno =
        shared::navdb::run_start(h, 1, files::FirInd, shared::navdb::lookup_form(key, 50));
    // Each failure gives six blanks, so the result can always be set into a record's field.
    if (recno <= 0) return none;
    shared::navdb::RecordFile f;
    std::string rec;
    if (!f.open(inst.resolve(files::Fir), shared::navdb::FirRecord::Length, encoded) ||
        !f.read(recno, rec))
        return none;
    return shared::navdb::get(rec, shared::navdb::FirRecord::Chars);
}

NavRecord User_Waypoint(const UserPoint& p) {
    NavRecord r = shared::navdb::user_waypoint_template();
    r.set(NavRecord::Country, p.country);
    r.set(NavRecord::Ident, p.id);
    // A point without a name shows its ident in the name's place, from column 21.
    if (!p.name.empty())
        r.set(NavRecord::UserName, p.name);
    else
        r.set(Field{21, 5}, p.id);
    r.set(NavRecord::Position, p.position);
    // Region and ident are stored a second time in the key fields and must stay equal to the first
    // pair when either is changed.
    r.set(NavRecord::KeyRegion, p.country);
    r.set(NavRecord::KeyIdent, p.id);
    Put_Codes(r, p, NavRecord::Area, NavRecord::Fir, NavRecord::Uir);
    r.set(NavRecord::FirChars, p.fir_chars);
    r.set(NavRecord::Created, p.stamp);
    return r;
}

AirportRecord User_Airport(const UserPoint& p) {
    AirportRecord r = shared::navdb::user_airport_template();
    r.set(AirportRecord::Icao, p.id);
    r.set(AirportRecord::Iata, p.iata);
    r.set(AirportRecord::Name, p.name);
    r.set(AirportRecord::Position, p.position);
    r.set(AirportRecord::Country, p.country);
    r.set(AirportRecord::Runway, p.runway);
    r.set(AirportRecord::IcaoAgain, p.id);
    Put_Codes(r, p, AirportRecord::Area, AirportRecord::Fir, AirportRecord::Uir);
    // Empty boxes leave the template's columns alone; passed through Feet they would be written as
    // a figure of zero.
    if (!p.elevation.empty()) r.set(AirportRecord::Elevation, Feet(p.elevation));
    if (!p.transition.empty()) r.set(AirportRecord::TransitionAltitude, Feet(p.transition));
    r.set(AirportRecord::FirChars, p.fir_chars);
    r.set(AirportRecord::Created, p.stamp);
    return r;
}

AirwayRecord Segment_Point(std::string_view nav_record, char level, std::string_view cruise_table,
                           std::string_view stamp) {
    using shared::navdb::get;
    AirwayRecord r = shared::navdb::user_segment_template();
    r.set(AirwayRecord::IdentAndFrequency, get(nav_record, NavRecord::IdentAndFrequency));
    // Columns 50 to 81 are copied as one block, which carries the position in columns 50 to 71
    // along. Descriptor and segment end are not set here; Append_Segment fills them once the whole
    // list is known.
    r.set(Field{50, 32}, get(nav_record, Field{50, 32}));
    r.set(AirwayRecord::UserPoint, get(nav_record, NavRecord::UserPoint));
    r.set(AirwayRecord::Level, std::string(1, level));
    r.set(AirwayRecord::CruiseTable, cruise_table);
    r.set(AirwayRecord::Copied, get(nav_record, NavRecord::Copied));
    r.set(AirwayRecord::FirChars, get(nav_record, NavRecord::FirChars));
    r.set(AirwayRecord::Created, stamp);
    return r;
}

std::string Seg_Desc(const std::vector<std::string>& points) {
    using shared::navdb::get;
    // Front and back need at least one point. Only the first point's area and the two end idents
    // enter the descriptor, so a change to the points between leaves it the same.
    if (points.empty()) return {};
    return shared::navdb::user_segment_descriptor(get(points.front(), AirwayRecord::Area),
                                                  get(points.front(), AirwayRecord::Ident),
                                                  get(points.back(), AirwayRecord::Ident));
}

std::vector<std::string> Read_User_Lines(const platform::fs::Installation& inst,
                                         std::string_view file, bool encoded) {
    std::vector<std::string> out;
    const auto lines = inst.read_lines(file);
    // A file that cannot be read gives the same empty list as one without lines.
    if (!lines) return out;
    for (const auto& l : lines->lines) out.push_back(shared::ENCD(l, Flag(encoded)));
    return out;
}

std::optional<std::vector<std::string>> Read_User_Records(const platform::fs::Installation& inst,
                                                          std::string_view file, bool encoded,
                                                          int width, std::size_t& bad_line) {
    bad_line = 0;
    std::vector<std::string> lines = Read_User_Lines(inst, file, encoded);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        // The length is tested first because substr throws when it starts past the end of a short
        // line. The position is read from columns 50 to 71.
        if (l.size() != static_cast<std::size_t>(width) ||
            !shared::navdb::position_readable(std::string_view(l).substr(49, 22))) {
            // Counted from 1, so that 0 can stand for no bad line.
            bad_line = i + 1;
            return std::nullopt;
        }
    }
    return lines;
}

bool WPT_Index(const platform::fs::Installation& inst, platform::request::IndexHandler& h,
               const std::vector<std::string>& waypoints) {
    const bool encoded = Encoded(inst, files::Nav);
    // The data file is written before any index is deleted, so a failed write leaves the old
    // indexes in place.
    if (!Write_Whole(inst, files::UserNav, NavRecord::Width, encoded, waypoints)) return false;
    for (auto ind : {files::UserNavInd, files::UserWptInd, files::UserMapInd})
        Delete_If_There(inst, ind);
    shared::navdb::open_empty_index(h, 0, files::UserNavInd);
    shared::navdb::open_empty_index(h, 1, files::UserWptInd);
    shared::navdb::open_empty_index(h, 2, files::UserMapInd);
    shared::navdb::RecordFile nav;
    // The slots 0, 1 and 2 are the three indexes opened above, in that order; one pass over the
    // file fills them all.
    if (nav.open(inst.resolve(files::UserNav), NavRecord::Length, encoded))
        shared::navdb::insert_nav_keys(h, nav, shared::navdb::NavIndexSlots{0, 1, 2, -1});
    nav.close();
    h.close(2);
    h.close(1);
    h.close(0);
    return true;
}

bool SEG_Index(const platform::fs::Installation& inst, platform::request::IndexHandler& h) {
    Delete_If_There(inst, files::UserAwyInd);
    shared::navdb::open_empty_index(h, 0, files::UserAwyInd);
    const bool encoded = Encoded(inst, files::Awy);
    // This derived file is plain even when the airway file is encoded; the second half below and
    // Used_In_Segment read it without decoding.
    shared::navdb::RecordWriter rti(shared::navdb::RtiRecord::Width, false);
    shared::navdb::RecordFile awy;
    if (awy.open(inst.resolve(files::UserAwy), AirwayRecord::Length, encoded))
        shared::navdb::insert_airway_keys(h, 0, awy, rti);
    awy.close();
    h.close(0);
    // It must be on disk before the second half, which reads it back to build the other index.
    // Slot 0 serves both halves, so it is closed in between.
    if (!rti.write(inst.place(files::UserRti))) return false;

    Delete_If_There(inst, files::UserAwptInd);
    shared::navdb::open_empty_index(h, 0, files::UserAwptInd);
    shared::navdb::RecordFile urti;
    if (urti.open(inst.resolve(files::UserRti), shared::navdb::RtiRecord::Length, false))
        shared::navdb::insert_rti_keys(h, 0, urti);
    urti.close();
    h.close(0);
    return true;
}

bool APT_Save(const platform::fs::Installation& inst, const std::vector<std::string>& airports) {
    return Write_Whole(inst, files::UserApt, AirportRecord::Width, Encoded(inst, files::Apt),
                       airports);
}

// Adds the points after the existing records. The list is taken by value, so the descriptor and
// end mark go into copies, not the caller's records.
bool Append_Segment(const platform::fs::Installation& inst, std::vector<std::string> points,
                    const std::string& descriptor) {
    std::string bytes;
    // A missing file starts empty, but one that exists and cannot be read ends the call, or the
    // write below would replace its records with the new segment alone.
    if (inst.file_exists(files::UserAwy) && !inst.read_file(files::UserAwy, bytes)) return false;
    // Without a line end on the last record, the first new point would run on in the same line.
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') bytes += "\r\n";
    shared::navdb::RecordWriter w(AirwayRecord::Width, Encoded(inst, files::Awy));
    for (std::size_t i = 0; i < points.size(); ++i) {
        shared::navdb::put(points[i], AirwayRecord::Descriptor, descriptor);
        // Only the last point carries the mark; in a list of one, that point is also the last.
        if (i + 1 == points.size()) shared::navdb::put(points[i], AirwayRecord::SegmentEnd, "E");
        w.add(points[i]);
    }
    return inst.write_file_atomic(files::UserAwy, bytes + w.data());
}

bool Remove_Segment(const platform::fs::Installation& inst, const std::string& descriptor) {
    constexpr std::string_view kCopy = "NAVDB\\UAWY.tmp";
    // With no file there is nothing to remove, which counts as success.
    if (!inst.file_exists(files::UserAwy)) return true;
    if (!inst.copy_file(files::UserAwy, kCopy)) return false;
    const auto lines = inst.read_lines(kCopy);
    if (!lines) return false;
    const std::int16_t flag = Flag(Encoded(inst, files::Awy));
    // Cut to its 25 columns by the same get that reads the records, so both sides of the
    // comparison have one form.
    const std::string wanted = shared::navdb::get(descriptor, Field{1, 25});
    std::vector<std::string> kept;
    // Each line is decoded only for the comparison and kept as it was stored, so the remaining
    // records need no new encoding. All points of a segment share the descriptor and go together.
    for (const auto& l : lines->lines)
        if (shared::navdb::get(shared::ENCD(l, flag), AirwayRecord::Descriptor) != wanted)
            kept.push_back(l);
    return inst.write_lines_atomic(files::UserAwy, kept);
}

bool Used_In_Segment(const platform::fs::Installation& inst, std::string_view key) {
    // Answers from the file that SEG_Index writes, so it reflects the segments as of the last
    // rebuild. Without that file no point counts as used.
    const auto lines = inst.read_lines(files::UserRti);
    if (!lines) return false;
    const std::string wanted = shared::navdb::get(key, Field{1, 10});
    return std::any_of(lines->lines.begin(), lines->lines.end(), [&](const std::string& l) {
        return shared::navdb::get(l, shared::navdb::RtiRecord::Key) == wanted;
    });
}

} // namespace routebuilder::usernav
