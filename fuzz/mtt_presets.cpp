// Autorouter presets (CONFIG\MTT.CFG) as the options dialog loads them: every preset chosen in
// turn, and OK pressed on each, with a great-circle path that is not yet evaluated and still air.
#include <cstdint>
#include <string>

#include "fuzz/support/router_context.h"
#include "fuzz/support/scratch.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/tracks/frm_mtt.h"
#include "routebuilder/ui/router_program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    s.fresh();
    s.write("CONFIG\\MTT.CFG", fuzz::as_text(data, size));
    fuzz::RouterContext rc(s.install().folder());
    routebuilder::RouterProgram& p = rc.p;
    p.rout.gc_ref_dist = 2500;
    routebuilder::Frm_MTT& m = p.frm_mtt();
    m.Load();
    m.Chk_Zero.Value(ui::vbChecked);
    for (int i = 0; i < m.Cbo_ACFTType.ListCount(); ++i) {
        m.Cbo_ACFTType.ListIndex(i);
        p.frm_rdbg().Lst_GCSel.Clear();
        p.frm_rdbg().Lst_GCSel.AddItem("0000000000000000000000" + std::string(20, ' '));
        p.frm_rdbg().Lst_GCSel.AddItem("0500000000500000000000" + std::string(28, ' '));
        m.Show();
        m.Cmd_OK_Click();
        m.Hide();
    }
    s.check_contained();
    return 0;
}
