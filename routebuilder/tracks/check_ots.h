// The organised-track check the airport buttons run once the picker has closed: whether the
// route's city pair may have a route set across the North Atlantic (GENERATE ROUTE-SET).
#pragma once

namespace routebuilder {

class Program;

// Sets the enabled state of GENERATE ROUTE-SET for the chosen airports.
void Check_OTS(Program& p);

} // namespace routebuilder
