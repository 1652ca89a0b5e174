/*
 * Lays out the waypoint log by a row template whose tokens mark where each value goes. Log_Writer
 * finds the token columns once, then Run prints either the PBR log or the route log followed by
 * the alternates that count. Opening, route and closing rows go through Log_Line, which asks Value
 * for the text of each token present. The output list is also working state: Print and Run read
 * its last row back to drop repeated points and to keep the row that opens an alternate log.
 * Alternate must set fob_start before it prints, because Value subtracts from it.
 */
#include "planner/output/waypoint_log.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/mdl_fman.h"
#include "planner/engine/levels/levels.h"
#include "planner/output/field_placeholders.h"
#include "planner/output/report_context.h"
#include "planner/output/row_template.h"
#include "planner/output/template_lines.h"
#include "platform/ui/list_control.h"
#include "shared/numbers/format.h"
#include "shared/numbers/rounding.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"
#include "shared/time/hhmm.h"

namespace planner {

namespace {

constexpr int kRowWidth = 79;

// The values index kLogTokens: Log_Line casts its loop counter to Tok, so both lists must keep the
// same order.
enum Tok { kAwy, kPos, kFreq, kFl, kMt, kDist, kTme, kAto, kEto, kEta, kEet, kFuel, kFob, kRfu };
struct Log_Token {
    std::string_view token;
    int width;
};
// The widths are those of the values, not of the tokens: "*FOB" has four characters, but its value
// "/...../" takes seven columns.
constexpr std::array<Log_Token, 14> kLogTokens = {{{"!AWY", 6},
                                                   {"*POS", 5},
                                                   {"*FREQ", 6},
                                                   {"*FL ", 4},
                                                   {"*MT ", 4},
                                                   {"*DIST", 5},
                                                   {"*TME", 4},
                                                   {"*ATO", 5},
                                                   {"*ETO", 5},
                                                   {"*ETA", 5},
                                                   {"*EET", 5},
                                                   {"*FUEL", 6},
                                                   {"*FOB", 7},
                                                   {"*RFU", 6}}};

std::string Cols(std::string_view row, int first, int last) {
    return std::string(shared::Cols(row, first, last));
}

std::string Value(Report_Context& cx, Tok t, std::string& r) {
    switch (t) {
    case kAwy:
        return Cols(r, 1, 6);
    case kPos:
        return Cols(r, 8, 12);
    case kFreq:
        return Cols(r, 14, 19);
    case kFl:
        // The result is rounded to a whole number before the factor of ten, so a converted 106.7
        // becomes "1070". The four digits also cover the "S", so a row rewritten here is not
        // converted a second time.
        if (shared::Mid(r, 20, 1) == "S") {
            const double tens =
                shared::Round_Even(FL_ToMetric(shared::Cols_Val(r, 21, 23) / 10)) * 10;
            shared::Put_Cols(r, 20, 23, shared::Format(tens, "0000"));
        }
        return Cols(r, 20, 23);
    case kMt:
        return Cols(r, 25, 28);
    case kDist:
        return Cols(r, 29, 33);
    case kTme: {
        // Minutes become hours with the minutes as decimals: 95 gives h = 1 and 35 / 100, printed
        // as 1.35.
        const double m = shared::Cols_Val(r, 35, 37);
        const double h = std::trunc(m / 60);
        return cx.Num(h + (m - 60 * h) / 100, "0.00");
    }
    case kAto:
    case kEto:
    case kEta:
        return "..../";
    case kEet:
        return Cols(r, 57, 61);
    case kFuel:
        return cx.Fuel(shared::Cols_Val(r, 51, 56));
    case kFob:
        return "/...../";
    case kRfu:
        // What remains is the starting fuel less the fuel used up to this row: 10500 less 2300
        // gives 8200. The result depends on fob_start belonging to the log now being printed.
        return cx.Fuel(cx.s().fob_start - shared::Cols_Val(r, 51, 56));
    }
    return {};
}

using Log_Columns = std::array<int, kLogTokens.size()>;

Log_Columns Log_Columns_Of(const std::string& tmpl) {
    return Token_Columns(tmpl, kLogTokens);
}

bool Log_Line(Report_Context& cx, std::string& row, const std::string& tmpl,
              const Log_Columns& cols) {
    // A row is two characters shorter than its template; the lower bound of 0 keeps a very short
    // template from giving a negative length.
    std::string out(static_cast<std::size_t>(std::max<int>(0, static_cast<int>(tmpl.size()) - 2)),
                    ' ');
    for (std::size_t k = 0; k < kLogTokens.size(); ++k) {
        const int p = cols[k];
        // Column 0 means that the template does not have this token.
        if (p == 0) continue;
        if (p > kLastTokenColumn) return false;
        Put_Value(out, p, kLogTokens[k].width, Value(cx, static_cast<Tok>(k), row));
    }
    // The values are read from the calculation row up to the last token, so it can be replaced
    // only now. After a failure the caller does not get a laid-out row.
    row = std::move(out);
    return true;
}

// The walks of the section over one template.
class Log_Writer {
public:
    // The template is held by reference and must outlive the writer.
    Log_Writer(Report_Context& cx, const std::string& tmpl)
        : cx_(cx), t_(tmpl), cols_(Log_Columns_Of(tmpl)) {}

