/*
 * Prepares the autorouter's dialog for choosing options, runs it modally and reads the outcome
 * from its status caption.
 */
#include "routebuilder/tracks/mtt_options.h"

#include "routebuilder/core/program.h"
#include "routebuilder/tracks/frm_mtt.h"
#include "shared/numbers/format.h"

namespace routebuilder {

bool MTT_Options(Program& p, Frm_MTT& m) {
    m.Load();
    m.winds.new_run();
    m.Lbl_GCD.Caption(shared::Format(p.rout.gc_ref_dist, "0"));
    m.Lbl_STATUS.Caption("Select MTT - Options .. ");
    m.Cmd_OK.Caption(kMttOk);
    m.Cmd_Cancel.Caption(kMttCancel);
    m.Cmd_Cancel.Visible(true);
    for (ui::Label* l :
         {&m.Lbl_WC, &m.Lbl_GDIST, &m.Lbl_UWXUsed, &m.Lbl_ESAD, &m.Lbl_GCI, &m.Lbl_EET})
        l->Caption("");
    m.Cmd_RestGC.Visible(false);
    const bool long_route = p.rout.gc_ref_dist >= kMttMinDistance;
    m.Chk_MTT.Value(long_route ? ui::vbChecked : ui::vbUnchecked);
    // Below kMttMinDistance the box is both unticked and locked; on a long route it is ticked, yet
    // still locked while Chk_Zero is set.
    m.Chk_MTT.Enabled(long_route && m.Chk_Zero.Value() == ui::vbUnchecked);
    m.ShowModal();
    // An empty caption means cancelled, which works because a text was set before the dialog
    // opened.
    if (m.Lbl_STATUS.Caption().empty()) return false;
    m.Cmd_OK.Caption(kMttYes);
    m.Cmd_Cancel.Caption(kMttNo);
    return true;
}

} // namespace routebuilder
