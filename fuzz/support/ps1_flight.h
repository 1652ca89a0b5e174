// The PS1 set-up the procedure and route targets share: a control file naming one PS1 folder
// for both versions, the airport record of EGLL the fuzzed files are flown from, and the
// context, surface and drawing fields both targets fly them with.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "fuzz/support/scratch.h"
#include "platform/ui/canvas.h"
#include "platform/ui/test_host.h"
#include "plotter/context.h"
#include "plotter/data/dat_bytes.h"
#include "plotter/ps1/procedure_drawing.h"

namespace fuzz {

struct Ps1Store : plotter::ControlStore {
    std::string CtlLookup(std::string_view key) override {
        return key == "PS13Dir" || key == "PS12Dir" ? "PS13\\" : "";
    }
};

// EGLL with runway 27 (true 270), elevation 83, 10,000 ft.
inline std::string ps1_egll_record() {
    std::string r;
    r += static_cast<char>(51);
    r += plotter::Le16Bytes(280) + plotter::Le16Bytes(0) + plotter::Le16Bytes(-277) +
         std::string(7, '\0') + "EGLL" + std::string(5, '\0');
    r += std::string(3, '\0') + plotter::Le16Bytes(270) + plotter::Le16Bytes(83) +
         plotter::Le16Bytes(10000) + std::string(18, '\0');
    return r;
}

// A fresh scratch installation holding EGLL, a context over it at a fixed Lambert view of
// 640 x 480 pixels, and a drawing with the fields both targets set alike (the procedure and
// its kind are the target's).
struct Ps1Flight {
    explicit Ps1Flight(Scratch& s) : inst(s.fresh()) {
        s.write("PS13\\747EUR.APT", ps1_egll_record());
        ctx.control = &store;
        ctx.working = inst.root();
        ctx.projection.SetProjection(5128, -28, 1, 4500, 6000, 0, 0, 640, 480, 20000,
                                     plotter::Lambert);
        drawing.waypoint_data = true;
        drawing.line = 12;
        drawing.char_width = 6;
        drawing.width = 640;
        drawing.height = 480;
        drawing.trace = &trace;
    }
    Ps1Flight(const Ps1Flight&) = delete;
    Ps1Flight& operator=(const Ps1Flight&) = delete;

    const platform::fs::Installation& inst;
    Ps1Store store;
    plotter::Context ctx;
    ui::TestHost host;
    ui::Canvas canvas{640 * 15, 480 * 15};
    plotter::DeviceContext dc{canvas};
    std::ostringstream trace;
    plotter::ProcedureDrawing drawing;
};

} // namespace fuzz
