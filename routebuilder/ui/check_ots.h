// The route window's GENERATE ROUTE-SET entry is offered for city pairs across the North
// Atlantic only.
#pragma once

namespace routebuilder {

class Program;

// Enables mnu_ROTS_Gen when one airport lies in CAN or USA and the other in EUR or EEU (the
// area at columns 112-114 of both airport records), disables it otherwise.
void Check_OTS(Program& p);

} // namespace routebuilder
