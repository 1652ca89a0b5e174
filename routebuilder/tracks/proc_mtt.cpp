#include "routebuilder/tracks/proc_mtt.h"

#include <string>

#include "platform/ui/host.h"
#include "routebuilder/core/distance.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/program.h"
#include "routebuilder/tracks/frm_mtt.h"
#include "routebuilder/tracks/mtt_options.h"
#include "shared/text/columns.h"

namespace routebuilder {
namespace {

constexpr int kHourglass = 13;
constexpr int kMapLayerFirst = 7, kMapLayerLast = 10;

// The position block of a waypoint line.
std::string block_of(std::string_view line) {
    return shared::Fit(shared::Cols(line, 50, 71), 22);
}

} // namespace

void Proc_MTT(Program& p, Frm_MTT& m) {
    MDL_ROUT& s = p.rout;
    Frm_ROUT& w = p.frm_rout();
    Frm_RDBG& t = p.frm_rdbg();
    if (t.LstSID.ListCount() == 0 || t.LstARD.ListCount() == 0) {
        p.host().MsgBox("Incomplete Waypoint Pre-Setting: FROM[SID] - TO[STAR] ..   ",
                        ui::vbCritical);
        return;
    }
    if (w.LstMAP.ListCount() == 0) {
        p.host().MsgBox("No Waypoints in List : Click ENROUTE-Option to Reset !  ",
                        ui::vbExclamation, "RESET first!");
        return;
    }
    const std::string start = t.LstSID.List(t.LstSID.ListCount() - 1);
    const std::string goal = t.LstARD.List(0);
    Get_Dist(s, block_of(start) + block_of(goal));
    s.gc_ref_dist = s.dist_nm;
    w.ProgBar.Min(0);
    w.ProgBar.Max(s.gc_ref_dist);

    if (s.track_flags == 0) {
        if (!MTT_Options(p, m)) return;
        p.host().mouse_pointer(kHourglass);
        for (int b = kMapLayerFirst; b <= kMapLayerLast; ++b) w.Toolbar1.ButtonValue(b, false);
        w.ProgBar.Value(0);
        w.Txt_Stat.Text("Preparing MTT ..");
        w.Refresh();
        t.Lst_GDT_BAK.Clear();
    }
    s.mtt_abort = 0;
    p.host().mouse_pointer(ui::vbDefault);
}

} // namespace routebuilder
