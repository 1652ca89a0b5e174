/*
 * Keeps converted positions in a table indexed by record number: use() comes before a walk and
 * drops the table when the file's bytes, encoding or length differ, and at() fills a slot on first
 * demand.
 */
#include "routebuilder/ui/record_positions.h"

#include "routebuilder/ui/map_positions.h"

namespace routebuilder {

void Record_Positions::use(const shared::navdb::RecordFile& file) {
    const std::shared_ptr<const std::string>& bytes = file.bytes();
    // Owners compared, never addresses: a new reading may be given the old one's place.
    const bool same = bytes != nullptr && !bytes_.expired() && !bytes_.owner_before(bytes) &&
                      !bytes.owner_before(bytes_) && encoded_ == file.encoded() &&
                      length_ == file.length();
    if (same) return;
    bytes_ = bytes;
    encoded_ = file.encoded();
    length_ = file.length();
    // One slot more than the count, so a record number is its own index: 10 records give slots 0
    // to 10. A number outside them is converted at each call and not kept.
    const auto n = static_cast<std::size_t>(file.count() + 1);
    kept_.assign(n, Degrees{0, 0});
    known_.assign(n, 0);
}

Record_Positions::Degrees Record_Positions::at(std::int64_t recno, std::string_view record) {
    const auto i = static_cast<std::size_t>(recno);
    if (recno < 0 || i >= known_.size())
        return {Field_Degrees(record, lat_), Field_Degrees(record, lon_)};
    if (!known_[i]) {
        kept_[i] = {Field_Degrees(record, lat_), Field_Degrees(record, lon_)};
        known_[i] = 1;
        ++reads_;
    }
    return kept_[i];
}

} // namespace routebuilder
