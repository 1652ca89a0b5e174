// The scan of a STOPS/EROPS scenario: the route's leg candidates (Lst_EWPT) walked in steps of
// one nautical mile of arc against the scenario's alternate pairs (Lst_ETOP), measuring at
// every step the equivalent still-air distance (ESAD) to the alternate behind and ahead, with
// the aircraft's diversion speed and the wind along each diversion. It finds the equal-time
// point of each pair (ETP), the entry into the EROPS part where both alternates lie beyond the
// STOPS range (EEP), and the exit from it (EEX), and hands each to the point output at once.
#pragma once

#include <string>

namespace planner {

struct Calc_Context;

// Where the scan's critical points go (the result lines of the scenario calculation).
class Erops_Point_Output {
public:
    virtual ~Erops_Point_Output() = default;
    // j: the leg's end row in Lst_EWPT; k: the next alternate in Lst_ETOP (k - 1 the previous);
    // L: the leg distance; dist: the point's distance to the end of its leg (NM); point: the
    // 17-character position; mode "S" or "E"; status "S", "E" or "O", which the output may set
    // to "R"; kind "ETP:", "EEP:" or "EEX:".
    virtual void EROPS_Point(int j, int k, double L, double esad_next, double esad_prev,
                             double dist, const std::string& point, const std::string& mode,
                             std::string& status, const std::string& kind) = 0;
};

// Step 4 of the scenario calculation. A scenario of fewer than two lines is not scanned. A grid
// file that cannot be read ends the calculation (CalcError).
void EROPS_Scan(Calc_Context& cx, Erops_Point_Output& out);

// The 17-character position text of a point in radians: latitude and longitude each a sign
// ("-" south or west, else "0") and 7 or 8 digits of 1/100000 degree; the longitude within
// -180 to 180 degrees.
std::string Point_Text(double lat, double lon);

} // namespace planner
