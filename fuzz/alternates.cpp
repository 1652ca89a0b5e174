// Default alternates files Flplan\Airports\<destination>.ALT, plain or encoded: read into the
// alternates panel and tables as the flight set-up reads them.
#include <cstdint>

#include "fuzz/support/planner_context.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    static const bool laid_out = (fuzz::lay_out_demo(s), true);
    (void)laid_out;
    s.write("Flplan\\Airports\\KBOS.ALT", fuzz::as_text(data, size));

    fuzz::PlannerContext c(s.install());
    c.m().Lbl_DEPAPT.Caption("EIDW");
    c.m().Lbl_DESAPT.Caption("KBOS");
    planner::ALT_LoadDefault(c.ld());
    s.check_contained();
    return 0;
}
