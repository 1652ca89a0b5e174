// The navaids of the route map's area as map.ind lists them, with what the navaid layer draws
// of each (position, kind, waypoint mark, ident), kept while the index and nav.dat stand as
// they were read and the area stays: a redraw then looks at no index entry and no record. A
// change of either file (a new reading by the record cache or the index handler), of the way
// nav.dat is read, or of the area walks the index and reads the records again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/request/index_handler.h"
#include "routebuilder/ui/record_positions.h"
#include "shared/navdb/record_file.h"

namespace routebuilder {

class Area_Navaids {
public:
    struct Navaid {
        double lat, lon;
        char kind; // column 94
        char mark; // column 85: "W" for a waypoint drawn green
        char ident[5];
        std::string_view label() const { return {ident, sizeof ident}; }
    };

    Area_Navaids();

    // The navaids of `area` (its first three characters; "ALL" for every area), in the order
    // and up to the record the index walk ends at, from the records of `nav`.
    const std::vector<Navaid>& of(platform::request::IndexHandler& h, std::string_view area,
                                  const shared::navdb::RecordFile& nav);
    // How often the index has been walked and its records read.
    std::size_t walks() const { return walks_; }

private:
    // Held weakly: the index handler and the record cache keep or let go what they read.
    std::weak_ptr<const void> index_;
    std::weak_ptr<const std::string> bytes_;
    bool encoded_ = false;
    int length_ = 0;
    std::string area_;
    std::vector<Navaid> navaids_;
    // The positions kept across walks over the same bytes (another area, a new index).
    Record_Positions positions_;
    std::size_t walks_ = 0;
};

} // namespace routebuilder
