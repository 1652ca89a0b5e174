// NAT track files of any bytes as the organised-track window reads them, under the names of
// both kinds and with the year moved back or not.
#include <cstdint>
#include <string>

#include "fuzz/support/scratch.h"
#include "platform/text/lines.h"
#include "routebuilder/tracks/nat_track_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const platform::text::Lines lines = platform::text::split_lines(fuzz::as_text(data, size));
    for (const char* name : {"NAT_A.E123", "OTS_A.E123", ""})
        for (int shown : {0, 366})
            routebuilder::tracks::Read_Track(lines.lines, name, shown,
                                             shared::CivilDate{2003, 4, 10});
    return 0;
}
