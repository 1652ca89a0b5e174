// Cruising-level rule files NAVDB\CRT\<code>.CRT, plain or encoded: loaded for a country code
// and for the fallback, then a level profile entered over them.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/support/planner_context.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    static const bool laid_out = (fuzz::lay_out_demo(s), true);
    (void)laid_out;
    s.write("NAVDB\\CRT\\EU.CRT", fuzz::as_text(data, size));
    s.write("NAVDB\\CRT\\AO.CRT", fuzz::as_text(data, size));

    fuzz::PlannerContext c(s.install());
    for (std::string code : {"EU", "ZO"}) {
        if (planner::Load_CRT(c.ld(), code)) continue;
        // Rules taken hold their level: none reads as a rule for level 0 by being cut short.
        const ui::ListBox& rules = c.prg().frm_dbg().Lst_ODD;
        for (int i = 0; i < rules.ListCount(); ++i)
            if (rules.List(i).size() < 15) std::abort();
    }
    s.check_contained();
    return 0;
}
