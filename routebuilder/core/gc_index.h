// The great-circle index of an enroute section: its ground distance in per cent of the
// great-circle distance between its ends. The autorouter's result dialog and the save box show
// the same figure, so both take it from here.
#pragma once

#include <string>

namespace routebuilder {

// 100 x enroute / reference as the nearest whole number ("0"); "0" without a reference.
std::string GC_Index(double enroute, double reference);

} // namespace routebuilder
