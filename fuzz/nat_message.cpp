// Saved track messages of any bytes through the import and the track-file writer: nothing is
// written outside the track folder, and every file written there has a track file's name.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/support/scratch.h"
#include "routebuilder/tracks/nat_import.h"
#include "routebuilder/tracks/nat_track_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    const platform::fs::Installation& inst = s.fresh();
    routebuilder::tracks::TrackFields f;
    routebuilder::tracks::Nat_Import(
        std::string(fuzz::as_text(data, size)), 2003, f,
        [&](routebuilder::tracks::TrackFields& t, const std::string& id, const std::string& dir,
            const std::string& tmi) {
            routebuilder::tracks::O_Save(inst, "Flplan\\OTS", t, id, dir, tmi);
        });
    for (const std::string& name : inst.list("Flplan\\OTS", "*")) {
        const bool named = name.size() >= 7 && name.substr(0, 4) == "NAT_" && name[4] >= 'A' &&
                           name[4] <= 'Z' && name[5] == '.' && (name[6] == 'E' || name[6] == 'W') &&
                           (name.size() == 7 || name.size() == 10);
        if (!named) std::abort();
    }
    s.check_contained();
    return 0;
}
