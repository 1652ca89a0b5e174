// The loaded PS1 procedure or route flown on the chart: the airports with their runways, every
// leg the way an aircraft flies it (turns at a fixed bank, a speed by altitude, headings to an
// altitude, a DME distance, a radial or a course, turns direct to fixes), each point marked with
// its data and added to the drawn extent, and the text panel of the procedure.
#pragma once

#include <ostream>
#include <string>

#include "plotter/chart/device_context.h"
#include "plotter/ps1/procedure_file.h"
#include "plotter/ps1/runways.h"

namespace ui {
class Host;
}

namespace plotter {

struct Context;

// What the drawing reads of the map window.
struct ProcedureDrawing {
    const Ps1Procedure* procedure = nullptr;
    int route_kind = 0;    // 0 a procedure, 1 a PS1 route file
    bool sid_file = false; // a departure: neither ".APP", ".ARR" nor ".ROU"
    int runway = 36;
    int runway_side = 0;
    double elevation = 0; // kept when the view was fitted to the procedure
    std::string file_date, file_name;
    bool colour = true;
    bool waypoint_data = false;
    std::ostream* trace = nullptr; // the debug dump, when on
    // Set once the start (an airport or runway not found) failed with its box; while set, a
    // failing start shows no box (every repaint would show it again).
    bool* start_reported = nullptr;
    // The intersection searches' trace, when the control file asks for it.
    std::ostream* intersection_trace = nullptr;
    ChartFont small, medium;
    int line = 0, char_width = 0; // L and C of the small font
    int width = 0, height = 0;
};

// Turn speed, knots: 160 below 3000 ft, 200 from there on.
inline int TurnSpeed(double altitude) {
    return altitude < 3000 ? 160 : 200;
}

// False when a missing airport or runway ended the pass (its box shown).
bool DrawPs1Procedure(Context& ctx, DeviceContext& dc, ui::Host& host, const ProcedureDrawing& d);

// The text panel after the last leg.
void DrawProcedurePanel(Context& ctx, DeviceContext& dc, ui::Host& host, const ProcedureDrawing& d);

} // namespace plotter
