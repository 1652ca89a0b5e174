#include "planner/output/output_driver.h"

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/program.h"
#include "platform/ui/list_control.h"
#include "shared/numbers/format.h"
#include "shared/numbers/locale_numbers.h"
#include "shared/time/dates.h"
#include "shared/time/hhmm.h"

namespace planner {

Output_Driver::Output_Driver(Program& program, CalcNeighbours& neighbours)
    : prg_(program), nb_(neighbours) {}

void Output_Driver::Out_Gen() {
    MDL_FMAN& s = prg_.fman;
    frm_MANAGER& m = prg_.frm_manager();
    s.info_only = -1;
    const double taxi = shared::Val_Loc(m.Txt_Toff.Text()) + shared::Val_Loc(m.Txt_Tin.Text());
    double sta = shared::HHMM_Min(std::string_view(m.Txt_DEPTime.Text())) + taxi + s.trip_time;
    double eet = taxi + s.trip_time;
    m.Txt_DESTime.Text(shared::Min_HHMM(sta));
    m.Txt_EET.Text(shared::Min_HHMM(eet));
}

void Output_Driver::RC_Report(int route_index) {
    MDL_FMAN& s = prg_.fman;
    frm_MANAGER& m = prg_.frm_manager();
    ui::ListBox* rc = nb_.report().Lst_RC;
    if (!rc) return;
    double trip_time = s.trip_time;
    const double wt = s.out_wt_fac != 0 ? s.out_wt_fac : 1;
    rc->AddItem("FLIGHT " + m.Txt_FltNr.Text() + "  " + shared::Date_Str(s.flt_date, 4) + "  " +
                prg_.frm_dbg().Lbl_ACFTID.Caption() + "  ROUTE " + m.Lst_COMP.List(route_index));
    for (ui::ListBox* list : {nb_.report().Lst_WARN, nb_.report().Lst_NOTE})
        if (list)
            for (int i = 0; i < list->ListCount(); ++i) rc->AddItem(list->List(i));
    rc->AddItem("DIST " + shared::Format(s.gnd_dist, "0000") + " NM  TRIP FUEL " +
                shared::Format(s.trip_fuel / wt, s.out_wt_fmt) + "  TRIP TIME " +
                shared::Min_HHMM(trip_time) + "  TOW " + shared::Format(s.tow / wt, s.out_wt_fmt) +
                "  LW " + shared::Format(s.lw / wt, s.out_wt_fmt));
}

} // namespace planner
