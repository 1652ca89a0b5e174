// The loader's work on the leg list once a route's lines stand: the approach marks the sections
// left unset, the line before the part flown again, the final fix's navaid, the phase digits and
// the levels the writers fly.
#pragma once

#include <string>
#include <vector>

#include "simexport/plan/fpl_marks.h"

namespace simexport {

using Leg_Lines = std::vector<std::string>;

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
// point and the first line after the en-route part.
struct Approach_Span {
    int start;
    int first;
    int landing;
    int arrival_first;
};

// Levels from the approach start down to `first`: each line's level taken to whole tens, a line
// without one flown at the level of the line after it. The start takes its own level (a landing
// point, whose level is its elevation, the arrival's last one before it, at most `fallback`),
// else `fallback`.
void Levels_To_Approach(Leg_Lines& fpl, const Approach_Span& a, double fallback);

// Levels of the missed approach, from the plan's last line down past the landing point: the
// altitude restrictions, the last one's level before any.
void Missed_Levels(Leg_Lines& fpl, int last, int landing, double fallback);

} // namespace simexport
