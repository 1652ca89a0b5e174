/*
 * Points a new context at its own controls, so calculations can run before any window attaches;
 * frm_Wind is set last, once own_wind_ has been constructed.
 */
#include "planner/engine/calc_context.h"

#include "planner/data/program.h"

namespace planner {

Calc_Context::Calc_Context(Program& program, Loading& loading)
    : prg(program), ld(loading), Lst_ALTWARN(&own_altwarn_), Lbl_Wsel{}, Chk_RTG(&own_chk_rtg_),
      frm_Wind(nullptr), own_wind_(program.host(), program.frm_dbg()) {
    for (std::size_t i = 0; i < own_wsel_.size(); ++i) {
        own_wsel_[i].Caption("none*");
        Lbl_Wsel[i] = &own_wsel_[i];
    }
    frm_Wind = &own_wind_;
}

} // namespace planner
