// The great-circle reference between the ends of the route: the track points in Lst_GC, the
// lattice of candidates across the track in Lst_GCX (right, centre, left per layer) and the
// path through its centres in Lst_GCSel, for the map and the autorouter.
#pragma once

namespace routebuilder {

class Program;

// Rebuilds the three lists from the airports, the departure's last point and the arrival's
// first point; sets goal_radius to 800. Always ends: along a meridian, and over a pole, the
// march steps the latitude; it also stops at a step that brings it no nearer the end.
void GC_Track(Program& p);

// Arc sine in radians, its argument held to -1..1.
double ASin(double x);
// Floored remainder of x by y > 0: 0 <= r < y for x >= 0, 0 < r <= y for x < 0.
double Modulo(double x, double y);

} // namespace routebuilder
