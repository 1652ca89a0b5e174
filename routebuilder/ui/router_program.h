// XVK_ROUT as a whole: the route builder's context with the handlers of its windows.
#pragma once

#include "platform/ui/program.h"
#include "routebuilder/core/program.h"
#include "routebuilder/tracks/frm_mtt.h"
#include "routebuilder/tracks/frm_ots.h"
#include "routebuilder/tracks/frm_rdct.h"
#include "routebuilder/ui/rapt_handlers.h"
#include "routebuilder/ui/rout_handlers.h"
#include "routebuilder/ui/route_map.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace routebuilder {

class RouterProgram : public Program {
    // First, so that the handlers below find the windows and the map.
    std::unique_ptr<Frm_OTS> ots_;
    std::unique_ptr<Frm_MTT> mtt_;
    std::unique_ptr<Frm_RDCT> rdct_;
    Route_Map route_map_;

public:
    explicit RouterProgram(const ui::ProgramOptions& options);

    // airports_set, route_section, pfont, route_bits, route_complete, route_saved, proc_pick,
    // insert_index, and of the autorouter track_flags, mtt_stop and mtt_abort.
    std::optional<std::string> state_value(std::string_view name) const override;

    Rout_Handlers rout_handlers;
    Rapt_Handlers rapt_handlers;

    // The organised-track window.
    Frm_OTS& frm_ots() const { return *ots_; }
    // The autorouter's dialog.
    Frm_MTT& frm_mtt() const { return *mtt_; }
    // The editor of the user's own navigation data.
    Frm_RDCT& frm_rdct() const { return *rdct_; }
    // The map in the route builder window's picture.
    Route_Map& route_map() { return route_map_; }
};

// The program entry of the route builder's library.
std::unique_ptr<ui::Program> make_program(const ui::ProgramOptions& options);

} // namespace routebuilder
