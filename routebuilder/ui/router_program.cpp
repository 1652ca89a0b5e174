#include "routebuilder/ui/router_program.h"

#include "routebuilder/core/frm_rout.h"

namespace routebuilder {

RouterProgram::RouterProgram(const ui::ProgramOptions& options)
    : Program(options), rout_handlers(*this), rapt_handlers(*this) {
    // The map's least form until it is drawn: the picture is cleared, the pen stays.
    map.Map_Redraw = [this] { frm_rout().picMAP.canvas().Cls(); };
    map.Map_GC = [this] { frm_rout().picMAP.canvas().Cls(); };
}

std::unique_ptr<ui::Program> make_program(const ui::ProgramOptions& options) {
    return std::make_unique<RouterProgram>(options);
}

} // namespace routebuilder
