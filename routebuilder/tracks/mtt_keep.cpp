/*
 * Prices the ground-distance track by way of MTT_Price_Path and puts it in the place of the wind
 * track when its total is lower. Pricing writes into the shared MDL_ROUT, so the fields it may
 * change are saved first and restored when the wind track stays.
 */
#include "routebuilder/tracks/mtt_keep.h"

#include <cstdint>
#include <string>
#include <vector>

#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/program.h"
#include "routebuilder/tracks/frm_mtt.h"
#include "routebuilder/tracks/mtt_expand.h"
#include "routebuilder/tracks/mtt_items.h"
#include "routebuilder/tracks/wind_distance.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"

namespace routebuilder {

bool Keep_Better_Track(Program& p, Frm_MTT& m, tracks::MttNetwork& net, double ground_rest) {
    MDL_ROUT& s = p.rout;
    Frm_RDBG& t = p.frm_rdbg();
    // Cleared ahead of the early return, so a flag from an earlier run can't survive it.
    s.mtt_kept_ground = 0;
    const ui::ListBox& ground = t.Lst_GDT_BAK;
    const ui::ListBox& track = t.Lst_MTT_WPT;
    if (ground.ListCount() < 2 || track.ListCount() == 0 ||
        tracks::waypoint_view(s, ground.List(0)) != tracks::waypoint_view(s, track.List(0)))
        return false;
    // The ground track from the wind pass's own start item on.
    std::vector<std::string> items{track.List(0)};
    for (int i = 1; i < ground.ListCount(); ++i) items.push_back(ground.List(i));

    // Pricing leaves a leg's figures in the module, as a step does; a wind track that stays
    // keeps those its pass left.
    const double dist_nm = s.dist_nm, gc_work = s.gc_work;
    const std::int16_t fl = s.mtt_fl, tas = s.mtt_tas;
    const std::int64_t time_over = s.mtt_time_over;
    const std::string used = s.uwx_used;
    std::vector<std::string> priced;
    {
        // The hold on the winds lasts for the pricing alone and ends with this block.
        tracks::MttWinds::Hold hold(m.winds);
        priced = MTT_Price_Path(p, m, net, items);
    }
    const double wind_cost = tracks::last_field(track, 14, 18) + s.mtt_rest;
    // An empty result counts as not priced. The test is strict: 3200 + 150 beats 3100 + 260, while
    // equal totals keep the wind track.
    if (!priced.empty() &&
        shared::Val(shared::Cols(priced.back(), 14, 18)) + ground_rest < wind_cost) {
        t.Lst_MTT_WPT.Assign(priced);
        // Must change together with the list, since the cost of a track is its last item's figure
        // plus this rest.
        s.mtt_rest = ground_rest;
        s.mtt_kept_ground = -1;
        return true;
    }
    s.dist_nm = dist_nm;
    s.gc_work = gc_work;
    s.mtt_fl = fl;
    s.mtt_tas = tas;
    s.mtt_time_over = time_over;
    s.uwx_used = used;
    return false;
}

} // namespace routebuilder
