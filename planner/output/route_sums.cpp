/*
 * Walks the main table once to sum distance, ESAD and wind over the route, and leaves esad_sum,
 * max_fl and avg_wc in the planning state. For each leg it also adds a check row with the running
 * sums to List1, followed by the leg's own row for comparison.
 */
#include "planner/output/route_sums.h"

#include <algorithm>
#include <string>

#include "planner/data/frm_dbg.h"
#include "planner/data/mdl_fman.h"
#include "planner/output/report_context.h"
#include "platform/ui/list_control.h"
#include "shared/numbers/format.h"
#include "shared/numbers/locale_numbers.h"
#include "shared/numbers/rounding.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"

namespace planner {

namespace {

constexpr int kCheckWidth = 100;

void Put(std::string& row, int first, int last, std::string_view text) {
    shared::Put_Cols(row, first, last, text);
}

} // namespace

void Route_Sums(Report_Context& cx) {
    MDL_FMAN& s = cx.s();
    Frm_DBG& dbg = cx.dbg();
    const ui::ListBox& main = dbg.Lst_MAIN;
    double dist_sum = 0, wind_sum = 0;
    s.esad_sum = 0;
    s.max_fl = 0;
    s.avg_wc = 0;
    dbg.List1.Clear();
    const int last = Last_Row(s.missed_idx, main);
    // An in-flight plan sums the legs still to fly; the ones behind were never calculated.
    const int first = s.ifl_fuel > 0 ? std::max<int>(s.pass_first, 0) : 0;
    for (int i = first; i <= last; ++i) {
        const std::string& row = main.List(i);
        const double d = shared::Val_Loc(shared::Cols(row, 29, 33));
        const double e = shared::Val_Loc(shared::Cols(row, 63, 67));
        const double w = shared::Val(shared::Cols(row, 69, 72));
        dist_sum += d;
        s.esad_sum += shared::Cols_Val(row, 63, 67);
        wind_sum += w * d;
        // Both sums guard the mean: rows with an ESAD but no distance must not divide by zero.
        s.avg_wc = s.esad_sum != 0 && dist_sum != 0 ? wind_sum / dist_sum : 0;
        s.max_fl = std::max(s.max_fl, shared::Cols_Val(row, 21, 23));

        std::string check(kCheckWidth, ' ');
        Put(check, 1, 13, shared::Cols(row, 1, 13));
        Put(check, 15, 16, "**");
        Put(check, 20, 25, shared::Fmt_Dot(s.esad_sum, "0000.0"));
        Put(check, 29, 34, shared::Fmt_Dot(dist_sum, "0000.0"));
        Put(check, 51, 54, shared::Fmt_Dot(e * w, "0000"));
        Put(check, 63, 67, shared::Cols(row, 63, 67));
        Put(check, 70, 74, shared::Format(s.avg_wc, "0000"));
        Put(check, 75, 78, shared::Cols(row, 69, 72));
        // Solves e = d * tas / (tas + w) for the airspeed: d 440, e 400 and w 50 give 20000 / 40 =
        // 500.00. The first test keeps the divisor above zero, the second keeps the result above
        // zero.
        if (d - e > 0 && e * w > 0)
            Put(check, 86, 91, shared::Fmt_Dot(e * w / (d - e), "0.00"));
        else {
            // The "!" marks a value copied from the row instead of worked out; the resize pads a
            // short text so that the mark stays in column 90.
            std::string tas(shared::Cols(row, 86, 89));
            tas.resize(4, ' ');
            Put(check, 86, 90, tas + "!");
        }
        Put(check, 95, 100, shared::Format(wind_sum, "0"));
        dbg.List1.AddItem(std::move(check));
        dbg.List1.AddItem(row);
    }
    dbg.List1.AddItem("TOC and TOD:");
    dbg.List1.AddItem(main.List(main.ListCount() - 2));
    dbg.List1.AddItem(main.List(main.ListCount() - 1));
    // Rounded to tenths only after the walk, so the running means in the check rows come from
    // unrounded values: 12.34 ends as 12.3.
    s.avg_wc = shared::Round_Even(s.avg_wc * 10) / 10;
}

} // namespace planner
