// Route_Open over any bytes, answered through the test host's file dialog: the editor is either
// left as it was or wholly replaced by the file. What was opened is saved again, with a NAT
// trunc file of any bytes attached. Input: the route file, "\n--8<--\n", the NAT trunc file.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/support/router_context.h"
#include "fuzz/support/scratch.h"
#include "platform/ui/test_host.h"
#include "routebuilder/core/flight_plan.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/route_io.h"
#include "routebuilder/core/sim_plans.h"
#include "routebuilder/ui/router_program.h"

namespace {

std::vector<std::string> editor(routebuilder::RouterProgram& p) {
    std::vector<std::string> e{p.frm_rout().Txt_APT1.Text(), p.frm_rout().Txt_APT2.Text(),
                               p.rout.nat_trunc_name, p.rout.status_text};
    for (const ui::ListBox* l : {&p.frm_rdbg().LstSID, &p.frm_rdbg().LstRTD, &p.frm_rdbg().LstARD})
        for (int i = 0; i < l->ListCount(); ++i) e.push_back(l->List(i));
    return e;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    const auto parts = fuzz::split_parts(fuzz::as_text(data, size), 2);
    const platform::fs::Installation& inst = s.fresh();
    s.write("Flplan\\Flightplans\\R.001", parts[0]);
    if (parts.size() > 1) s.write("Flplan\\Trunc\\N!T.001", parts[1]);
    fuzz::RouterContext rc(inst.folder());
    routebuilder::RouterProgram& p = rc.p;
    ui::TestHost& host = rc.host;
    p.rout.edit_mode = routebuilder::kEditMain;
    p.rout.nav_cycle = "200303";
    p.frm_rout().Txt_APT1.Text("OLD1");
    p.frm_rdbg().LstRTD.AddItem("OLD ROUTE POINT");
    const std::vector<std::string> before = editor(p);
    host.queue_file(inst.folder() + "\\Flplan\\Flightplans\\R.001");
    // A file that is not opened leaves the editor; one that is opened replaces its status.
    if (!routebuilder::Route_Open(p)) {
        if (editor(p) != before) std::abort();
    } else if (p.rout.status_text != "R.001" || p.rout.airports_set != 3) {
        std::abort();
    }
    if (p.rout.nat_trunc_name.empty()) p.rout.nat_trunc_name = "N!T.001";
    routebuilder::FPL_Create(p);
    routebuilder::FPL_HDG(p);
    const routebuilder::Rows plan = routebuilder::rows_of(p.frm_rdbg().LstFPL);
    host.queue_file(inst.folder() + "\\Flplan\\Flightplans\\S.001");
    if (routebuilder::Route_Save(p)) routebuilder::PLN_Save(p, plan);
    s.check_contained();
    return 0;
}
