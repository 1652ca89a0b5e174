/*
 * Builds the text block of a route just calculated, appends it to Lst_RC and copies the whole list
 * into the report text box. The block runs from the head row over warnings, notes, route,
 * distances and levels to the weights, with most values set at fixed columns of blank rows. It
 * reads its results from the planning state but also writes there: esad_sum, avg_wc and the
 * rounded trip_time.
 */
#include "planner/output/route_comparison.h"

#include <cmath>
#include <string>

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/mdl_fman.h"
#include "planner/output/block_directives.h"
#include "planner/output/report_context.h"
#include "planner/output/row_template.h"
#include "platform/text/lines.h"
#include "platform/ui/list_control.h"
#include "platform/ui/text_box.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"
#include "shared/time/hhmm.h"

namespace planner {

namespace {

constexpr int kWidth = 70;

// Writes text from `col` without blanking, never lengthening the row.
void At(std::string& row, int col, std::string_view text) {
    shared::Put_Cols(row, col, col + static_cast<int>(text.size()) - 1, text);
}

// A missing or empty list adds nothing, not even its title.
void Items(ui::ListBox& rc, const ui::ListBox* items, const char* title) {
    if (!items || items->ListCount() == 0) return;
    rc.AddItem(std::string(kWidth, ' '));
    rc.AddItem(title);
    for (int i = 0; i < items->ListCount(); ++i) rc.AddItem("- " + items->List(i));
}

} // namespace

void RC_Report(Report_Context& cx, int route_index) {
    MDL_FMAN& s = cx.s();
    const frm_MANAGER& m = cx.m();
    const Frm_DBG& dbg = cx.dbg();
    ui::ListBox* rc = cx.rep().Lst_RC;
    // Without the list the planning state stays unchanged too, so trip_time is then not rounded.
    if (!rc) return;

    // ESAD-weighted sums of this route.
    s.esad_sum = 0;
    double weighted = 0;
    const int last = Last_Row(s.missed_idx, dbg.Lst_MAIN);
    for (int r = 0; r <= last; ++r) {
        const std::string& row = dbg.Lst_MAIN.List(r);
        const double e = shared::Cols_Val(row, 63, 67);
        s.esad_sum += e;
        // Each wind component counts by its ESAD: 20 over 300 and -10 over 100 give 5000 / 400 =
        // 12.5. Route_Sums weights by distance and writes the same avg_wc, so the later call
        // decides its value.
        weighted += shared::Cols_Val(row, 69, 72) * e;
    }
    s.avg_wc = s.esad_sum != 0 ? weighted / s.esad_sum : 0;

    std::string head(76, ' ');
    At(head, 1, Flight_Ident(m));
    At(head, 11, shared::Mid(m.Txt_DATE.Text(), 1, 8));
    At(head, 21, dbg.Lbl_ACFTID.Caption());
    At(head, 35, dbg.Lbl_FLEET.Caption());
    At(head, 47, shared::Mid(m.Lst_COMP.List(route_index), 1, 12));
    At(head, 61, "SEQ" + cx.Num(s.seg_no[1], "000"));
    At(head, 69, "RLS" + cx.Num(s.seg_no[0], "000"));
    rc->AddItem(head);

    Items(*rc, cx.rep().Lst_WARN, "WARNINGS :");
    Items(*rc, cx.rep().Lst_NOTE, "NOTES :");

    rc->AddItem(std::string(kWidth, ' '));
    rc->AddItem("RTE VIA :");
    for (std::string& row : Wrap_Text(m.Txt_via.Text(), '/', 55)) rc->AddItem(std::move(row));

    std::string dist(kWidth, ' ');
    At(dist, 1, "DIST");
    Put_Value(dist, 6, 4, cx.Num(s.gnd_dist, "###0"));
    At(dist, 15, "GCI");
    Put_Value(dist, 19, 3, cx.Num(s.gc_pct, "0"));
    At(dist, 30, "CP");
    // The letter carries the sign and the number is printed without it: -12 gives H and 012. A
    // mean of zero also gets H.
    At(dist, 33, s.avg_wc > 0 ? "T" : "H");
    Put_Value(dist, 34, 3, cx.Num(std::abs(s.avg_wc), "000"));
    At(dist, 45, "ESAD");
    Put_Value(dist, 50, 4, cx.Num(s.esad_sum, "###0"));
    rc->AddItem(dist);

    if (!m.Txt_FLProf.Text().empty()) {
        rc->AddItem("FL-PROFILE :");
        for (std::string& row : Wrap_Text(m.Txt_FLProf.Text(), '-', 60))
            rc->AddItem(std::move(row));
    } else {
        // Without an entered level each route flies the levels its own calculation chose.
        const std::string& entered = m.Txt_CruFL.Text();
        // An entry of 0, or one that does not begin with a number, counts as not entered.
        const std::string levels = shared::Val(entered) != 0 ? entered : s.fl_profile;
        for (std::string& row : Wrap_Text("CRUISE FL " + levels, '-', 60))
            rc->AddItem(std::move(row));
    }

    std::string wts(kWidth, ' ');
    At(wts, 1, "TOF");
    // TOF is in fuel units and the other three amounts are in weight units, so the row mixes units
    // when the two settings differ.
    Put_Value(wts, 5, 6, cx.Fuel(s.tof));
    At(wts, 16, "TOW");
    Put_Value(wts, 20, 6, cx.Weight(s.tow));
    At(wts, 31, "TIF");
    Put_Value(wts, 35, 6, cx.Weight(s.trip_fuel));
    At(wts, 46, "LW");
    // The landing weight the plan of the route prints, not the running weight of its last pass.
    Put_Value(wts, 50, 6, cx.Weight(s.lw));
    At(wts, 61, "EET");
    Put_Value(wts, 65, 5, shared::Min_HHMM(s.trip_time)); // leaves trip_time at whole minutes
    rc->AddItem(wts);

    rc->AddItem(std::string(kWidth, ' '));
    rc->AddItem(std::string(kWidth, '-'));
    rc->AddItem(std::string(kWidth, ' '));

    if (ui::TextBox* out = cx.rep().Txt_OUT) {
        std::string text;
        // The list is not cleared here, so blocks of routes reported before stay above this one in
        // the text.
        for (int i = 0; i < rc->ListCount(); ++i) platform::text::append_crlf(text, rc->List(i));
        // Taken before the move, after which the length of text can no longer be relied on.
        const int end = static_cast<int>(text.size());
        out->Text(std::move(text));
        out->SelStart(end); // the caret at the end keeps the newest block in view
    }
}

} // namespace planner
