// The minimum-time autorouter: the enroute section searched over the airways between the
// last departure point and the first arrival point, depth first with backtracking, in a
// ground-distance pass and, on long routes, a wind pass after it. The run yields once per
// step, when the stop commands and F11 take effect.
#pragma once

namespace routebuilder {

class Program;
class Frm_MTT;

// A whole run, from its preconditions to the result stage.
void Proc_MTT(Program& p, Frm_MTT& m);

} // namespace routebuilder
