// A PS1 airport file (50-byte records) as the plotter's airport lookup searches it: the input
// is the file. A found airport has a finite position; nothing is written outside the scratch
// folder.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "fuzz/support/scratch.h"
#include "plotter/data/airport_lookup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    s.fresh();
    const platform::fs::Path path = s.write("PS12\\747NAM.APT", fuzz::as_text(data, size));
    for (const char* id : {"KJFK", "EGLL", "", "_AB", "A"}) {
        double lat = 12345, lon = 12345;
        if (plotter::FindAirportInFile(path, id, lat, lon)) {
            if (!std::isfinite(lat) || !std::isfinite(lon) || std::fabs(lat) > 12800 + 3276.8 ||
                std::fabs(lon) > 3276800 + 3276.8)
                std::abort();
        } else if (lat != 12345 || lon != 12345) {
            std::abort();
        }
    }
    s.check_contained();
    return 0;
}
