// The plotter's context: every program-wide value of the plotter's parts lives here, not in a
// global, so that two plotters can run side by side in one process.
#pragma once

#include "plotter/control_store.h"
#include "plotter/data/dat_file.h"
#include "plotter/geo/projection.h"

namespace plotter {

struct Context {
    // Set anew by each drawing; mouse read-outs between drawings use the last one.
    Projection projection;
    // The data file ORTELIA.DAT: its path, the open section and the cache.
    DatReader dat;
    // The settings of the control file; the application start sets it.
    ControlStore* control = nullptr;
};

} // namespace plotter
