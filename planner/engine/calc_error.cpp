/*
 * Turns an exception thrown during a calculation into a false result, with the tables put back
 * first. Calc_Guard takes a Calc_Snapshot before the run, and a failure of whatever type ends in
 * the same restore and message. Taking and restoring both walk the list from Written_Tables, which
 * is what ties saved rows to their control.
 */
#include "planner/engine/calc_error.h"

#include <exception>

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/program.h"
#include "planner/engine/calc_context.h"
#include "platform/ui/host.h"

namespace planner {

namespace {

std::vector<ui::ListControl*> Written_Tables(Calc_Context& cx) {
    Frm_DBG& dbg = cx.prg.frm_dbg();
    return {&dbg.Lst_Calc, &dbg.Lst_MAIN, &dbg.Lst_ALT1,
            &dbg.Lst_ALT2, &dbg.Lst_PBR,  &cx.prg.frm_manager().Lst_AltApt,
            cx.Lst_ALTWARN};
}

} // namespace

void Calc_Fail(const std::string& what) {
    throw CalcError(what);
}

std::string Calc_Error_Text(const std::string& what) {
    return what + "     ";
}

Calc_Snapshot::Calc_Snapshot(Calc_Context& cx) : cx_(cx) {
    for (ui::ListControl* t : Written_Tables(cx)) {
        std::vector<std::string> rows;
        rows.reserve(t->rows().size());
        for (const ui::ListRow& r : t->rows()) rows.push_back(r.text);
        tables_.push_back(std::move(rows));
    }
    cru_fl_text_ = cx.prg.frm_manager().Txt_CruFL.Text();
}

void Calc_Snapshot::restore() const {
    const auto tables = Written_Tables(cx_);
    for (std::size_t i = 0; i < tables.size() && i < tables_.size(); ++i) {
        ui::ListControl& t = *tables[i];
        // Only a table that changed is rebuilt, so a list's current row survives where it can.
        bool same = static_cast<std::size_t>(t.ListCount()) == tables_[i].size();
        // Equal counts are required first, so no row past the list's end is asked for.
        for (std::size_t r = 0; same && r < tables_[i].size(); ++r)
            same = t.List(static_cast<int>(r)) == tables_[i][r];
        if (same) continue;
        t.Clear();
        for (const std::string& row : tables_[i]) t.AddItem(row);
    }
    cx_.prg.frm_manager().Txt_CruFL.Text(cru_fl_text_);
}

bool Calc_Guard(Calc_Context& cx, const std::function<void()>& run) {
    const Calc_Snapshot before(cx);
    std::string what;
    try {
        run();
        return true;
    } catch (const CalcError& e) {
        what = e.what();
    } catch (const std::exception& e) {
        what = std::string("Unexpected failure: ") + e.what();
    } catch (...) {
        what = "Unexpected failure.";
    }
    // Runs before the box, so the earlier rows are back while the message shows.
    before.restore();
    cx.prg.host().MsgBox(Calc_Error_Text(what), ui::vbCritical, kCalcErrorTitle);
    return false;
}

} // namespace planner
