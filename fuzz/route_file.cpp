// Route files Flplan\Flightplans\<city pair>.<n>, plain or encoded: chosen in the route list of
// the main window, which loads them into the calculation tables as the user's click does.
#include <cstdint>
#include <cstdlib>

#include "fuzz/support/planner_context.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    static const bool laid_out = (fuzz::lay_out_demo(s), true);
    (void)laid_out;
    s.write("Flplan\\Flightplans\\EIDWKBOS.009", fuzz::as_text(data, size));

    fuzz::PlannerContext c(s.install());
    c.m().Lbl_DEPAPT.Caption("EIDW");
    c.m().Lbl_DESAPT.Caption("KBOS");
    c.m().Lst_COMP.AddItem("EIDWKBOS.009");
    // A route taken has every record whole: no row shorter than a record and its offset.
    if (planner::RTE_Load(c.ld(), 0) != planner::kRouteUnread) {
        const ui::ListBox& rows = c.prg().frm_dbg().Lst_Calc;
        for (int i = 0; i + 2 < rows.ListCount(); ++i)
            if (rows.List(i).size() < 160 + 50) std::abort();
    }
    c.m().Lst_COMP.Selected(0, true);
    s.check_contained();
    return 0;
}
