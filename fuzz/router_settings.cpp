// The route builder's start-up settings files: XVK.INI scanned for its printer font and
// AREA.INI listed as the area filter's entries; the input stands for both files.
#include <cstdint>

#include "fuzz/support/scratch.h"
#include "routebuilder/core/startup_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    s.fresh();
    s.write("XVK.INI", fuzz::as_text(data, size));
    s.write("AREA.INI", fuzz::as_text(data, size));
    const auto ini = routebuilder::Read_Settings_Lines(s.install(), "XVK.INI");
    const auto areas = routebuilder::Read_Settings_Lines(s.install(), "AREA.INI");
    if (!ini || !areas || ini->size() != areas->size()) __builtin_trap();
    const std::string pfont = routebuilder::Scan_PFONT(*ini);
    // The font is the rest of one of the lines.
    if (!pfont.empty()) {
        bool found = false;
        for (const std::string& line : *ini) found = found || line == "PFONT=" + pfont;
        if (!found) __builtin_trap();
    }
    s.check_contained();
    return 0;
}
