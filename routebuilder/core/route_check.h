// Whether the three sections of a route join up into a complete route: checked after every
// point insertion.
#pragma once

#include "routebuilder/core/route_lines.h"

#include <cstdint>

namespace routebuilder {

class Program;

// Completeness bits of the sections: 1 the airports are set, 2 the departure joins the
// route, 4 the route joins the arrival. Only the main and alternate modes have any.
std::uint8_t completeness_bits(std::uint8_t edit_mode, std::uint8_t airports_set,
                               const Rows& departure, const Rows& enroute, const Rows& arrival);

// route_bits and route_complete from the section tables.
void Route_Check(Program& p);

} // namespace routebuilder
