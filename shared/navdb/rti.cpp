/*
 * Joins fields of an airway record in RtiRecord's column order.
 */
#include "shared/navdb/records.h"

namespace shared::navdb {

RtiRecord rti_of(const AirwayRecord& rec) {
    std::string line = rec.get(AirwayRecord::Key);
    line += rec.get(AirwayRecord::Descriptor);
    line += rec.get(AirwayRecord::Level);
    line += rec.get(AirwayRecord::OneWay);
    // Field widths 10, 25, 1 and 1 come before, so this letter lands in column 38.
    line += rec.get(AirwayRecord::Direct) == "DCT" ? 'D' : 'I';
    return RtiRecord(std::move(line));
}

} // namespace shared::navdb
