// Airport files (apt.dat, UAPT.DAT), plain or encoded: every line read and its fields taken as
// the airport list and the route builder take them.
#include <cstdint>
#include <cstdlib>

#include "fuzz/support/scratch.h"
#include "shared/navdb/airport_file.h"
#include "shared/navdb/files.h"
#include "shared/navdb/position.h"
#include "shared/navdb/record_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace shared::navdb;
    fuzz::Scratch& s = fuzz::scratch();
    s.fresh();
    const auto path = s.write(files::Apt, fuzz::as_text(data, size));
    const auto records = read_airport_file(path, is_encoded_file(path));
    if (!records) std::abort();
    for (const AirportRecord& r : *records) {
        (void)r.get(AirportRecord::Icao);
        (void)r.get(AirportRecord::Name);
        (void)r.get(AirportRecord::Elevation);
        (void)r.get(AirportRecord::TransitionAltitude);
        (void)read_position_units(r.get(AirportRecord::Position));
        (void)read_position(r.get(AirportRecord::Position));
    }
    return 0;
}
