#include "planner/output/report_context.h"

#include <algorithm>
#include <cmath>

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/program.h"
#include "platform/ui/list_control.h"
#include "shared/numbers/format.h"
#include "shared/numbers/regional.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace planner {

MDL_FMAN& Report_Context::s() const {
    return prg.fman;
}

frm_MANAGER& Report_Context::m() const {
    return prg.frm_manager();
}

Frm_DBG& Report_Context::dbg() const {
    return prg.frm_dbg();
}

ui::ComboBox* Report_Context::Cbo_CRUMod() const {
    // The loaders register their stand-in of the main window's list on the main window.
    return dynamic_cast<ui::ComboBox*>(prg.frm_manager().control("Cbo_CRUMod"));
}

std::string Report_Context::Num(double value, std::string_view pattern) const {
    return shared::Format_Regional(value, pattern, sep);
}

std::string Report_Context::Fuel(double kg) const {
    return Num(kg / s().out_fuel_fac, s().out_fuel_fmt);
}

std::string Report_Context::Weight(double kg) const {
    return Num(kg / s().out_wt_fac, s().out_wt_fmt);
}

std::string Flight_Ident(const frm_MANAGER& m) {
    const std::string& airline = m.Cbo_AIRLN.List(m.Cbo_AIRLN.ListIndex());
    // Without its sign: a "-" would split the ATC message's item 7 and the plan's file name.
    return std::string(shared::Trim(shared::Mid(airline, 1, 4))) +
           shared::Format(std::fabs(shared::Val(m.Txt_FltNr.Text())), "0000");
}

int Last_Row(double idx, const ui::ListControl& table) {
    const double last = table.ListCount() - 1;
    if (!(idx >= 0)) return -1; // negative or not a number
    return static_cast<int>(std::min(std::trunc(idx), last));
}

} // namespace planner
