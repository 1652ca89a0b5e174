// Default alternates files Flplan\Airports\<destination>.ALT, plain or encoded: read into the
// alternates panel and tables as the flight set-up reads them.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/support/planner_context.h"
#include "shared/navdb/position.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    static const bool laid_out = (fuzz::lay_out_demo(s), true);
    (void)laid_out;
    s.write("Flplan\\Airports\\KBOS.ALT", fuzz::as_text(data, size));

    fuzz::PlannerContext c(s.install());
    c.m().Lbl_DEPAPT.Caption("EIDW");
    c.m().Lbl_DESAPT.Caption("KBOS");
    planner::ALT_LoadDefault(c.ld());
    // Every slot is empty or an alternate row with a code and a position that read; a file
    // that names no alternate plans without one.
    bool any = false;
    for (int i = 0; i < c.m().Lst_AltApt.ListCount(); ++i) {
        const std::string& slot = c.m().Lst_AltApt.List(i);
        if (slot == planner::kNone) continue;
        any = true;
        if (slot.size() < 71 || !shared::navdb::position_readable(slot.substr(49, 22)))
            std::abort();
    }
    if (!any && !c.m().Opt_ALTno.Value()) std::abort();
    s.check_contained();
    return 0;
}
