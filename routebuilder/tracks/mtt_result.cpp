#include "routebuilder/tracks/mtt_result.h"

#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/program.h"
#include "routebuilder/tracks/frm_mtt.h"
#include "routebuilder/tracks/mtt_items.h"

namespace routebuilder {

void MTT_Path_Display(Program& p) {
    MDL_ROUT& s = p.rout;
    Frm_ROUT& w = p.frm_rout();
    const ui::ListBox& path = p.frm_rdbg().Lst_MTT_WPT;
    if (path.ListCount() == 0) return;
    const int first = s.mtt_prefix + 50;
    w.LstMAP.Clear();
    s.mtt_gd = s.mtt_rest;
    for (int i = 1; i < path.ListCount(); ++i) {
        s.mtt_gd += tracks::leg_distance(s, tracks::block_at(path.List(i - 1), first),
                                         tracks::block_at(path.List(i), first));
        w.LstMAP.AddItem(tracks::waypoint_of(s, path.List(i)));
    }
    if (w.LstMAP.ListCount() > 0) w.LstMAP.ListIndex(w.LstMAP.ListCount() - 1);
    w.Refresh();
}

void MTT_Result(Program& p, Frm_MTT&) {
    MTT_Path_Display(p);
}

} // namespace routebuilder
