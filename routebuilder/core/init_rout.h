// The start condition of the route builder's state and work tables.
#pragma once

namespace routebuilder {

class Program;

// Puts state, tables and the window's controls into their start condition; run once by the
// route builder window's load, before the caption is built from nav_cycle.
void Init_ROUT(Program& p);

} // namespace routebuilder
