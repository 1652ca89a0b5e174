/*
 * Builds the result group of a critical point. The point line comes first, interpolated back from
 * the leg's end row; the table lookups then read the printed fuel from it and the diversion lines
 * the printed weight, so it must be complete before either. A diversion line with a table speed
 * leaves its time and fuel in the shared MDL_FMAN, and the returned time feeds the airports'
 * windows. The group reaches Lst_ETOUT after both diversions, followed by a range warning if the
 * status calls for one.
 */
#include "planner/scenario/erops/erops_point.h"

#include <optional>

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/program.h"
#include "planner/scenario/erops/erops_tables.h"
#include "planner/scenario/erops/erops_times.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/time/hhmm.h"

namespace planner {

namespace {

// The width of the headings, whose STATUS column starts at 65 like the last field written below.
constexpr std::size_t kWidth = 70;

// kg per output unit; units not set yet count as kilograms.
double Factor(double fac) {
    return fac != 0 ? fac : 1;
}

std::string Mode_Word(const std::string& mode) {
    return mode == "S" ? "STOPS" : "EROPS";
}

// One lookup of a STOPS/EROPS table for the fuel on board printed on the point line.
struct Table_Lookup {
    std::string name, level_label;
    double tas = 0, fuel_flow = 0;
};

// The point line must already hold columns 33-38. The printed figure is turned back into
// kilograms: 45.2 under a factor of 1000 becomes 45200.
Table_Lookup Lookup(Program& prg, const std::string& letter, const std::string& point_line) {
    Table_Lookup t;
    const double fob = Factor(prg.fman.out_fuel_fac) * shared::Cols_Val(point_line, 33, 38);
    EROPS_Divert(prg, letter, t.name, t.level_label, fob, t.tas, t.fuel_flow);
    return t;
}

struct Point {
    std::string line;
    double fob = 0; // kg
    double eet = 0; // minutes from take-off, whole
};

// The row describes the leg's end, so the share f of the leg still ahead is taken back from it.
// With f 0.25, leg fuel 400, 6000 burnt, leg time 8 and 120 minutes elapsed, the point has 5900
// burnt at 118 minutes.
Point Point_Line(Program& prg, const std::string& row, double f, double dist,
                 const std::string& pos, const std::string& mode, const std::string& kind) {
    const MDL_FMAN& s = prg.fman;
    const double fuel_fac = Factor(s.out_fuel_fac), wt_fac = Factor(s.out_wt_fac);
    const double rest = shared::Cols_Val(row, 39, 42) * f;
    const double burnt = shared::Cols_Val(row, 51, 56);
    Point p;
    p.fob =
        s.fuel_fac * shared::Val(prg.frm_manager().Txt_FuelLD.Text()) - burnt - s.taxi_fuel + rest;
    p.eet = shared::HHMM_Min(shared::Cols(row, 57, 61)) - shared::Cols_Val(row, 35, 37) * f;
    p.line.assign(kWidth, ' ');
    std::string& l = p.line;
    shared::Put_Cols(l, 1, 4, kind);
    shared::Put_Cols(l, 7, 11, shared::Cols(row, 8, 12));
    shared::Put_Cols(l, 13, 16, shared::Format(dist, "0000"));
    shared::Put_Cols(l, 19, 23, shared::Min_HHMM(p.eet));
    shared::Put_Cols(l, 25, 30, shared::Format((burnt - rest) / fuel_fac, s.out_fuel_fmt));
    shared::Put_Cols(l, 33, 38, shared::Format(p.fob / fuel_fac, s.out_fuel_fmt));
    // The row's weight is that at the leg's end, so the fuel not yet burnt on the leg is added.
    shared::Put_Cols(l, 41, 46,
                     shared::Format((shared::Cols_Val(row, 44, 49) + rest) / wt_fac, s.out_wt_fmt));
    // Degrees and hundredths as the position text holds them: cut, not rounded.
    const std::string_view q(pos);
    // For example, "05130456-01045999" prints as 51.30N/010.45W, where rounding would have given
    // 010.46W.
    shared::Put_Cols(l, 49, 55,
                     std::string(shared::Cols(q, 2, 3)) + "." + std::string(shared::Cols(q, 4, 5)) +
                         (shared::Cols(q, 1, 1) == "-" ? "S/" : "N/"));
    shared::Put_Cols(l, 56, 62,
                     std::string(shared::Cols(q, 10, 12)) + "." +
                         std::string(shared::Cols(q, 13, 14)) +
                         (shared::Cols(q, 9, 9) == "-" ? "W" : "E"));
    shared::Put_Cols(l, 65, 69, Mode_Word(mode));
    return p;
}

// A diversion line to the airport of scenario line `airport`; the diversion time in whole
// minutes when the table gives a speed, else nothing.
std::optional<double> Diversion_Line(Program& prg, const std::string& kind,
                                     const std::string& airport, double esad, const Table_Lookup& t,
                                     const Point& p, std::string& out) {
    MDL_FMAN& s = prg.fman;
    const double fuel_fac = Factor(s.out_fuel_fac), wt_fac = Factor(s.out_wt_fac);
    out.assign(kWidth, ' ');
    shared::Put_Cols(out, 1, 5, kind);
    shared::Put_Cols(out, 7, 10, shared::Cols(airport, 1, 4));
    shared::Put_Cols(out, 13, 16, shared::Format(esad, "0000"));
    shared::Put_Cols(out, 65, 69, shared::Cols(airport, 13, 17));
    // Leaves before the divisions by the speed; the line keeps its airport and distance, and
    // leg_time and leg_fuel keep their earlier values.
    if (t.tas == 0) return std::nullopt;
    // An ESAD of 300 at a speed of 450 takes 40 minutes; with a fuel flow of 2400 and both factors
    // 1 it burns 1600.
    s.leg_time = esad * 60 / t.tas;
    s.leg_fuel = esad * t.fuel_flow * s.ff_fac * s.bias_fac / t.tas;
    shared::Put_Cols(out, 19, 23, shared::Min_HHMM(s.leg_time));
    shared::Put_Cols(out, 25, 30, shared::Format(s.leg_fuel / fuel_fac, s.out_fuel_fmt));
    shared::Put_Cols(out, 33, 38,
                     shared::Format((s.leg_fuel + s.req_res) / fuel_fac, s.out_fuel_fmt));
    // The weight is read back in output units, so it returns to kilograms before the diversion
    // fuel is taken off.
    shared::Put_Cols(
        out, 41, 46,
        shared::Format((wt_fac * shared::Cols_Val(p.line, 41, 46) - s.leg_fuel) / wt_fac,
                       s.out_wt_fmt));
    shared::Put_Cols(out, 49, 59, t.name.substr(0, 3) + "/" + t.level_label);
    // With 9000 for the diversion, 2000 in reserve and 10400 on board, 600 is lacking. The largest
    // shortfall is kept, not the sum.
    const double shortfall = s.leg_fuel + s.req_res - p.fob;
    if (shortfall > 0 && shortfall > s.ero_fuel) s.ero_fuel = shortfall;
    return s.leg_time;
}

std::string Time(double minutes) {
    return shared::Min_HHMM(minutes);
}

} // namespace

void EROPS_Point(Program& prg, int j, int k, double L, double esad_next, double esad_prev,
                 double dist, const std::string& point, const std::string& mode,
                 std::string& status, const std::string& kind) {
    Frm_DBG& dbg = prg.frm_dbg();
    const MDL_FMAN& s = prg.fman;
    const ui::ListBox& etop = dbg.Lst_ETOP;
    const std::string& behind = etop.List(k - 1);
    const std::string& ahead = etop.List(k);
    const double taxi = shared::Val(prg.frm_manager().Txt_Toff.Text());
    const double f = L != 0 ? dist / L : 0;
    const Point p = Point_Line(prg, dbg.Lst_EWPT.List(j), f, dist, point, mode, kind);

    std::string first, second;
    if (kind == "ETP:") {
        const Table_Lookup t = Lookup(prg, mode, p.line);
        if (const auto ret = Diversion_Line(prg, "RET:", behind, esad_prev, t, p, first)) {
            // The airport behind stays open until an hour after the return could arrive: departure
            // 600, taxi 15, EET 120 and diversion 50 give minute 845.
            Put_Time_Field(prg, k - 1, 29, 33, Time(s.dep_min + 60 + taxi + p.eet + *ret));
            Put_Time_Field(prg, k - 1, 44, 48, Mode_Word(mode));
        }
        if (const auto fwd = Diversion_Line(prg, "FWD:", ahead, esad_next, t, p, second)) {
            // The window ahead opens an hour before the arrival written here: departure 600, EET
            // 120 and diversion 45 give 765 and 705. No taxi time enters.
            Put_Time_Field(prg, k, 13, 17, Time(s.dep_min + p.eet + *fwd));
            Put_Time_Field(prg, k, 21, 25, Time(s.dep_min + p.eet + *fwd - 60));
            // The last alternate has no following pair whose return line would set its closing
            // time, so the trip time sets it.
            if (k == etop.ListCount() - 1)
                Put_Time_Field(prg, k, 29, 33, Time(s.dep_min + 75 + s.trip_time));
            Put_Time_Field(prg, k, 36, 40, Mode_Word(mode));
        }
    } else {
        // An entry is measured to the airport behind and an exit to the one ahead; both lines go
        // to that same airport, one from each table.
        const bool entry = kind == "EEP:";
        const std::string& airport = entry ? behind : ahead;
        const double esad = entry ? esad_prev : esad_next;
        const auto stops =
            Diversion_Line(prg, "STOPS", airport, esad, Lookup(prg, "S", p.line), p, first);
        // An exit writes no time field, and the EROPS diversion's time goes unused here, though
        // its shortfall can still raise ero_fuel.
        if (entry && stops)
            Put_Time_Field(prg, k - 1, 29, 33, Time(s.dep_min + 60 + taxi + p.eet + *stops));
        Diversion_Line(prg, "EROPS", airport, esad, Lookup(prg, "E", p.line), p, second);
    }

    ui::ListBox& out = dbg.Lst_ETOUT;
    out.AddItem(p.line);
    out.AddItem(first);
    out.AddItem(second);
    // With limits of 400 and 800, ESADs of 850 and 820 turn "E" into "R", while 850 and 790 leave
    // it. The change goes back to the caller through the reference.
    if (status == "E" && s.stops_lim < s.erops_lim && esad_next > s.erops_lim &&
        esad_prev > s.erops_lim)
        status = "R";
    if (status == "O") out.AddItem(kStopsRangeWarning);
    if (status == "R") out.AddItem(kEropsRangeWarning);
}

} // namespace planner
