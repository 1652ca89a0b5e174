// The STOPS/EROPS scan step by step as first written: at every one-mile step the great circle to
// the leg's end worked out anew and the step's point written as its position text and read back
// by GC_Calc. The reference of the scan's tests and of its benchmark, in the same run: the scan
// finds the same critical points.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "planner/data/frm_dbg.h"
#include "planner/data/program.h"
#include "planner/engine/calc_context.h"
#include "planner/scenario/erops/erops_scan.h"
#include "planner/scenario/erops/erops_tables.h"
#include "planner/scenario/erops/leg_wind.h"
#include "shared/geo/great_circle.h"
#include "shared/numbers/rounding.h"
#include "shared/text/columns.h"

namespace erops_reference {

using namespace planner;

// One nautical mile as an angle in radians, the unit in which the walk keeps latitude and
// longitude.
inline const double kStep = shared::Deg2Rad(1 / shared::kNmPerDegree);

// A column past the end of a short line reads as blank, so two lines without flags still compare
// equal.
inline char Col(std::string_view line, int column) {
    const std::string_view c = shared::Cols(line, column, column);
    return c.empty() ? ' ' : c[0];
}

// Padded to 22 characters so that, in two positions joined for GC_Calc, the second starts at
// column 23.
inline std::string Position(std::string_view line) {
    std::string p(shared::Cols(line, 50, 71));
    p.resize(22, ' ');
    return p;
}

// The point's text has 17 characters; the five blanks fill it to the 22 of a full position.
inline double Distance(const std::string& point, const std::string& position) {
    return shared::GC_Calc(point + "     " + position);
}

// A tailwind (w > 0) shortens the result: 300 NM at V = 300 and w = 50 gives 300 * 300 / 350 =
// 257.1. The zero case avoids a division by zero.
inline double Esad(double g, double V, double w) {
    return V + w == 0 ? 0 : g * V / (V + w);
}

// Linear between the leg's ends by the distance still to go: 50 at the start and 0 at the end,
// with D = 300 of L = 1200, gives 12.5.
inline double Component(double at_start, double at_end, double D, double L) {
    return L == 0 ? 0 : at_end + (at_start - at_end) * D / L;
}

inline double Radians(std::string_view row, int first, int last) {
    return shared::Deg2Rad(shared::Cols_Val(row, first, last) / 100000);
}

inline void EROPS_Scan_Text(Calc_Context& cx, Erops_Point_Output& out) {
    Program& prg = cx.prg;
    const ui::ListBox& etop = prg.frm_dbg().Lst_ETOP;
    const ui::ListBox& ewpt = prg.frm_dbg().Lst_EWPT;
    const int last = etop.ListCount() - 1;
    if (last < 1) return;
    const double stops = prg.fman.stops_lim;

    // The current pair is lines k - 1 (behind) and k (ahead).
    int k = 1;
    std::string mode = "S", status = "S";
    // Below -1 means not found yet; a find stores its D, which is never negative, and so blocks a
    // second one until the reset.
    double etp = -2, eep = -2, eex = -2;
    bool stop = false;
    std::string prev_pos = Position(etop.List(0)), next_pos = Position(etop.List(1));
    double separation = shared::GC_Calc(prev_pos + next_pos);
    double course = 0;

    const int count = ewpt.ListCount();
    for (int j = 1; j < count && !stop; ++j) {
        const std::string start = ewpt.List(j - 1), end = ewpt.List(j);
        // Once a leg, with the mode at its start and the weight at its start.
        std::string key;
        // The call also fills key, from which the level is read next. A mode change within the leg
        // affects V only from the next leg on.
        const double V = EROPS_Cruise(prg, mode, j - 1, key);
        const double level = shared::Cols_Val(key, 1, 3);
        const std::string from(shared::Cols(start, 100, 121)), to(shared::Cols(end, 100, 121));
        // The pair current at the start of the leg keeps these for the whole leg.
        const auto wind = [&](const std::string& a, const std::string& b) {
            return shared::Round_Even(Leg_Wind(cx, a, b, V, level));
        };
        const double ws_prev = wind(from, prev_pos), ws_next = wind(from, next_pos);
        const double we_prev = wind(to, prev_pos), we_next = wind(to, next_pos);
        double lat = Radians(start, 100, 107), lon = Radians(start, 108, 116);
        const double lat_e = Radians(end, 100, 107), lon_e = Radians(end, 108, 116);
        const double L = shared::Cols_Val(end, 29, 33);

        double d = 0;
        // The test on d comes after the step and uses the distance before it, so even a leg
        // shorter than two miles gets one step, which may pass its end. The next leg starts again
        // from its own row's position.
        do {
            shared::GC_Rad(lat, lon, lat_e, lon_e, d, course);
            lon += std::sin(course) * kStep;
            lat += std::cos(course) * kStep;
            const std::string point = Point_Text(lat, lon);
            // The distance to the end of the leg as it was before the step.
            const double D = shared::Rad2Deg(d) * shared::kNmPerDegree;
            const double esad_next =
                Esad(Distance(point, next_pos), V, Component(ws_next, we_next, D, L));
            const double esad_prev =
                Esad(Distance(point, prev_pos), V, Component(ws_prev, we_prev, D, L));

            const std::string& before = etop.List(k - 1);
            const std::string& ahead = etop.List(k);
            if (etp < -1 && esad_next < esad_prev &&
                (Col(ahead, 13) == Col(before, 16) || Col(ahead, 14) == Col(before, 17))) {
                // With esad_next already the smaller, a range of 350 and ESADs near 600 give O if
                // the line ahead has S alone, and E if it has SE.
                if (esad_next <= stops || esad_prev <= stops)
                    status = "S";
                else if (esad_next > stops && shared::Cols(ahead, 13, 14) == "S ")
                    status = "O";
                else
                    status = "E";
                etp = D;
                out.EROPS_Point(j, k, L, esad_next, esad_prev, D, point, mode, status, "ETP:");
            }
            // The ETP test runs first, so an ETP met at this same step still reports the mode from
            // before the entry.
            if (eep < -1 && mode == "S" && esad_prev > stops && esad_next > stops &&
                (Col(before, 17) == 'E' || Col(ahead, 14) == 'E')) {
                status = "E";
                mode = "E";
                eep = D;
                out.EROPS_Point(j, k, L, esad_next, esad_prev, D, point, mode, status, "EEP:");
            }
            if (eex < -1 && mode == "E" && esad_next <= stops &&
                (Col(before, 16) == 'S' || Col(ahead, 13) == 'S')) {
                eex = D;
                mode = "S";
                status = "S";
                out.EROPS_Point(j, k, L, esad_next, esad_prev, D, point, mode, status, "EEX:");
            }
            // An ESAD is held against a ground distance, so wind shifts the advance: with V = 300,
            // w = -50 and a separation of 300, it comes once the alternate behind is more than 250
            // NM away. The new pair is first weighed at the next step.
            if (esad_prev > separation) {
                ++k;
                etp = -2;
                if (k > last) {
                    stop = true;
                    // Keeps the two Position reads below within the list after the last pair; stop
                    // then ends both loops.
                    k = last;
                } else {
                    separation =
                        shared::GC_Calc(Position(etop.List(k - 1)) + Position(etop.List(k)));
                }
                prev_pos = Position(etop.List(k - 1));
                next_pos = Position(etop.List(k));
            }
        } while (!stop && d >= 2 * kStep);
        // Entry and exit can be found once in each leg, whereas etp belongs to the pair and is
        // kept across legs.
        eep = -2;
        eex = -2;
    }
}

} // namespace erops_reference
