/*
 * Puts the route builder together: it builds the windows, the map and the handlers, then connects
 * them through callbacks. The handlers and menus call function objects, which forward to the map
 * or open a window. The constructor does this wiring once, and state_value afterwards reads the
 * shared module state by name.
 */
#include "routebuilder/ui/router_program.h"

#include "routebuilder/core/frm_rout.h"
#include "routebuilder/tracks/mtt_result.h"
#include "routebuilder/tracks/proc_mtt.h"
#include "shared/settings/registry_path.h"

namespace routebuilder {

// The order matters: route_map_ takes the list Lst_WPT out of the organised-track window and
// rout_handlers takes the window itself, so ots_ must exist before both. C++ initialises in the
// order of declaration, so moving the members in the class would change this too.
RouterProgram::RouterProgram(const ui::ProgramOptions& options)
    : Program(options), ots_(std::make_unique<Frm_OTS>(*this)),
      mtt_(std::make_unique<Frm_MTT>(*this)), rdct_(std::make_unique<Frm_RDCT>(*this)),
      route_map_(*this, ots_->Lst_WPT), rout_handlers(*this, *ots_), rapt_handlers(*this) {
    register_form(*ots_);
    register_form(*mtt_);
    register_form(*rdct_);
    // The callbacks capture this, so they hold only while this object lives at its address.
    frm_rout().mnu_ROTS_Gen.on_click = [this] { ots_->Route_Set_List(); };
    rout_handlers.show_rdct = [this] { rdct_->ShowModal(); };
    ots_->browser_cmd = shared::settings::Browser_Command(installation());
    // A driven run with a fixed date also fixes the UTC that the organised tracks date by.
    if (const auto t = options.local_time) library().set_clock([t] { return *t; });
    map.Map_Redraw = [this] { route_map_.Map_Redraw(); };
    map.Map_GC = [this] { route_map_.Map_GC(); };
    map.Map_ZoomIn = [this](int modifiers) { route_map_.Map_ZoomIn(modifiers); };
    map.Map_ZoomOut = [this](int modifiers) { route_map_.Map_ZoomOut(modifiers); };
    map.Map_Over = [this] { route_map_.Map_Over(); };
    map.Map_NAT = [this](char direction) { route_map_.Map_NAT(direction); };
    map.Map_New = [this] { route_map_.Map_New(); };
    rout_handlers.proc_mtt = [this] { Proc_MTT(*this, *mtt_); };
    mtt_->Reset_GDT = [this] { routebuilder::Reset_GDT(*this, *mtt_); };
    map.Map_New = [this] { route_map_.Map_New(); };
}

// Names are compared exactly, including case, and numbers come back as decimal text.
std::optional<std::string> RouterProgram::state_value(std::string_view name) const {
    if (name == "airports_set") return std::to_string(rout.airports_set);
    if (name == "route_section") return std::to_string(rout.route_section);
    if (name == "pfont") return rout.pfont;
    if (name == "route_bits") return std::to_string(rout.route_bits);
    if (name == "route_complete") return std::to_string(rout.route_complete);
    if (name == "route_saved") return std::to_string(rout.route_saved);
    if (name == "proc_pick") return std::to_string(rout.proc_pick);
    if (name == "insert_index") return std::to_string(rout.insert_index);
    if (name == "track_flags") return std::to_string(rout.track_flags);
    if (name == "mtt_stop") return std::to_string(rout.mtt_stop);
    if (name == "mtt_abort") return std::to_string(rout.mtt_abort);
    // No value means an unknown name, which differs from a known name whose text is empty.
    return std::nullopt;
}

std::unique_ptr<ui::Program> make_program(const ui::ProgramOptions& options) {
    return std::make_unique<RouterProgram>(options);
}

} // namespace routebuilder
