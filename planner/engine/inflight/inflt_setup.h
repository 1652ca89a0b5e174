// The two set-up commands of in-flight planning (re-planning from a waypoint with the fuel and
// level found there) and PBR planning (a decision waypoint and a PBR airport): each loads the
// current route, relabels the main window's route frame and opens the in-flight/PBR dialog
// with the route's waypoints to choose from.
#pragma once

#include <string>

namespace planner {

struct Calc_Context;
class CalcNeighbours;
class Program;

void INFLT_Setup(Calc_Context& cx, CalcNeighbours& nb);
void PBR_Setup(Calc_Context& cx, CalcNeighbours& nb);

// The planning mode the main window is in: its route frame's caption and a chosen row.
bool Inflight_Mode(const Program& prg);
bool Pbr_Mode(const Program& prg);

// The row of `rows` that is the waypoint of a decision or start row text (the same ident at the
// same place); -1 when none is.
int Setup_Row(const Program& prg, const std::string& row_text);

// The set-up rule: only a confirmed set-up plans. Setup_Confirm keeps the mode's set-up as it
// stands now (the dialog's OK, a segment file loaded); another mode caption forgets it, and so
// does either set-up command, which begins a new one.
void Setup_Confirm(Program& prg);
// At the start of a calculation: a PBR or in-flight caption plans the set-up confirmed for the
// current route, whole, whatever was changed since without OK; with none, a PBR calculation is
// refused with the box of the blank set-up (false), and so is an in-flight one with a start
// row but no confirmed fuel. An in-flight dialog re-opened and left without OK has cleared the
// start row: the flight is planned from its departure, and the caption says so.
bool Setup_Use_Confirmed(Program& prg);

} // namespace planner
