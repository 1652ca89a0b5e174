// The part of a straight segment within an upright rectangle (Liang-Barsky), shared by every
// drawing that cuts lines to an area: the painter's surface, the map's screen, a chart's clear
// box.
#pragma once

namespace ui {

// The segment (x, y) + t (dx, dy), t from 0 to 1, against [lo_x, hi_x] x [lo_y, hi_y], edges
// included. True with t0 <= t1 the fractions where the part inside begins and ends; false when
// no part of it lies inside.
bool clip_fractions(double x, double y, double dx, double dy, double lo_x, double lo_y, double hi_x,
                    double hi_y, double& t0, double& t1);

} // namespace ui
