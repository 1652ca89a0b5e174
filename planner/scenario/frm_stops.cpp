#include "planner/scenario/frm_stops.h"

#include "planner/data/calc_row.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/program.h"
#include "shared/text/trim.h"

namespace planner {

Frm_STOPS::Frm_STOPS(Program& program) : ui::Form(program.host(), "Frm_STOPS"), prg_(program) {
    Caption("STOPS / ETOPS/ EROPS");
    add(Lst_EAPT, "Lst_EAPT");
    add(Lbl_FILE, "Lbl_FILE");
    add(Cmd_STOPOK, "Cmd_STOPOK");
    Cmd_STOPOK.Caption("&DONE");
    on_load = [this] { Form_Load(); };
    Cmd_STOPOK.on_click = [this] { Cmd_STOPOK_Click(); };
}

void Frm_STOPS::Form_Load() {
    Height(6000);
    center_on_screen();
}

void Frm_STOPS::Cmd_STOPOK_Click() {
    Frm_DBG& dbg = prg_.frm_dbg();
    dbg.Lst_ETOP.Clear();
    for (int i = 0; i < Lst_EAPT.ListCount(); ++i) dbg.Lst_ETOP.AddItem(Lst_EAPT.List(i));
    dbg.Lbl_ETOPFILE.Caption(Lbl_FILE.Caption());
    Hide();
}

void EROPS_WPT(Program& program) {
    Frm_DBG& dbg = program.frm_dbg();
    dbg.Lst_EWPT.Clear();
    for (int i = 0; i < dbg.Lst_Calc.ListCount() - 2; ++i) {
        const std::string& row = dbg.Lst_Calc.List(i);
        if (get(row, calc::PointKind) == "F") continue;
        if (shared::Trim(get(row, Field{100, 104})).empty()) continue;
        if (shared::Trim(get(row, calc::GrossWt)).empty()) continue;
        dbg.Lst_EWPT.AddItem(row);
    }
}

} // namespace planner
