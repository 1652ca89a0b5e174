// The plotter's context: every program-wide value of the plotter's parts lives here, not in a
// global, so that two plotters can run side by side in one process.
#pragma once

#include "platform/fs/files.h"
#include "plotter/control_store.h"
#include "plotter/data/dat_file.h"
#include "plotter/data/track_list.h"
#include "plotter/geo/position.h"
#include "plotter/geo/projection.h"

namespace plotter {

struct Context {
    // Set anew by each drawing; mouse read-outs between drawings use the last one.
    Projection projection;
    // The data file ORTELIA.DAT: its path, the open section and the cache.
    DatReader dat;
    // The folder the plotter's relative file names lie under (where it found its control file);
    // the application start sets it.
    platform::fs::Path working{"."};
    // The settings of the control file; the application start sets it.
    ControlStore* control = nullptr;
    // The day's tracks, as the last track message read left them.
    TrackList tracks;
    // The end of the leg drawn last: the next leg looks its names up near it. Never reset.
    Position last_leg_end{0, 0};
};

} // namespace plotter
