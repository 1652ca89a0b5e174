// The route map's positions of nav.dat records over any bytes as the file, plain or encoded as
// its first byte says: each position kept is the one read from its record, to the bit, on the
// first walk and on a second walk over the same reading (which reads no record again); a new
// reading of the file, or the same bytes read the other way, starts afresh. A record number
// outside the file is read from the record given.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/support/fail.h"
#include "fuzz/support/scratch.h"
#include "routebuilder/ui/map_positions.h"
#include "routebuilder/ui/record_positions.h"
#include "shared/navdb/files.h"
#include "shared/navdb/record_file.h"
#include "shared/navdb/records.h"

namespace {

using shared::navdb::NavRecord;
using shared::navdb::RecordFile;

bool same_bits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void expect(const routebuilder::Record_Positions::Degrees& got, const std::string& record) {
    if (!same_bits(got.lat, routebuilder::Field_Degrees(record, NavRecord::Latitude)) ||
        !same_bits(got.lon, routebuilder::Field_Degrees(record, NavRecord::Longitude)))
        fuzz::fail("a kept position is not the one its record gives");
}

// Walks every record of `file` (at most a few hundred) through `positions`.
void walk(routebuilder::Record_Positions& positions, const RecordFile& file) {
    positions.use(file);
    std::string record;
    for (std::int64_t n = 1; n <= file.count() && n <= 400; ++n) {
        if (!file.read(n, record)) fuzz::fail("a record in range could not be read");
        expect(positions.at(n, record), record);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    s.fresh();
    const auto path = s.write(shared::navdb::files::Nav, fuzz::as_text(data, size));
    const bool encoded = shared::navdb::is_encoded_file(path);
    RecordFile file;
    if (!file.open(path, NavRecord::Length, encoded)) fuzz::fail("nav.dat could not be read");

    routebuilder::Record_Positions positions(NavRecord::Latitude, NavRecord::Longitude);
    walk(positions, file);
    const std::size_t first = positions.reads();
    walk(positions, file);
    if (positions.reads() != first) fuzz::fail("the same reading was read again");

    // The same bytes read the other way, and the file read again: both start afresh.
    RecordFile other;
    other.open(file.bytes(), NavRecord::Length, !encoded);
    walk(positions, other);
    RecordFile again;
    again.open(path, NavRecord::Length, encoded);
    walk(positions, again);

    // A number outside the file: read from the record given, nothing kept.
    std::string record(fuzz::as_text(data, size).substr(0, NavRecord::Length));
    expect(positions.at(-1, record), record);
    expect(positions.at(file.count() + 1, record), record);
    s.check_contained();
    return 0;
}
