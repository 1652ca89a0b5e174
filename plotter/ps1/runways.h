// The runways of a PS1 airport from the region files under PS13Dir: the runway a procedure
// starts or ends on, and every runway of an airport drawn as a line.
#pragma once

#include <string_view>

#include "plotter/chart/device_context.h"
#include "plotter/geo/position.h"

namespace ui {
class Host;
}

namespace plotter {

struct Context;

// The runway of a loaded procedure: the airport, the runway number (1-36) and the side
// (0 none, 1 L, 2 C, 3 R).
struct WantedRunway {
    std::string_view airport;
    int number = 36;
    int side = 0;
};

// The runway centre, the magnetic heading of the runway's direction and the airport's
// elevation (feet).
struct RunwayInfo {
    Position pos;
    double heading = 0;
    double elevation = 0;
};

// Finds the wanted runway. A runway missing from its airport's group gives the airport's
// position with heading = number x 10 (true). Failures show their box; the position stays
// invalid when the airport was not found.
// `report` false keeps the boxes back (the arrival's start looks the runway up quietly).
bool GetRunwayCoords(Context& ctx, ui::Host& host, const WantedRunway& wanted, RunwayInfo& runway,
                     bool report = true);
// The same, for the position only.
bool GetStartRunway(Context& ctx, ui::Host& host, const WantedRunway& wanted, Position& pos);

// Every runway of the airport, end to end, in green (black without colour). False (with the
// "AIRPORT NOT IN DATABASE:" box, unless `report` is false) when no region file holds it.
bool DrawAirportRunways(Context& ctx, DeviceContext& dc, ui::Host& host, bool colour,
                        std::string_view ident, bool report = true);

// Half a runway's length in NM.
inline constexpr double NmPerFoot = 0.00016458196181698485;

} // namespace plotter
