// The plotter's context: every program-wide value of the plotter's parts lives here, not in a
// global, so that two plotters can run side by side in one process.
#pragma once

#include <array>
#include <functional>

#include "platform/fs/files.h"
#include "plotter/chart/label_boxes.h"
#include "plotter/chart/print_clock.h"
#include "plotter/control_store.h"
#include "plotter/data/dat_file.h"
#include "plotter/data/track_list.h"
#include "plotter/geo/position.h"
#include "plotter/geo/projection.h"

namespace plotter {

// The smallest and largest latitude and longitude (ddmm.mm) that the procedure and route
// layers drew; minimum above maximum while nothing was drawn.
struct DrawnExtent {
    double min_lat = 9000, max_lat = -9000, min_lon = 18000, max_lon = -18000;
    bool operator==(const DrawnExtent&) const = default;
};

// The great-circle course and distance from the projection centre to a point: consecutive pieces
// of a line share an end, so the last two are kept.
struct CentreCourseMemo {
    double centre_lat = 0, centre_lon = 0, lat = 0, lon = 0, course = 0, distance = 0;
    bool valid = false;
};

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
    // What the procedure and route layers of the drawing under way touched.
    DrawnExtent drawn_extent;
    // The angle (tenths of a degree) of the turned font the published routes selected last;
    // 32767: none yet.
    int last_label_angle = 32767;
    // The names of the drawing under way, kept there by its label layers to be placed
    // together, stations' first; none outside a drawing.
    LabelBoxes* chart_labels = nullptr;
    // Filled and read by CentreCourse only.
    std::array<CentreCourseMemo, 2> centre_memo;
    int centre_memo_next = 0;
    // UTC and local time of the PRINTED line; the application start sets it, tests fix it.
    std::function<PrintTimes()> clock = SystemPrintTimes;
};

} // namespace plotter
