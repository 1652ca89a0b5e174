// Index keys of the navigation database: what each index file holds, and the forms in
// which keys are inserted and looked up through the index handler.
#pragma once

#include "shared/navdb/records.h"

#include <string>
#include <string_view>

namespace shared::navdb {

// Keys taken from records as read and transformed (nav keys serve UNAV.DAT alike).
std::string nav_key(const NavRecord& r);       // 72-81: nav.ind, unav.ind
std::string wpt_key(const NavRecord& r);       // 77-81, 112-113, 72-73, 75: wpt.ind, uwpt.ind
std::string map_key(const NavRecord& r);       // 112-114, 72-81: map.ind, umap.ind
std::string nat_key(const NavRecord& r);       // 77-81: nat.ind
std::string fir_key(const FirRecord& r);       // 1-4: fir.ind
std::string def_key(const ProcedureRecord& r); // 108-111: def.ind
std::string awy_key(const AirwayRecord& r);    // 21-45: awy.ind, uawy.ind
// awpt.ind, uawpt.ind: the whole RTI record as read, line end included.
std::string awpt_key(const RtiRecord& r);

// The organised-track filter of nat.ind: latitude sign and degrees (columns 50-52) read as a
// number of 0 or more, and the area (112-114) found, case respected, in the area text.
bool passes_track_filter(const NavRecord& r);
inline constexpr std::string_view TrackAreas = "CAN USA EUR AFR LAM   ";

// Insert form: the key, one NUL and 50 blanks.
std::string insert_form(std::string_view key);
// Lookup form: the key, one NUL and the given number of blanks (40 or 50).
std::string lookup_form(std::string_view key, int blanks);
// The 40-character waypoint search field: the ident in characters 1-5, blanks after it, no NUL.
std::string ident_search_field(std::string_view ident);
// The key text of a handler buffer: its characters up to the first NUL.
std::string_view key_text(std::string_view buffer);

} // namespace shared::navdb
