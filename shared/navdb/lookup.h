// The three ways the programs find records through the index handler: range lookups
// (wpt.ind, map.ind, awpt.ind and their user twins), run lookups (def.ind, fir.ind, awy.ind,
// uawy.ind) and exact lookups (nat.ind). Index paths are suite paths; a missing index finds
// nothing.
#pragma once

#include "platform/request/index_handler.h"
#include "shared/navdb/field.h"
#include "shared/navdb/record_file.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace shared::navdb {

struct Hit {
    std::int32_t recno = 0;
    std::string record; // as read and transformed
};

// Range lookup: opens the index in `slot`, looks up `search` (in its lookup form) with
// operation 71 and walks on with 72 while the key found begins with the first `prefix`
// characters of `search`; each entry's record is read from `records`. The walk also ends at a
// record number beyond the record file. The slot is closed afterwards.
std::vector<Hit> range_lookup(platform::request::IndexHandler& h, int slot,
                              std::string_view index_path, std::string search, std::size_t prefix,
                              const RecordFile& records);

// The record number of the first run of `lookup_text` (operation 61, the slot opened and
// closed around it); 0 when there is none.
std::int32_t run_start(platform::request::IndexHandler& h, int slot, std::string_view index_path,
                       const std::string& lookup_text);

// The records of a run from `start`, while the run field equals `key` (and, when `accept`
// is given, it accepts the record) and the record number stays within the file.
std::vector<Hit> read_run(const RecordFile& records, std::int32_t start, Field run_field,
                          std::string_view key,
                          const std::function<bool(const std::string&)>& accept = {});

// Exact lookup with operation 70: the record number, or 0 when there is none.
std::int32_t exact_lookup(platform::request::IndexHandler& h, int slot, std::string_view index_path,
                          const std::string& lookup_text);

// The lookups as the readers make them.
// wpt.ind / uwpt.ind: every point with the ident (upper-cased by the caller).
std::vector<Hit> find_waypoints(platform::request::IndexHandler& h, std::string_view index_path,
                                std::string_view ident, const RecordFile& nav);
// map.ind: every point of an area.
std::vector<Hit> find_area_points(platform::request::IndexHandler& h, std::string_view area,
                                  const RecordFile& nav);
// map.ind as the route map walks it: from the first key not below the area, or from the
// index's first key for "ALL", each entry's record read from `nav` and given to `visit`. An
// area's walk ends after the first record of another area, so that record is visited too;
// "ALL" runs to the end of the index. The walk also ends at a record number outside `nav`.
// The slot is closed afterwards.
void walk_area_map(platform::request::IndexHandler& h, std::string_view area, const RecordFile& nav,
                   const std::function<void(const Hit&)>& visit);
// The record numbers that walk visits, for a file of `records` records, in its order.
std::vector<std::int32_t> area_map_numbers(platform::request::IndexHandler& h,
                                           std::string_view area, std::int64_t records);
// awpt.ind / uawpt.ind: the RTI records of a waypoint key.
std::vector<Hit> find_airway_points(platform::request::IndexHandler& h, std::string_view index_path,
                                    std::string_view waypoint_key, const RecordFile& rti);
// def.ind: the procedure legs of an airport.
std::vector<Hit> find_procedures(platform::request::IndexHandler& h, std::string_view icao,
                                 const RecordFile& def);
// fir.ind: the boundary of a FIR ("F") or UIR ("U"); records marked "B" count for both.
std::vector<Hit> find_fir(platform::request::IndexHandler& h, std::string_view ident, char kind,
                          const RecordFile& fir);
// awy.ind / uawy.ind: the records of an airway from its first record.
std::vector<Hit> find_airway(platform::request::IndexHandler& h, std::string_view index_path,
                             std::string_view descriptor, const RecordFile& awy);
// nat.ind: the nav record number of an organised-track point, 0 when none.
std::int32_t find_track_point(platform::request::IndexHandler& h, std::string_view ident);

} // namespace shared::navdb
