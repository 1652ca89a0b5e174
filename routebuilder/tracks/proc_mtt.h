// The minimum-time autorouter: the enroute section searched over the airways between the
// last departure point and the first arrival point.
#pragma once

namespace routebuilder {

class Program;
class Frm_MTT;

// A whole run, from its preconditions on.
void Proc_MTT(Program& p, Frm_MTT& m);

} // namespace routebuilder
