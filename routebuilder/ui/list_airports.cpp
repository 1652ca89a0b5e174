/*
 * Reads each row's position and ICAO code into a kept vector, which later calls return as it
 * stands while the list's address and revision both match.
 */
#include "routebuilder/ui/list_airports.h"

#include <algorithm>
#include <string>

#include "routebuilder/ui/map_positions.h"
#include "shared/navdb/route_record.h"

namespace routebuilder {

// The reference is to the member vector, so a later call that rereads changes what the caller
// holds.
const std::vector<List_Airports::Airport>& List_Airports::of(const ui::ListControl& list) {
    if (list_ == &list && revision_ == list.rows_revision()) return airports_;
    using shared::navdb::RouteRecord;
    ++reads_;
    airports_.clear();
    airports_.reserve(static_cast<std::size_t>(list.ListCount()));
    for (const ui::ListRow& row : list.rows()) {
        Airport a{Field_Degrees(row.text, RouteRecord::Latitude),
                  Field_Degrees(row.text, RouteRecord::Longitude),
                  {}};
        const std::string icao = shared::navdb::get(row.text, kAirportIcao);
        // Copies exactly four characters and no terminator; label() supplies the length.
        std::copy_n(icao.begin(), sizeof a.icao, a.icao);
        airports_.push_back(a);
    }
    list_ = &list;
    revision_ = list.rows_revision();
    return airports_;
}

} // namespace routebuilder
