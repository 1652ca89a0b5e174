// The loader's work on the leg list once a route's lines stand: the approach marks the sections
// left unset, the line before the part flown again, the final fix's navaid, the phase digits and
// the levels the writers fly.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "simexport/plan/fpl_marks.h"

namespace simexport {

using Leg_Lines = std::vector<std::string>;

// The level a line is cleared to, in hundreds of feet: a flight level in whole tens (the
// thousands of feet it is flown at), a metric level's digits as they stand, which hold it in
// hundreds of feet too (S1130 is FL371: 37,100 ft is the altitude nearest its 11,300 m). A
// level under a thousand feet is none (0).
double Cleared_Level(std::string_view row);

// Approach start and final approach fix when the sections left them unset: the fix falls back
// to the landing point, so that every writer's leg range up to it holds the en-route legs.
void Approach_Defaults(Fpl_Marks& m, Fpl_Mark start, Fpl_Mark faf, Fpl_Mark landing);

// The last line before the part flown again after a missed approach: the lowest line from
// `last` - 1 down to `from` with the ident of the plan's last line, at most `start` - 1.
int Missed_From(const Leg_Lines& fpl, int last, int from, int start);

// The final approach fix's navaid field, six characters (blanks without a fix).
std::string Faf_Nav(const Leg_Lines& fpl, int faf);

// The phase digit of the lines first..end-1: climb up to the top of climb, cruise before the
// top of descent, descent before the landing point, approach from there.
void Phase_Digits(Leg_Lines& fpl, int first, int end, int toc, int tod, int landing);

// Climb levels from the departure's last procedure line down to line 0: nothing below the
// departure's transition level, or below the first en-route level (of the lines up to
// `enroute_end`) where that is lower, then the altitude restrictions.
void Climb_Levels(Leg_Lines& fpl, int dep_end, int enroute_end, double transition);

// The lines of one approach's level pass: from its start down to `first`, with its landing
// point and the top of climb (-1: none in the span).
struct Approach_Span {
    int start;
    int first;
    int landing;
    int toc = -1;
};

// Levels from the approach start down to `first`: each line's level taken to whole tens, after
// the top of climb a line with an altitude restriction ("at", blank column 173) at that. A line
// without one (under a thousand feet: the point beside an airport) is flown at the level of the
// line after it, on the climb (up to the top of climb) at the level of the line before it, the
// clearance already given. The start takes its own level (a landing point, whose level is its
// elevation, the last one held before it, at most `fallback`), else `fallback`. An arrival that
// passes the approach's first point before the approach begins there is cleared to the
// approach's altitude from that point on.
void Levels_To_Approach(Leg_Lines& fpl, const Approach_Span& a, double fallback);

// Levels of the missed approach, from the plan's last line down past the landing point: the
// altitude restrictions, the last one's level before any (else `fallback`, the go-around
// level).
void Missed_Levels(Leg_Lines& fpl, int last, int landing, double fallback);

// A pilot's altitudes near a field, in hundreds of feet, from its elevation in feet and its
// transition altitude in hundreds of feet (0: none known).
//
// The go-around's altitude where its legs give none: the approach's own altitude where that
// lies 1,000 to 5,000 ft above the field, else 3,000 ft above the field (to the next hundred),
// never above the transition altitude.
double Go_Around_Level(double elevation_ft, double approach_level, double transition);
// The altitude an approach fix without one of its own is cleared to: on a three-degree path to
// the field from `distance_nm` out (about 318 ft a mile), 1,000 ft above the field at least and
// 3,000 ft at most, up to whole thousands of feet, never above the transition altitude.
double Approach_Fix_Level(double elevation_ft, double distance_nm, double transition);

// The speeds a pilot flies by, levels in hundreds of feet: at most 250 kt below FL100, a Mach
// number only from FL200 up (the cruise levels).
constexpr double Speed_Limit_Level() {
    return 100;
}
constexpr double Speed_Limit_Knots() {
    return 250;
}
constexpr double Mach_From_Level() {
    return 200;
}

// The distance a pilot is handed over to the approach controller within, NM of the field.
inline constexpr double kHandOffNm = 40;
// NM between the points of two leg lines (columns 100-116); -1 when either has no position.
double Leg_Distance(std::string_view a, std::string_view b);
// The leg at whose start the approach controller takes over: the first of the lines `from` to
// `start` (the approach's first point) whose point lies within kHandOffNm of the landing point,
// else `start`. -1 when `start` is unset.
int Approach_Hand_Off(const Leg_Lines& fpl, int from, int start, int landing);

} // namespace simexport
