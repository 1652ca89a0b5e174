// The main route calculated once: alternate fuel by the alternate option, reserves, the
// starting landing weight and cruise level, the level profile, the backward pass, holding fuel
// flow and contingency, then the fuel-load iteration; the rows go back to Lst_MAIN (or, in the
// second PBR stage, to Lst_PBR).
#pragma once

namespace planner {

struct Calc_Context;
class CalcNeighbours;
class Program;

// The route's ground distance and its per cent of the great circle: the whole route's, or an
// in-flight plan's from its start point (the legs still to fly against the great circle from
// there). A comparison loads one route after another, and the descent look-up reuses gc_dist,
// so each loaded route is measured anew.
void GC_Percent(Program& prg);

void MAIN_Calc(Calc_Context& cx, CalcNeighbours& nb);

// cru_fl: the entered cruise level (the level table's first weight when none), replaced by the
// level the level table gives for the weight pass_wt unless the level profile is chosen.
void Cruise_Level(Calc_Context& cx);

// hold_fuel: kg per minute of holding at the landing weight lw, from Lst_HLD.
void Hold_Flow(Calc_Context& cx);

} // namespace planner
