#include "planner/engine/inflight/inflt_setup.h"

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loaders.h"
#include "planner/data/program.h"
#include "planner/engine/calc_context.h"
#include "planner/engine/command/calc_neighbours.h"
#include "planner/engine/inflight/pbr_leg.h"
#include "platform/ui/form.h"
#include "platform/ui/host.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"

namespace planner {

namespace {

// Steps 1 and 2 of both commands: false when there is nothing to set up.
bool Route_Chosen(Program& prg, const char* missing) {
    frm_MANAGER& m = prg.frm_manager();
    if (m.Lst_COMP.ListIndex() < 0) return false;
    if (m.Lst_COMP.SelCount() == 0) {
        prg.host().MsgBox(missing, ui::vbOKOnly | ui::vbCritical, "CALCULATION ERROR !");
        return false;
    }
    return true;
}

// The dialog's PBR leg estimate works with this calculation.
void Attach_Estimate(Calc_Context& cx, const InfltControls& d) {
    if (!d.pbr_leg) return;
    *d.pbr_leg = [&cx](const std::string& row,
                       const std::string& airport) -> std::optional<std::string> {
        const std::optional<Pbr_Leg> leg = PBR_Leg(cx, row, airport);
        if (!leg) return std::nullopt;
        std::string text = Pbr_Leg_Text(airport, *leg);
        Keep_Pbr_Leg(cx, text, *leg);
        return text;
    };
}

void Fill_Rows(const InfltControls& d, const ui::ListBox& rows, int last) {
    d.Lst_RTG->Clear();
    for (int i = 0; i <= last && i < rows.ListCount(); ++i) d.Lst_RTG->AddItem(rows.List(i));
}

} // namespace

void INFLT_Setup(Calc_Context& cx, CalcNeighbours& nb) {
    Program& prg = cx.prg;
    frm_MANAGER& m = prg.frm_manager();
    if (!Route_Chosen(prg, "Select Route for Inflight Planning !   ")) return;
    m.Lbl_COMP.Caption("Inflight Planning :");
    nb.Lbl_PBRTIT().Caption("IFLT to :");
    nb.Lbl_DESPT_TIT().Caption("From :");
    prg.fman.pbr_row = -1;
    m.Lbl_PBR.Caption("");
    m.Lbl_DESPT.Caption("");
    RTE_Load(cx.ld, static_cast<std::int16_t>(m.Lst_COMP.ListIndex()));
    const InfltControls& d = nb.inflt();
    Attach_Estimate(cx, d);
    d.Frm_INFLT->Caption("INFLIGHT PLANNING");
    d.Lbl_RTG->Caption("Select Waypoint to calculate from :");
    d.Lbl_PBR_APT_TIT->Caption("Inflight to :");
    d.Lbl_PBR_APT->Caption(m.Lbl_DESAPT.Caption());
    d.Pic_INFLT->Visible(true);
    const ui::ListBox& rows = prg.frm_dbg().Lst_Calc;
    Fill_Rows(d, rows, rows.ListCount() - 3);
    d.Frm_INFLT->Show();
}

void PBR_Setup(Calc_Context& cx, CalcNeighbours& nb) {
    Program& prg = cx.prg;
    frm_MANAGER& m = prg.frm_manager();
    if (!Route_Chosen(prg, "Select Route for PBR Planning !   ")) return;
    m.Lbl_COMP.Caption("PBR Planning :");
    nb.Lbl_PBRTIT().Caption("PBR to :");
    nb.Lbl_DESPT_TIT().Caption("Decision :");
    RTE_Load(cx.ld, static_cast<std::int16_t>(m.Lst_COMP.ListIndex()));
    const InfltControls& d = nb.inflt();
    Attach_Estimate(cx, d);
    d.Frm_INFLT->Caption("PBR - PLANNING");
    d.Lbl_RTG->Caption("Select Decision Waypoint:");
    d.Lbl_PBR_APT_TIT->Caption("PBR Airport :");
    d.Lbl_PBR_APT->Caption("");
    d.Pic_INFLT->Visible(false);
    d.Frm_INFLT->Show();
    Fill_Rows(d, prg.frm_dbg().Lst_Calc, static_cast<int>(prg.fman.iaf_idx));
    m.Lbl_PBR.Caption("");
    m.Lbl_DESPT.Caption("");
}

} // namespace planner
