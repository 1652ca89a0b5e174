// The plotter's context: every program-wide value of the plotter's parts lives here, not in a
// global, so that two plotters can run side by side in one process.
#pragma once

#include "plotter/geo/projection.h"

namespace plotter {

struct Context {
    // Set anew by each drawing; mouse read-outs between drawings use the last one.
    Projection projection;
};

} // namespace plotter
