#include "planner/scenario/frm_inflt.h"

#include "planner/data/calc_row.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"
#include "shared/numbers/locale_numbers.h"
#include "shared/text/trim.h"

namespace planner {

Frm_INFLT::Frm_INFLT(Program& program, Loading& loading)
    : ui::Form(program.host(), "Frm_INFLT"), prg_(program), ld_(loading) {
    add(Lbl_RTG, "Lbl_RTG");
    add(Lst_RTG, "Lst_RTG");
    add(Lbl_PBR_APT_TIT, "Lbl_PBR_APT_TIT");
    add(Lbl_PBR_APT, "Lbl_PBR_APT");
    add(Pic_INFLT, "Pic_INFLT");
    add(Txt_OFL, "Txt_OFL");
    add(Txt_FUEL, "Txt_FUEL");
    add(Txt_ZFW_EFF, "Txt_ZFW_EFF");
    add(Cmd_PBR_APT, "Cmd_PBR_APT");
    add(Cmd_IN_OK, "Cmd_IN_OK");
    for (ui::Control* c :
         {static_cast<ui::Control*>(&Txt_OFL), static_cast<ui::Control*>(&Txt_FUEL),
          static_cast<ui::Control*>(&Txt_ZFW_EFF)})
        c->Container(&Pic_INFLT);
    Cmd_PBR_APT.Caption("GET &AIRPORT");
    Cmd_IN_OK.Caption("&OK");
    Cmd_IN_OK.on_click = [this] { Cmd_IN_OK_Click(); };
    links_ = {this,       &Lbl_RTG, &Lbl_PBR_APT_TIT, &Lbl_PBR_APT, &Lst_RTG,
              &Pic_INFLT, &Txt_OFL, &Txt_FUEL,        &Txt_ZFW_EFF};
}

void Frm_INFLT::Cmd_IN_OK_Click() {
    MDL_FMAN& s = prg_.fman;
    frm_MANAGER& m = prg_.frm_manager();
    const int row = Lst_RTG.ListIndex();
    s.pbr_row = row;
    const std::string airport = Lbl_PBR_APT.Caption();
    const bool has_position =
        row >= 0 && !shared::Trim(get(Lst_RTG.List(row), Field{100, 104})).empty();
    const bool pbr = m.Lbl_COMP.Caption().rfind("PBR", 0) == 0;
    if (airport.empty() || !has_position) {
        m.Lbl_COMP.Caption("Actual Flight :");
    } else if (pbr) {
        m.Lbl_PBR.Caption(pbr_leg ? pbr_leg(row, airport) : airport);
        m.Lbl_DESPT.Caption(Lst_RTG.List(row));
        m.Lbl_COMP.Caption("PBR Planning :");
    } else {
        const double fuel = shared::Val_Loc(Txt_FUEL.Text());
        const double level = shared::Val_Loc(Txt_OFL.Text());
        if (fuel > 0 && level > 0) {
            s.ifl_fuel = s.fuel_fac * fuel;
            s.ifl_lvl = level;
            s.ifl_zfw = shared::Val_Loc(Txt_ZFW_EFF.Text());
            m.Lbl_PBR.Caption(airport);
            m.Lbl_DESPT.Caption(Lst_RTG.List(row));
            prg_.frm_dbg().Lst_PBR.Clear();
            m.Lbl_COMP.Caption("Inflight Planning :");
            ld_.Cmd_Calc.Caption("&CALCULATION");
        }
    }
    Unload();
}

} // namespace planner
