// One member of a route set over damaged pieces: the input holds the outbound trunc route, the
// NAT trunc file and the inbound trunc route (parts joined by the separator line), and its first
// byte's low bit ticks the NAR test. A combination either writes member .T01, which the route
// file reader takes whole with its "OTS!C" header, and counts on, or writes nothing and keeps the
// count. Nothing is written outside the installation.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/support/router_context.h"
#include "fuzz/support/scratch.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/route_file.h"
#include "routebuilder/tracks/frm_ots.h"
#include "routebuilder/ui/router_program.h"

namespace {

const char* kApt1 = "EIDW   DUB          DUBLIN                       05342130-0062700700030EI A "
                    "EIDW              A    102     EIDWEUREISNEISN 00242 05000";
const char* kApt2 = "KBOS   BOS          BOSTON LOGAN                 04236430-0710052000145K6 A "
                    "KBOS              A    101     KBOSUSAKZBWKZBW 00020 18000";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    const auto parts = fuzz::split_parts(fuzz::as_text(data, size), 3);
    const platform::fs::Installation& inst = s.fresh();
    const char* names[] = {"O@EIDW_EG5520N.001", "N!EG5520N_CY5550N.WNAT_A", "I@KBOS_CY5550N.001"};
    for (std::size_t i = 0; i < 3; ++i)
        s.write(std::string("Flplan\\Trunc\\") + names[i], i < parts.size() ? parts[i] : "");
    inst.make_folder("Flplan\\Flightplans");
    fuzz::RouterContext rc(inst.folder());
    routebuilder::RouterProgram& p = rc.p;
    routebuilder::Frm_OTS& ots = p.frm_ots();
    p.frm_rout().Txt_APT1.Text(kApt1);
    p.frm_rout().Txt_APT2.Text(kApt2);
    ots.Chk_NAR.Value(size > 0 && (data[0] & 1) ? ui::vbChecked : ui::vbUnchecked);
    int nr = 1;
    bool failed = false;
    ots.Route_Create(nr, names[0], names[1], names[2], failed);
    const bool written = inst.file_exists("Flplan\\Flightplans\\EIDWKBOS.T01");
    if (failed || written != (nr == 2) || (nr != 1 && nr != 2)) std::abort();
    if (written) {
        std::string member;
        routebuilder::RouteFile f;
        if (!inst.read_file("Flplan\\Flightplans\\EIDWKBOS.T01", member) ||
            !routebuilder::read_route_file(member, f) || f.header.rfind("OTS!C", 0) != 0)
            std::abort();
    }
    s.check_contained();
    return 0;
}
