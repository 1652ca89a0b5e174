/*
 * Sets the calculation button's caption and its tool-bar key's image and tip from one flag, so the
 * three agree; it starts no calculation itself.
 */
#include "planner/data/loaders/calc_caption.h"

#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"

namespace planner {

void Calc_Caption(Loading& ld, bool scenario) {
    frm_MANAGER& m = ld.prg.frm_manager();
    ld.Cmd_Calc.Caption(scenario ? "&CALCULATION: STOPS/EROPS" : "&CALCULATION");
    m.Toolbar1.ButtonImage(25, scenario ? 20 : 18);
    m.Toolbar1.ButtonToolTip(25, scenario ? "STOPS/EROPS CALCULATION !" : "NORMAL CALCULATION !");
}

} // namespace planner
