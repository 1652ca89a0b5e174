/*
 * Builds the loaders' context and ties it to the main window. The constructor registers its own
 * controls there by name, sets their styles, captions and containers, and then routes the list
 * clicks to its handlers.
 */
#include "planner/data/loaders/loading.h"

#include "planner/data/frm_manager.h"
#include "planner/data/program.h"

namespace planner {

Loading::Loading(Program& program) : prg(program) {
    frm_MANAGER& m = prg.frm_manager();
    m.add(cbo_FLEET, "cbo_FLEET");
    m.add(Cbo_CRUMod, "Cbo_CRUMod");
    m.add(Lbl_CRUREM, "Lbl_CRUREM");
    m.add(Lbl_ZFWEXP, "Lbl_ZFWEXP");
    m.add(Cmd_EROPS, "Cmd_EROPS");
    m.add(Cmd_Calc, "Cmd_Calc");
    m.add(Cmd_OUT, "Cmd_OUT");
    m.add(Cmd_PBR, "Cmd_PBR");
    m.add(Cmd_INFLT, "Cmd_INFLT");
    m.add(mnu_GETSEG, "mnu_GETSEG");
    cbo_FLEET.Style(ui::vbComboDropdownList);
    Cbo_CRUMod.Style(ui::vbComboDropdownList);
    cbo_FLEET.Container(&m.Frame_WaB);
    Lbl_ZFWEXP.Container(&m.Frame_WaB);
    Cmd_EROPS.Caption("STOPS / EROPS");
    Cmd_Calc.Caption("&CALCULATION");
    mnu_GETSEG.Caption("Open Segment File");
    mnu_GETSEG.Parent(&m.mnu_file); // an item of the FLIGHT menu, not a title of its own
    Cmd_OUT.Caption("&OUTPUT");
    cboAPT.Style(ui::vbComboDropdownList);

    // The handlers hold a pointer to this object, so it must stay at its address for as long as
    // the controls can be clicked.
    m.Cbo_AIRLN.on_click = [this] { Cbo_AIRLN_Click(); };
    m.Cbo_ACFT.on_click = [this] { Cbo_ACFT_Click(); };
    cbo_FLEET.on_click = [this] { cbo_FLEET_Click(); };
    Cbo_CRUMod.on_click = [this] { Cbo_CRUMod_Click(); };
    m.Chk_SelFL.on_click = [this] { Chk_SelFL_Click(); };
    m.Lst_Flight.on_click = [this] { Lst_Flight_Click(); };
    m.Lst_COMP.on_click = [this] { Lst_COMP_Click(); };
}

std::unique_ptr<Loading> install_loading_handlers(Program& program) {
    // On the heap the object keeps its address when the returned pointer is moved, so the
    // installed handlers stay valid.
    return std::make_unique<Loading>(program);
}

} // namespace planner
