/*
 * Resets the caller's runway to its defaults and returns false, so no earlier result stays in it.
 */
#include "plotter/data/runway_coords.h"

namespace plotter {

bool GetRunwayCoords(ControlStore& control, std::string_view airport, int number, int side,
                     RunwayInfo& runway) {
    (void)control;
    (void)airport;
    (void)number;
    (void)side;
    runway = RunwayInfo{};
    return false;
}

} // namespace plotter
