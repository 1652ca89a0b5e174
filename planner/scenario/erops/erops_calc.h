// The STOPS/EROPS scenario calculation of one output run: the airports' time lines, the scan of
// the route against the scenario with the result group, range warning and map point of every
// critical point found, the planned alternates' windows, and the completion of the time lines.
// The extra fuel the worst diversion lacks is left in ero_fuel for the calculation command.
#pragma once

#include <string>

#include "planner/scenario/erops/erops_scan.h"

namespace planner {

struct Calc_Context;
class CalcNeighbours;
class Program;
struct ReportControls;

// The range warning of a point `dist` NM before the waypoint of `leg_row` between the scenario
// lines `behind` and `ahead`, for the status "O" (STOPS) or "R" (EROPS); empty for any other.
std::string Range_Warning_Row(const std::string& status, double dist, const std::string& leg_row,
                              const std::string& behind, const std::string& ahead);

// The map point of a point of `kind` between the scenario lines `behind` and `ahead`: each
// airport's ICAO and position block around the kind and the point's position (81 characters).
std::string Overlay_Row(const std::string& kind, const std::string& point,
                        const std::string& behind, const std::string& ahead);

// What each critical point leaves: its result group, its range warning, the empty line that
// closes the group, and its point on the map.
class Erops_Result_Output : public Erops_Point_Output {
public:
    Erops_Result_Output(Program& prg, const ReportControls& rep) : prg_(prg), rep_(rep) {}

    void EROPS_Point(int j, int k, double L, double esad_next, double esad_prev, double dist,
                     const std::string& point, const std::string& mode, std::string& status,
                     const std::string& kind) override;

private:
    Program& prg_;
    const ReportControls& rep_;
};

// Writes Lst_ETOUT, Lst_EROTIMES and the report window's Lst_EROWARN and Lst_EROMAP, and raises
// ero_fuel. When the scan cannot go on (an upper-wind file that cannot be read), the four lists
// are emptied, ero_fuel goes back to its value before the run, one box says what failed, and the
// result is false: no partial scenario is left to be read as a complete one.
bool EROPS_Calc(Calc_Context& cx, CalcNeighbours& nb);

} // namespace planner
