/*
 * Answers a redraw from a kept list while the index contents, the nav bytes with their encoding
 * and length, and the area all match the last walk. Otherwise it refills the list from the index
 * and stores the new keys last, for the next call to compare.
 */
#include "routebuilder/ui/area_navaids.h"

#include <algorithm>

#include "shared/navdb/field.h"
#include "shared/navdb/files.h"
#include "shared/navdb/lookup.h"
#include "shared/navdb/records.h"

namespace routebuilder {
namespace {

namespace navdb = shared::navdb;

// Owners compared, never addresses: a new reading may be given the old one's place.
template <class T> bool same_owner(const std::weak_ptr<T>& kept, const std::shared_ptr<T>& now) {
    // Neither owner ordering before the other means both share one control block; a null reading
    // never matches, so it forces a new walk.
    return now != nullptr && !kept.expired() && !kept.owner_before(now) && !now.owner_before(kept);
}

} // namespace

Area_Navaids::Area_Navaids()
    : positions_(navdb::NavRecord::Latitude, navdb::NavRecord::Longitude) {}

const std::vector<Area_Navaids::Navaid>& Area_Navaids::of(platform::request::IndexHandler& h,
                                                          std::string_view area,
                                                          const navdb::RecordFile& nav) {
    const std::string wanted = navdb::get(area, navdb::Field{1, 3});
    // Opened even when the kept list is returned, since the contents' owner shows whether the
    // index was read anew.
    h.open(0, navdb::files::MapInd);
    const std::shared_ptr<const void> index = h.contents(0);
    h.close(0);
    if (same_owner(index_, index) && same_owner(bytes_, nav.bytes()) && encoded_ == nav.encoded() &&
        length_ == nav.length() && area_ == wanted)
        return navaids_;
    ++walks_;
    // Refilled in place, so a reference returned earlier sees the new list.
    navaids_.clear();
    positions_.use(nav);
    std::string rec;
    for (const std::int32_t n : navdb::area_map_numbers(h, wanted, nav.count())) {
        if (!nav.read(n, rec)) break;
        const Record_Positions::Degrees at = positions_.at(n, rec);
        Navaid v{
            at.lat, at.lon, navdb::at(rec, navdb::NavRecord::Kind.first), navdb::at(rec, 85), {}};
        const std::string ident = navdb::get(rec, navdb::NavRecord::Ident);
        // Takes exactly five characters with no terminator, so the ident field must yield at least
        // five.
        std::copy_n(ident.begin(), sizeof v.ident, v.ident);
        navaids_.push_back(v);
    }
    // Kept only as read: a file that vanished or an index that did not open is looked at again.
    index_ = index;
    bytes_ = nav.bytes();
    encoded_ = nav.encoded();
    length_ = nav.length();
    area_ = wanted;
    return navaids_;
}

} // namespace routebuilder
