/*
 * Gives a running calculation its windows and main-window items; the in-flight dialog is loaded at
 * its first request, and output calls are forwarded to the driver.
 */
#include "planner/scenario/calc_windows.h"

#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"

namespace planner {

// The pointers take addresses of members declared after them, which is sound because nothing is
// read through them here.
CalcWindows::CalcWindows(Program& program, Loading& loading)
    : report_window(program, loading.LstMAP), inflt_window(program, loading), stops_window(program),
      regpref(&own_regpref_), pbr_title(&own_pbr_title_), despt_title(&own_despt_title_),
      prg_(program) {
    own_regpref_.Caption("Route Reserve : RR20 enable..");
    own_regpref_.Checked(true);
    report_window.map_airports = &loading.cboAPT;
}

const InfltControls& CalcWindows::inflt() {
    if (!inflt_window.Loaded()) inflt_window.Load();
    return inflt_window.controls();
}

void CalcWindows::Out_Gen() {
    if (outputs) outputs->Out_Gen();
}

void CalcWindows::RC_Report(int route_index) {
    if (outputs) outputs->RC_Report(route_index);
}

void CalcWindows::EROPS_WPT() {
    planner::EROPS_WPT(prg_);
}

} // namespace planner