    bool Run();

private:
    void Add(const std::string& row) { OUT_Add(cx_, row, 0); }
    std::string Last() const {
        const ui::ListBox* l = cx_.rep().Lst_OUT;
        return l ? l->List(l->ListCount() - 1) : std::string();
    }
    void Head_Rows();
    bool Opening(const std::string& start, bool inflight);
    bool Print(std::string row);
    bool Walk_Route(int last);
    void Toc_Tod(int i);
    bool Closing(const std::string& ident, double fuel, double rem, bool eet, bool pbr_leg = false);
    bool Alternate(int n);

    Report_Context& cx_;
    const std::string& t_;
    const Log_Columns cols_;
    std::string a_; // the row that opens the alternate logs
};

void Log_Writer::Head_Rows() {
    const int len = static_cast<int>(t_.size());
    Add(Template_Header(t_, len - 2));
    // The rule is as wide as the rows that Log_Line makes.
    Add(std::string(static_cast<std::size_t>(std::max(0, len - 2)), '-'));
}

// Makes the zero row of the log. An in-flight start fills columns 1-12, which Value reads as
// airway and ident; an airport fills the ident columns alone. The elapsed time is preset to
// "00.00".
bool Log_Writer::Opening(const std::string& start, bool inflight) {
    std::string r(kRowWidth, ' ');
    if (inflight)
        shared::Put_Cols(r, 1, 12, start);
    else
        shared::Put_Cols(r, 8, 11, start);
    shared::Put_Cols(r, 57, 61, "00.00");
    if (!Log_Line(cx_, r, t_, cols_)) return false;
    Add(r);
    return true;
}

// Works on a copy, so the table keeps its calculation row. Leaving a row out counts as success;
// false means that the layout failed.
bool Log_Writer::Print(std::string row) {
    // A row without a level is one no pass calculated; a leg ending on the ground has level 0
    // and is printed.
    if (shared::Trim(shared::Cols(row, 21, 23)).empty()) return true;
    if (!Log_Line(cx_, row, t_, cols_)) return false;
    // Both rows are laid out by now, so the comparison uses columns of the printed row, not of the
    // calculation row. Right after the heading the last row is the opening one, so a route
    // starting with the same point does not print it twice.
    const std::string last = Last();
    // A point repeated in consecutive rows is printed once, but always after a TOC/TOD line.
    if (last.rfind('*', 0) != 0 && shared::Cols(last, 8, 12) == shared::Cols(row, 8, 12))
        return true;
    Add(row);
    return true;
}

void Log_Writer::Toc_Tod(int i) {
    const ui::ListBox& main = cx_.dbg().Lst_MAIN;
    // The last two rows of the table are the TOC and TOD rows. From this column they hold the
    // number, counted from 1, of the row they follow: a 6 prints the line after index 5, and a 0
    // matches none. With ifl_fuel set, the TOC line is left out.
    const int at = cx_.s().rte_ofs + 70;
    const std::string toc = main.ListCount() >= 2 ? main.List(main.ListCount() - 2) : "";
    const std::string tod = main.ListCount() >= 1 ? main.List(main.ListCount() - 1) : "";
    if (cx_.s().ifl_fuel == 0 && shared::Cols_Val(toc, at, at + 4) == i + 1) Add(Cols(toc, 1, 34));
    if (shared::Cols_Val(tod, at, at + 4) == i + 1) Add(Cols(tod, 1, 34));
}

bool Log_Writer::Walk_Route(int last) {
    const ui::ListBox& main = cx_.dbg().Lst_MAIN;
    for (int i = 0; i <= last; ++i) {
        if (!Print(main.List(i))) return false;
        // Called even when Print left the row out, so a TOC or TOD line is not lost with a
        // repeated point.
        Toc_Tod(i);
    }
    return true;
}

// Lays out a blank row with the airport ident, then writes the totals over it. The totals must
// come after Log_Line, which puts its own values, read from the blank row, into the same columns.
bool Log_Writer::Closing(const std::string& ident, double fuel, double rem, bool eet,
                         bool pbr_leg) {
    std::string r(kRowWidth, ' ');
    shared::Put_Cols(r, 8, 11, ident);
    if (pbr_leg) {
        // The PBR airport's row ends the leg from the decision point: the distance and the
        // minutes of the PBR label.
        const std::string& pbr = cx_.m().Lbl_PBR.Caption();
        shared::Put_Cols(r, 29, 33, shared::Cols(pbr, 6, 10));
        // Hours and minutes of the label are joined to minutes, as in a calculation row: 01 and 35
        // give "095", which Value prints as 1.35. This has to stand in the row before Log_Line
        // reads it.
        const double minutes = shared::Cols_Val(pbr, 19, 20) * 60 + shared::Cols_Val(pbr, 22, 23);
        shared::Put_Cols(r, 35, 37, shared::Format(minutes, "000"));
    }
    if (!Log_Line(cx_, r, t_, cols_)) return false;
    if (const int p = cols_[kEet]; p && eet)
        Put_Value(r, p, 5, shared::Min_HHMM(cx_.s().trip_time));
    if (const int p = cols_[kFuel]) Put_Value(r, p, 5, cx_.Fuel(fuel));
    if (const int p = cols_[kRfu]) Put_Value(r, p, 5, cx_.Fuel(rem));
    Add(r);
    return true;
}

bool Log_Writer::Alternate(int n) {
    MDL_FMAN& s = cx_.s();
    const frm_MANAGER& m = cx_.m();
    const ui::ListBox& table = n == 1 ? cx_.dbg().Lst_ALT1 : cx_.dbg().Lst_ALT2;
    if (FF_Check(cx_, n == 1 ? "ALT1" : "ALT2") == -1) Add(kPageBreakRow);
    Add(std::string(kRowWidth, ' '));
    Add(std::string("ALTERNATE ") + (n == 1 ? "1" : "2") + " :  BASED ON MIN FUEL CALULATION !");
    Head_Rows();
    // Assigned anew for each alternate, so nothing carries over from the first to the second. With
    // tof 30000, trip_fuel 20000 and trip_add 500 the log starts at 10500.
    s.fob_start = s.tof - s.trip_fuel + s.trip_add;
    // Under the combined option the second alternate is flown after the first: its log starts
    // lower by the first leg's alternate fuel, in kilograms as the row holds it.
    if (n == 2 && m.Opt_ALT12.Value())
        s.fob_start -= shared::Cols_Val(m.Lst_AltApt.List(1), 12, 17);
    // This row was laid out when it was first printed, so it is added as it stands.
    Add(a_);
    // The upper limit leaves out the last two rows of the table: with 10 rows the walk ends at
    // index 7.
    for (int i = 0; i <= table.ListCount() - 3; ++i) {
        if (i > 0 && shared::Trim(shared::Cols(a_, 34, 67)).empty()) break;
        if (!Print(table.List(i))) return false;
    }
    // Taken before Closing adds the totals row, so that the second alternate's log opens with a
    // route row.
    if (n == 1 && (s.alt_bits & 10) == 10) a_ = Last();
    const std::string alt_row = m.Lst_AltApt.List(n - 1);
    const double f = shared::Cols_Val(alt_row, 12, 17);
    return Closing(std::string(shared::Mid(alt_row, 1, 4)), f, s.fob_start - f, false);
}

bool Log_Writer::Run() {
    MDL_FMAN& s = cx_.s();
    const frm_MANAGER& m = cx_.m();
    const ui::ListBox& main = cx_.dbg().Lst_MAIN;
    const std::string pad(kRowWidth, ' ');
    // The PBR log stands alone: this branch returns before the route and alternate logs.
    if (s.pbr_stage >= 2) {
        if (FF_Check(cx_, "PBR") == -1) Add(kPageBreakRow);
        Add("PBR-FLIGHTPLAN:" + pad.substr(0, 64));
        Head_Rows();
        // The PBR route starts at the departure, so its log opens there.
        if (!Opening(std::string(shared::Mid(m.Lbl_DEPAPT.Caption(), 1, 4)), false)) return false;
        if (!Walk_Route(Last_Row(s.pbr_row, main))) return false;
        return Closing(std::string(shared::Mid(m.Lbl_PBR.Caption(), 1, 4)), s.trip_fuel, s.rem_fuel,
                       true, true);
    }
    if (FF_Check(cx_, "OFP") == -1) Add(kPageBreakRow);
    Add("FLIGHTPLAN:" + pad.substr(0, 68));
    Head_Rows();
    const bool inflight = s.ifl_fuel > 0;
    const ui::ListBox* rtg = inflight ? cx_.nb.inflt().Lst_RTG : nullptr;
    const std::string start =
        inflight ? std::string(shared::Mid(rtg ? rtg->List(rtg->ListIndex()) : "", 1, 12))
                 : std::string(shared::Mid(m.Lbl_DEPAPT.Caption(), 1, 4));
    if (!Opening(start, inflight)) return false;
    if (!Walk_Route(Last_Row(s.missed_idx, main))) return false;
    // Must come before Closing: the alternate logs open with the last route row, not with the
    // totals.
    a_ = Last();
    if (!Closing(std::string(shared::Mid(m.Lbl_DESAPT.Caption(), 1, 4)), s.trip_fuel, s.rem_fuel,
                 true))
        return false;
    // Both bits of the mask must be set: alt_bits 7 prints the first alternate alone, since 7 & 10
    // is 2, while 15 prints both.
    if ((s.alt_bits & 5) == 5 && cx_.dbg().Lst_ALT1.ListCount() > 0 && !Alternate(1)) return false;
    if ((s.alt_bits & 10) == 10 && cx_.dbg().Lst_ALT2.ListCount() > 0 && !Alternate(2))
        return false;
    return true;
}

} // namespace

bool AWY_Line(Report_Context& cx, std::string& row, const std::string& tmpl) {
    // Finds the token columns anew on each call, whereas Log_Writer keeps them for its whole
    // section.
    return Log_Line(cx, row, tmpl, Log_Columns_Of(tmpl));
}

bool Dir_AWY(Report_Context& cx, const std::string& tmpl) {
    return Log_Writer(cx, tmpl).Run();
}

} // namespace planner
