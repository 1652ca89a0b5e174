// The navaid layer's positions, read once per reading of nav.dat: the same values the records
// give, kept while the walk is over the same bytes read the same way, and read again from the
// records of a new reading or of the other way.
#include "routebuilder/ui/record_positions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "routebuilder/ui/map_positions.h"
#include "shared/navdb/records.h"

namespace routebuilder_test {
namespace {

using routebuilder::Record_Positions;
using shared::navdb::NavRecord;
using shared::navdb::RecordFile;

// A 160-column record with the position block "lat lon" in 1/100000 degree.
std::string Positioned_Record(const std::string& lat, const std::string& lon) {
    std::string r(NavRecord::Length - 2, ' ');
    r.replace(NavRecord::Latitude.first - 1, lat.size(), lat);
    r.replace(NavRecord::Longitude.first - 1, lon.size(), lon);
    return r + "\r\n";
}

RecordFile Positions_File(const std::string& bytes, bool encoded = false) {
    RecordFile f;
    f.open(std::make_shared<const std::string>(bytes), NavRecord::Length, encoded);
    return f;
}

TEST(RecordPositions, ReadOncePerReadingOfTheFile) {
    const std::string a = Positioned_Record("05012345", "-00987654"),
                      b = Positioned_Record("-3300001", "170000009");
    Record_Positions pos(NavRecord::Latitude, NavRecord::Longitude);
    RecordFile first = Positions_File(a + b);
    pos.use(first);
    std::string rec;
    ASSERT_TRUE(first.read(2, rec));
    const auto p = pos.at(2, rec);
    EXPECT_EQ(p.lat, routebuilder::Field_Degrees(rec, NavRecord::Latitude));
    EXPECT_EQ(p.lon, routebuilder::Field_Degrees(rec, NavRecord::Longitude));
    EXPECT_EQ(p.lat, -33.00001);
    EXPECT_EQ(pos.reads(), 1u);
    // The same bytes, in another copy of the file: kept, the record not looked at.
    const RecordFile copy = first;
    pos.use(copy);
    const auto again = pos.at(2, "");
    EXPECT_EQ(again.lat, p.lat);
    EXPECT_EQ(again.lon, p.lon);
    EXPECT_EQ(pos.reads(), 1u);
    // The file read again, its second record moved: read from the new record.
    first.close();
    const RecordFile changed = Positions_File(a + Positioned_Record("04000000", "001000000"));
    pos.use(changed);
    ASSERT_TRUE(changed.read(2, rec));
    EXPECT_EQ(pos.at(2, rec).lat, 40.0);
    EXPECT_EQ(pos.at(2, rec).lon, 10.0);
    EXPECT_EQ(pos.reads(), 2u);
    // The same bytes read the other way.
    const RecordFile encoded = Positions_File(a + Positioned_Record("04000000", "001000000"), true);
    pos.use(encoded);
    ASSERT_TRUE(encoded.read(1, rec));
    pos.at(1, rec);
    EXPECT_EQ(pos.reads(), 3u);
    // A record number beyond the file is read each time, never kept.
    EXPECT_EQ(pos.at(9, a).lat, 50.12345);
    EXPECT_EQ(pos.at(9, a).lat, 50.12345);
    EXPECT_EQ(pos.reads(), 3u);
}

} // namespace
} // namespace routebuilder_test
