// The two simulator flight plans written with every saved main or alternate route: file A in
// Flplan\FS2K\ROUTE and the version-9 form B in Flplan\FS2K\ROUTE_FS9, both named after the
// route's airports.
#pragma once

#include "routebuilder/core/route_lines.h"

#include <string>

namespace routebuilder {

class Program;

struct SimPlans {
    std::string name; // "EDDFKJFK-RTE" or, for an alternate route, "...-ALT"
    Rows a, b;
};

// The plans of an assembled route between the airport records `apt1` and `apt2`.
SimPlans sim_plans(const std::string& apt1, const std::string& apt2, const Rows& plan,
                   bool alternate);

// Writes both plans of `plan` (the flight plan the route file was saved with), each whole or
// not at all; a name that is no plain file name gives no plan. A plan not written is said in
// the save's box ("The Simulator Flightplan could not be saved as ..."): false then.
bool PLN_Save(Program& p, const Rows& plan);

} // namespace routebuilder
