// The great-circle reference between the ends of the route, kept in Lst_GC, Lst_GCX and
// Lst_GCSel for the map and the autorouter.
#pragma once

namespace routebuilder {

class Program;

// Recomputes the reference. The enroute section's track functions call it; until the
// reference is built it changes nothing.
void GC_Track(Program& p);

} // namespace routebuilder
