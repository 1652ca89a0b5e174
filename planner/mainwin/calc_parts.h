// The calculation's parts that the main program owns: the engine's context, the windows of the
// report and scenario library offered to it, and the output driver.
#pragma once

#include "planner/engine/calc_context.h"
#include "planner/mainwin/wind_window_link.h"
#include "planner/output/output_driver.h"
#include "planner/output/segment_files.h"
#include "planner/scenario/calc_windows.h"

namespace planner {

struct Calc_Parts {
    Calc_Parts(Program& prg, Loading& ld, frm_Wind& wind)
        : cx(prg, ld), windows(prg, ld), out(prg, windows), segments(prg, ld, windows),
          wind_link(wind) {
        windows.outputs = &out;
        cx.frm_Wind = &wind_link;
    }
    Calc_Context cx;
    CalcWindows windows;
    Output_Driver out;
    Segment_Files segments;
    Wind_Window_Link wind_link;
};

} // namespace planner
