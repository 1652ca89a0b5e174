// Airway files (awy.dat), plain or encoded: RTI.dat and the airway-point index built with the
// index builder's code, the route builder started on that installation as the program starts
// (so that its window is loaded and its controls raise their events), then the airways through
// the first record's point listed by the route builder under every filter. Each listed airway is
// then chosen, its run read into the exit-point selector with the last record's point as the end
// point (the completion offer answered with its default), every exit point chosen; and again with
// awy.dat cut to half its length, so that the indexes point past the file's end and the last record
// is short.
#include <algorithm>
#include <cstdint>
#include <string>

#include "fuzz/support/airway_index.h"
#include "fuzz/support/router_context.h"
#include "fuzz/support/scratch.h"
#include "routebuilder/core/airway_lists.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/mdl_rout.h"
#include "routebuilder/ui/router_program.h"
#include "shared/navdb/files.h"

namespace {

// What the window's start-up reads besides the airways; without any of these it stops.
void lay_out_start_files(const fuzz::Scratch& s) {
    s.write("XVK.INI", "PILOT=\r\nPFONT=Courier New\r\n");
    s.write("AREA.INI", "EUR EUROPE\r\nCAN CANADA\r\nUSA UNITED STATES\r\n");
    for (const char* f : {"NAVDB\\Nav.dat", "NAVDB\\apt.dat", "NAVDB\\map.ind"}) s.write(f, "");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    const std::string_view awy = fuzz::as_text(data, size);
    s.fresh();
    lay_out_start_files(s);
    s.write(shared::navdb::files::Awy, awy);
    fuzz::Index_Airways(s.install());
    fuzz::RouterContext rc(s.install().folder());
    routebuilder::RouterProgram& p = rc.p;
    p.start();
    // A start-up that stopped leaves the window's events dead: the selectors would reach none
    // of their handlers.
    if (!p.frm_rout().Loaded() || rc.host.ended()) __builtin_trap();
    std::string point(130, ' ');
    // The first record's point as a route line (ident and key): the current point of the
    // airway picks, found again on the airway's run.
    if (awy.size() >= 81) point.replace(0, 81, awy.substr(0, 81));
    p.frm_rout().LstMAP.AddItem(point);
    p.rout.insert_index = -1;
    for (int filter = 0; filter < 8; ++filter) {
        p.frm_rout().Chk_HIGH.Value(filter & 1 ? 1 : 0);
        p.frm_rout().Chk_LOW.Value(filter & 2 ? 1 : 0);
        p.frm_rout().Chk_DCT.Value(filter & 4 ? 1 : 0);
        routebuilder::Get_AWY(p);
    }
    routebuilder::Frm_ROUT& w = p.frm_rout();
    if (awy.size() >= 81) {
        std::string end(130, ' ');
        end.replace(0, 81, awy.substr(awy.size() - std::min<std::size_t>(awy.size(), 192), 81));
        w.Txt_EndAt.Text(end);
    }
    p.rout.route_section = routebuilder::kSectionEnroute;
    const auto choose_all = [&] {
        for (int a = 0; a < w.cboAWY.ListCount() && a < 8; ++a) {
            w.cboAWY.ListIndex(-1);
            w.cboAWY.ListIndex(a);
            for (int to = 0; to < w.cboTO.ListCount() && to < 16; ++to) w.cboTO.ListIndex(to);
        }
    };
    choose_all();
    s.write(shared::navdb::files::Awy, awy.substr(0, awy.size() / 2));
    choose_all();
    s.check_contained();
    return 0;
}
