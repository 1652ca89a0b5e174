#include "simexport/plan/plan_levels.h"

#include <cmath>

#include "shared/numbers/format.h"
#include "shared/segment/calc_row_fields.h"
#include "shared/text/columns.h"

namespace simexport {

namespace {

namespace calc = shared::calc;

double Leg_Level(std::string_view row) {
    return calc::get_plain_val(row, calc::Level);
}

double Whole_Tens(double level) {
    return std::floor(level / 10) * 10;
}

bool Restricted(std::string_view row) {
    return calc::blank(row, calc::RestrictionMark) && !calc::blank(row, calc::Restriction);
}

void Put_Level(std::string& row, double level) {
    calc::put(row, calc::Level, shared::Format(level, "000"));
}

bool Inside(const Leg_Lines& fpl, int i) {
    return i >= 0 && i < static_cast<int>(fpl.size());
}

} // namespace

void Approach_Defaults(Fpl_Marks& m, Fpl_Mark start, Fpl_Mark faf, Fpl_Mark landing) {
    if (!m.set(start)) {
        if (!m.set(faf)) m[faf] = m[landing];
        m[start] = m[faf];
    }
    if (!m.set(faf)) m[faf] = m[landing];
}

int Missed_From(const Leg_Lines& fpl, int last, int from, int start) {
    int found = -1;
    const auto line = [&](int i) -> std::string_view {
        return Inside(fpl, i) ? std::string_view(fpl[i]) : "";
    };
    const std::string_view ident = calc::get(line(last), calc::Ident);
    for (int i = last - 1; i >= from && i >= 0; --i)
        if (calc::get(line(i), calc::Ident) == ident) found = i;
    if (found < 0 || found > start - 1) found = start - 1;
    return found;
}

std::string Faf_Nav(const Leg_Lines& fpl, int faf) {
    if (!Inside(fpl, faf)) return std::string(6, ' ');
    return shared::Fit(calc::get(fpl[faf], calc::FafNavaid), 6);
}

void Phase_Digits(Leg_Lines& fpl, int first, int end, int toc, int tod, int landing) {
    for (int i = first; i < end && Inside(fpl, i); ++i) {
        const char phase = i <= toc ? '1' : i < tod ? '2' : i < landing ? '3' : '4';
        calc::put(fpl[i], calc::Phase, std::string(1, phase));
    }
}

void Climb_Levels(Leg_Lines& fpl, int dep_end, int enroute_end, double transition) {
    if (!Inside(fpl, dep_end)) return;
    // Where the transition level lies above the first en-route level (in the US), a climb-out
    // raised to it would be cleared down again after the procedure: it is raised at most to
    // the level of the first en-route line that has one.
    double raise = transition;
    for (int i = dep_end + 1; i <= enroute_end && Inside(fpl, i); ++i) {
        const double next = Whole_Tens(Leg_Level(fpl[i]));
        if (next == 0) continue;
        if (next < raise) raise = next;
        break;
    }
    double l = Whole_Tens(Leg_Level(fpl[dep_end]));
    if (l == 0) l = raise;
    for (int i = dep_end; i >= 0; --i) {
        if (raise > Leg_Level(fpl[i]))
            l = raise;
        else if (Restricted(fpl[i]))
            l = calc::get_plain_val(fpl[i], calc::Restriction);
        Put_Level(fpl[i], l);
    }
}

void Levels_To_Approach(Leg_Lines& fpl, const Approach_Span& a, double fallback) {
    if (!Inside(fpl, a.start)) return;
    // The landing point's level is the airport's elevation, not an altitude to fly: an approach
    // that starts there is flown at the arrival's last level before it, else the fallback.
    double l = 0;
    if (a.start != a.landing)
        l = Whole_Tens(Leg_Level(fpl[a.start]));
    else
        for (int i = a.start - 1; l == 0 && i >= a.arrival_first && i >= a.first; --i)
            l = Whole_Tens(Leg_Level(fpl[i]));
    if (l == 0 || (a.start == a.landing && fallback > 0 && l > fallback)) l = fallback;
    for (int i = a.start; i >= a.first && i >= 0; --i) {
        // A level under a thousand feet cuts to no level at all: it keeps the later one.
        if (i != a.landing && Whole_Tens(Leg_Level(fpl[i])) > 0) l = Whole_Tens(Leg_Level(fpl[i]));
        Put_Level(fpl[i], l);
    }
}

void Missed_Levels(Leg_Lines& fpl, int last, int landing, double fallback) {
    if (!Inside(fpl, last)) return;
    double l = Whole_Tens(calc::get_plain_val(fpl[last], calc::Restriction));
    if (l == 0) l = fallback;
    for (int i = last; i > landing; --i) {
        if (Restricted(fpl[i])) l = calc::get_plain_val(fpl[i], calc::Restriction);
        Put_Level(fpl[i], l);
    }
}

} // namespace simexport
