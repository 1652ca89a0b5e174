/*
 * Two lookups turn a weight into a level and store it in cru_fl, one for ordinary route points and
 * one limited to a track's usable levels. A separate check fits a caller's level to the
 * cruising-level rules and never touches cru_fl, so the caller must carry its result on. That
 * check works in the unit of the loaded rules, and levels go in and come out in hundreds of feet.
 */
#include "planner/engine/levels/levels.h"

#include <algorithm>

#include "planner/data/calc_row.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"
#include "planner/engine/calc_context.h"
#include "shared/numbers/rounding.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"

namespace planner {

double FL_ToMetric(double x) {
    return x * 3.048;
}
double FL_FromMetric(double x) {
    return x / 3.048;
}
bool Metric_Row(const MDL_FMAN& f, std::string_view row) {
    return shared::Cols(row, f.rte_ofs + 151, f.rte_ofs + 151) == "2";
}

double Metric_Tens(double level) {
    return shared::Round_Even(level / 10 * 3.048) * 10;
}

void Get_FL(Calc_Context& cx, double weight, int row) {
    MDL_FMAN& f = cx.prg.fman;
    if (f.alt_fl > 0) {
        f.cru_fl = f.alt_fl;
        return;
    }
    Frm_DBG& dbg = cx.prg.frm_dbg();
    if (dbg.Lst_FLTLVL.ListCount() < 2) return;
    frm_MANAGER& m = cx.prg.frm_manager();
    double level = 0;
    // A blank planned level falls back to the entered one. If either reads as 0, level stays 0 and
    // the weight table decides below.
    if (m.Chk_SelFL.Value() == ui::vbChecked) {
        const std::string_view planned = get(dbg.Lst_Calc.List(row), calc::PlannedLevel);
        if (planned != "   ")
            level = shared::Val(planned);
        else if (shared::Val(m.Txt_CruFL.Text()) != 0)
            level = shared::Val(m.Txt_CruFL.Text());
    }
    if (level == 0) {
        const Weight_Level* line = cx.weight_levels.first_at_least(dbg.Lst_FLTLVL, weight);
        level = line ? line->level : 0;
    }
    f.cru_fl = level;
}

void Get_FLTLVL(Calc_Context& cx, double weight) {
    MDL_FMAN& f = cx.prg.fman;
    Frm_DBG& dbg = cx.prg.frm_dbg();
    const Weight_Level* line = cx.weight_levels.first_at_least(dbg.Lst_FLTLVL, weight);
    if (!line) {
        f.cru_fl = 0;
        return;
    }
    const double target = line->level;
    const auto& usable = dbg.Lst_OTS_FL.rows();
    if (usable.empty()) {
        f.cru_fl = 0;
        return;
    }
    const double last = shared::Val(usable.back().text);
    double taken = last;
    // The first listed level at or above the target wins, so the list order matters: with 310,
    // 330, 350 a target of 320 takes 330, and 370 takes the last, 350.
    for (const ui::ListRow& r : usable) {
        const double lv = shared::Val(r.text);
        if (lv >= target) {
            taken = lv;
            break;
        }
    }
    if (taken > last) taken = last;
    f.cru_fl = taken;
}

bool Get_CRT_FL(Calc_Context& cx, double& level, double track, int mode, double* rules_end) {
    if (rules_end != nullptr) *rules_end = 0;
    const MDL_FMAN& f = cx.prg.fman;
    if (f.track_state == 1) return true;
    double limit = level;
    const double max_fl = shared::Val(cx.prg.frm_manager().Lbl_CruMAX.Caption());
    // The cap comes before the metric conversion because Lbl_CruMAX is compared in hundreds of
    // feet.
    if (limit > max_fl) limit = max_fl;
    const bool metric = shared::Cols(f.crt_head, 10, 10) == "M";
    if (metric) limit = FL_ToMetric(limit);
    const double t = track == 360 ? 0 : track;
    bool checked = false, in_range = false;
    double taken = 0, top = 0;
    for (const Rule_Line& r : cx.crt_rules.get(cx.prg.frm_dbg().Lst_ODD, cx.ld.crt_files.fills())) {
        if (r.from > t || r.to < t) continue;
        top = in_range ? std::max(top, r.level) : r.level;
        in_range = true;
        // Later matches overwrite earlier ones, so rules in ascending order give the highest that
        // qualifies. With levels 290, 310, 330, a step of 20 and a limit of 300, mode 0 takes 290
        // and mode 1 takes 310.
        if (r.level - mode * r.step <= limit) {
            taken = r.level;
            checked = true;
        }
    }
    // Rules that end below the level asked for give no level for it: such a file is cut short
    // (or does not reach the aircraft's levels), and its top level would be flown instead.
    if (in_range && top < limit) {
        if (rules_end != nullptr) *rules_end = metric ? FL_FromMetric(top) : top;
        return false;
    }
    // With no match the caller's level stays as it was, without the cap. A metric 1130 comes back
    // as about 370.7, unrounded.
    if (checked) level = metric ? FL_FromMetric(taken) : taken;
    return checked;
}

} // namespace planner
