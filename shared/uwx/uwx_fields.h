// Wind fields for generated grid files: a uniform one whose answers are known in closed form, and
// a realistic one (standard temperatures, a westerly jet over the North Atlantic near FL340).
#pragma once

#include "shared/uwx/uwx_create.h"

namespace shared::uwx {

// 15 - 0.2 x level (level in hundreds of feet), in degrees Celsius.
double isa_temperature(int flight_level);

// The same direction and speed at every grid point, standard temperatures at each level.
WindField uniform_field(int direction, int speed);
// The same direction, speed and temperature everywhere.
WindField uniform_field(int direction, int speed, double celsius);

// Standard temperatures; light winds (tropical easterlies, mid-latitude westerlies) and a
// westerly jet across the North Atlantic, strongest at FL340 near 50N 40W. The jet drifts east
// and strengthens a little from one 6-hour block to the next (`hour` 0, 6, 12 or 18).
WindField realistic_field(int hour);

} // namespace shared::uwx
