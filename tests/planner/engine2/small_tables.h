// Small performance tables of round numbers for the engine's own procedures: one cruise level
// (FL 200) with a fuel flow that grows with the weight, so that how a cruise is cut into pieces
// shows in the fuel; a 30 NM descent; a climb that depends on the weight; unit factors of 1.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "planner/data/frm_dbg.h"
#include "planner/data/program.h"
#include "shared/text/columns.h"
#include "tests/planner/table_rows.h"

namespace engine2_test {

using table_rows::Fill;
using table_rows::Header;
using table_rows::Line;

inline constexpr double kTas = 300;
inline constexpr double kDescentDist = 30, kDescentTime = 8, kDescentFuel = 150;

// Fuel flow per hour of the cruise table at a weight index between 50000 and 70000.
inline double Flow(double w) {
    return 2000 + (w - 50000) * 1000 / 20000;
}

inline void Use_Small_Tables(planner::Program& prg) {
    planner::Frm_DBG& d = prg.frm_dbg();
    Fill(d.Lst_CRU_FL, {"100", "200"});
    Fill(d.Lst_DEC, {Header(), Line({200, 0, 30, 8, 150})});
    Fill(d.Lst_CRU,
         {Header(), Line({200, 50000, 50, 300, 2000}), Line({200, 70000, 50, 300, 3000})});
    Fill(d.Lst_CLI,
         {Header(), Line({200, 50000, 0, 40, 10, 900}), Line({200, 70000, 0, 50, 12, 1100})});
    Fill(d.Lst_CLI_TMP, {"000000"});
    Fill(d.Lst_FLTLVL, {Line({90000, 0, 0, 200})});
    planner::MDL_FMAN& s = prg.fman;
    s.fuel_fac = s.wab_fac = s.perf_fac = s.bias_fac = 1;
    // Fuel factors of climb, cruise and descent 1.0; second speed 320 kt.
    s.acft_rec = std::string(140, ' ');
    shared::Put_Cols(s.acft_rec, 48, 59, "100010001000");
    shared::Put_Cols(s.acft_rec, 100, 102, "320");
}

} // namespace engine2_test
