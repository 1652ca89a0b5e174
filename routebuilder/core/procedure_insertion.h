// The procedure chain carried one step further after procedure legs were added to the route:
// the procedures that begin where the added one ends, and the go-around after an approach.
#pragma once

namespace routebuilder {

class Program;

// Run by the add action on the departure and arrival sections, after the candidates joined
// the route list. After a first-selector pick cbo_DEF2 offers the transitions, approaches and
// go-arounds beginning at the route list's last fix. In the arrival section after a
// second-selector pick the approach's go-around legs follow (section code "5"), unless the
// section holds go-around legs already; a go-around ending at a new fix offers the next
// choice, or flies the one approach left once more.
void Add_DEF(Program& p);

} // namespace routebuilder
