#include "simexport/plan/plan_levels.h"

#include <algorithm>
#include <cmath>

#include "shared/geo/great_circle.h"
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

// An airport's own line: its record columns carry the elevation where a fix has its
// restriction.
bool Airport_Line(std::string_view row) {
    return calc::get(row, calc::AirportMark) == "APT" || calc::get(row, calc::AirportLeg) == "G";
}

void Put_Level(std::string& row, double level) {
    calc::put(row, calc::Level, shared::Format(level, "000"));
}

bool Inside(const Leg_Lines& fpl, int i) {
    return i >= 0 && i < static_cast<int>(fpl.size());
}

} // namespace

double Cleared_Level(std::string_view row) {
    const double level = Leg_Level(row);
    // Under a thousand feet either way there is no level to clear.
    if (calc::get(row, calc::LevelKind) != "S" || level < 10) return Whole_Tens(level);
    return level;
}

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
        const double next = Cleared_Level(fpl[i]);
        if (next == 0) continue;
        if (next < raise) raise = next;
        break;
    }
    double l = Cleared_Level(fpl[dep_end]);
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
        l = Cleared_Level(fpl[a.start]);
    else
        for (int i = a.start - 1; l == 0 && i >= a.first; --i) l = Cleared_Level(fpl[i]);
    if (l == 0 || (a.start == a.landing && fallback > 0 && l > fallback)) l = fallback;
    // A level under a thousand feet cuts to no level at all: it keeps the later one, but on the
    // climb the one cleared before it (the departure's), so that the point beside the airport
    // is never cleared to the cruise level right after the departure clearance.
    std::vector<int> climb_held;
    for (int i = a.start; i >= a.first && i >= 0; --i) {
        // After the climb a fix with an altitude restriction is cleared to it, as published.
        const double own =
            i > a.toc && i != a.landing && Restricted(fpl[i]) && !Airport_Line(fpl[i])
                ? calc::get_plain_val(fpl[i], calc::Restriction)
                : Cleared_Level(fpl[i]);
        if (i != a.landing && own > 0) l = own;
        if (i != a.landing && own == 0 && i > 0 && i <= a.toc) climb_held.push_back(i);
        Put_Level(fpl[i], l);
    }
    for (auto it = climb_held.rbegin(); it != climb_held.rend(); ++it) {
        const double before = Leg_Level(fpl[*it - 1]);
        if (before > 0) Put_Level(fpl[*it], before);
    }
    // An arrival that reaches the approach's first point before the approach begins there (a
    // STAR ending at the final fix) is cleared to the approach's altitude from that point on:
    // never overhead the field's beacon at the arrival's level.
    const auto same_point = [&](int x, int y) {
        return !calc::blank(fpl[x], {calc::Lat.first, calc::Lat.first + 4}) &&
               calc::get(fpl[x], calc::Ident) == calc::get(fpl[y], calc::Ident) &&
               calc::get(fpl[x], {calc::Lat.first, calc::Lon.last}) ==
                   calc::get(fpl[y], {calc::Lat.first, calc::Lon.last});
    };
    if (a.start == a.landing) return;
    for (int i = std::max(a.first, a.toc + 1); i < a.start - 1; ++i)
        if (same_point(i, a.start)) {
            for (int k = i; k < a.start; ++k) Put_Level(fpl[k], Leg_Level(fpl[a.start]));
            break;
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

double Go_Around_Level(double elevation_ft, double approach_level, double transition) {
    const double field = elevation_ft / 100;
    double level = approach_level;
    if (level < field + 10 || level > field + 50) level = std::ceil(field + 30);
    if (transition >= field + 10 && level > transition) level = transition;
    return level;
}

double Approach_Fix_Level(double elevation_ft, double distance_nm, double transition) {
    const double field = elevation_ft / 100;
    const double path = std::clamp(3.18 * std::max(distance_nm, 0.0), 10.0, 30.0);
    // Cleared in whole thousands, as the approach clearances are given: up, never below the path.
    double level = std::ceil((field + path) / 10) * 10;
    if (transition >= field + 10 && level > transition) level = transition;
    return level;
}

double Leg_Distance(std::string_view a, std::string_view b) {
    if (calc::blank(a, {calc::Lat.first, calc::Lat.first + 4}) ||
        calc::blank(b, {calc::Lat.first, calc::Lat.first + 4}))
        return -1;
    const std::string pair = std::string(calc::get(a, {calc::Lat.first, calc::Lon.last})) +
                             "     " + std::string(calc::get(b, {calc::Lat.first, calc::Lon.last}));
    return shared::GC_Calc(pair);
}

int Approach_Hand_Off(const Leg_Lines& fpl, int from, int start, int landing) {
    if (!Inside(fpl, start)) return -1;
    if (!Inside(fpl, landing)) return start;
    for (int i = std::max(from, 0); i < start; ++i) {
        const double d = Leg_Distance(fpl[i], fpl[landing]);
        if (d >= 0 && d <= kHandOffNm) return i;
    }
    return start;
}

} // namespace simexport
