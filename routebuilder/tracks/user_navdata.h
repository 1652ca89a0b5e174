// The user's own navigation data in NAVDB: the records the user-data editor builds (waypoints,
// airports, direct-segment points), the position text of its boxes both ways, the rules its
// boxes apply when they lose the focus, and the rebuild of the user files and their indexes.
// Every user file follows the encoded state of its cycle counterpart; a missing or empty
// counterpart counts as plain.
#pragma once

#include <optional>

#include "platform/fs/paths.h"
#include "platform/request/index_handler.h"
#include "shared/navdb/records.h"

#include <string>
#include <string_view>
#include <vector>

namespace routebuilder::usernav {

// Box rules. Codes: blanks trimmed, cut to `max`, upper case. Names: upper case, cut to 28,
// blanks kept. Degrees: the whole absolute number (halves to even), at most `max`, in `pattern`.
// Minutes: the absolute number, 60 or more becoming 0, in `pattern` ("00.00" or "0").
std::string Norm_Code(std::string_view text, std::size_t max);
std::string Norm_Name(std::string_view text);
std::string Norm_Degrees(std::string_view text, int max, std::string_view pattern);
std::string Norm_Minutes(std::string_view text, std::string_view pattern);

// The position boxes: degrees and minutes texts and the hemispheres.
struct PositionFields {
    std::string lat_deg, lat_min;
    bool north = true;
    std::string lon_deg, lon_min;
    bool east = true;
    std::string var_deg, var_min;
    bool var_east = true;
};

// The 22-character block. Degrees and minutes are read as numbers; minutes that round to a
// whole 60 carry into the degrees, and the latitude never passes 90 nor the longitude 180
// degrees, so the block always reads as a position. An east variation is stored negative.
std::string Position_Block(const PositionFields& f);
// A block back into the boxes' texts ("00", "0.00"; "000", "0.00"; "000", "0.0").
PositionFields Position_Fields(std::string_view block);

// "yymm" of a date.
std::string Creation_Stamp(int year, int month);

// Columns 72-77 of the FIR record of the FIR (or, without one of four characters, the UIR)
// through fir.ind and fir.dat; six blanks when there is no key or nothing is found.
std::string Fir_Chars(platform::request::IndexHandler& h, const platform::fs::Installation& inst,
                      std::string_view fir, std::string_view uir);

// What the editor's left frame holds for a new record (the boxes as normalised).
struct UserPoint {
    std::string id, name, country, area, fir, uir;
    std::string position;  // the 22-character block
    std::string fir_chars; // six characters
    std::string stamp;     // "yymm"
    // Airports only.
    std::string iata, runway, elevation, transition;
};

shared::navdb::NavRecord User_Waypoint(const UserPoint& p);
shared::navdb::AirportRecord User_Airport(const UserPoint& p);
// A segment point from a whole nav record, with its level letter ("H", "B", "L"), its
// cruise-table code and stamp; the descriptor stays "DCT  /" until the segment is saved.
shared::navdb::AirwayRecord Segment_Point(std::string_view nav_record, char level,
                                          std::string_view cruise_table, std::string_view stamp);

// The descriptor of a segment from its points (first and last; one point is both).
std::string Seg_Desc(const std::vector<std::string>& points);

// Whether a cycle file is stored encoded (a missing or empty one is plain).
bool Encoded(const platform::fs::Installation& inst, std::string_view cycle_file);

// The lines of a user file, each through the transform when `encoded`; none when it is missing.
std::vector<std::string> Read_User_Lines(const platform::fs::Installation& inst,
                                         std::string_view file, bool encoded);

// The records of a user file read as Read_User_Lines reads them, or nothing when a line is no
// record of the file's layout: exactly `width` characters with a position block (50-71) that
// reads; `bad_line` is then that line's number. The records are read by record number through
// the indexes, so a line of another length would shift every record after it. A missing file
// has no records.
std::optional<std::vector<std::string>> Read_User_Records(const platform::fs::Installation& inst,
                                                          std::string_view file, bool encoded,
                                                          int width, std::size_t& bad_line);

// UNAV.DAT written whole from the list and unav.ind, uwpt.ind and umap.ind rebuilt from it.
// False when UNAV.DAT could not be written (it and its indexes are then left as they were).
bool WPT_Index(const platform::fs::Installation& inst, platform::request::IndexHandler& h,
               const std::vector<std::string>& waypoints);
// uawy.ind, URTI.DAT and uawpt.ind rebuilt from UAWY.DAT. False when URTI.DAT could not be
// written.
bool SEG_Index(const platform::fs::Installation& inst, platform::request::IndexHandler& h);
// UAPT.DAT written whole from the list; false when that failed (the old file stays).
bool APT_Save(const platform::fs::Installation& inst, const std::vector<std::string>& airports);

// UAWY.DAT written whole: its present bytes and then the points, each with the descriptor and
// "E" on the last, through the transform when awy.dat is encoded.
bool Append_Segment(const platform::fs::Installation& inst, std::vector<std::string> points,
                    const std::string& descriptor);
// UAWY.DAT copied to UAWY.tmp, then written whole without the lines of the descriptor (lines
// kept as stored). False when a write failed.
bool Remove_Segment(const platform::fs::Installation& inst, const std::string& descriptor);

// Whether URTI.DAT has a line whose waypoint key (columns 1-10) is `key`.
bool Used_In_Segment(const platform::fs::Installation& inst, std::string_view key);

} // namespace routebuilder::usernav
