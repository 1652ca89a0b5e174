/*
 * Resets the shared route state, the work lists and the window's controls in one pass, with an
 * hourglass pointer shown while it runs. The lists and the map picture are emptied after most of
 * the state is set, and the selectors, menus and tool-bar buttons are put back last.
 */
#include "routebuilder/core/init_rout.h"

#include "platform/ui/host.h"
#include "routebuilder/core/frm_rapt.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/program.h"
#include "shared/navdb/cycle.h"

namespace routebuilder {

void Init_ROUT(Program& p) {
    MDL_ROUT& s = p.rout;
    Frm_ROUT& w = p.frm_rout();
    Frm_RDBG& t = p.frm_rdbg();
    p.host().mouse_pointer(ui::vbHourglass);

    std::string computer, owner, system;
    p.library().get_system_info(computer, owner, system);
    // Cuts the owner at its first NUL; without one, find yields npos and substr keeps the whole
    // string.
    s.owner_text = owner.substr(0, owner.find('\0'));

    s.route_section = kSectionNone;
    s.nav_pick = 0;
    s.map_direct_pick = 0;
    s.airports_set = 0;
    s.route_bits = 0;
    s.route_saved = -1;
    s.mtt_prefix = kMttPrefix;
    s.map_scale = 1;
    s.map_fir.clear();
    s.nav_cycle.clear();
    // nav_cycle was emptied just before, so it stays empty when no cycle can be read.
    if (auto cycle = shared::navdb::read_cycle(p.installation())) s.nav_cycle = *cycle;

    p.frm_rapt().cboAPT.ListIndex(-1);
    s.route_name.clear();

    for (ui::ListBox* l : {&t.LstFPL, &t.LstSID, &t.LstARD, &t.LstRTD}) l->Clear();
    w.LstMAP.Clear();
    w.picMAP.canvas().Cls();

    w.Chk_HIGH.Value(ui::vbChecked);
    w.Chk_LOW.Value(ui::vbUnchecked);
    w.cbo_DEF1.ListIndex(-1);
    w.cbo_DEF2.ListIndex(-1);
    w.cboAWY.Enabled(false);
    w.cboTO.Enabled(false);
    for (ui::Menu* m :
         {&w.mnu_Rsave, &w.mnu_RALTSave, &w.mnu_RTRSave, &w.mnu_ROTS_Gen, &w.mnu_TRACK})
        m->Enabled(false);
    w.Toolbar1.ButtonVisible(kButtonDoGc, false);
    w.Toolbar1.ButtonVisible(kButtonDoMtt, false);
    w.Cmd_MTT.Enabled(false);

    p.host().mouse_pointer(ui::vbDefault);
}

} // namespace routebuilder
