// One leg of a PS1 procedure or route as the plotter keeps it, in file order.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "plotter/geo/position.h"

namespace plotter {

struct DepArr {
    std::int32_t type = 0; // the leg type code
    std::string fix;       // upper case
    Position pos{0, 0};
    std::int32_t speed = 0; // knots, or Mach x 1000 above 400
    std::string alt;        // "FL350" or feet
    char altRestr = ' ';
    std::int32_t hdg = 0;
    std::string hex;
    std::string text;
};

// Leg types that carry no fix position of their own (turns to headings, tracks, radials and
// courses): the view fitted to a procedure leaves them out.
bool LegHasOwnFix(std::int32_t type);

// The leg's two dump lines.
std::ostream& PrintDepArr(std::ostream& out, const DepArr& leg);

} // namespace plotter
