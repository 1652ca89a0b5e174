// RTR_Open over any bytes, answered through the test host's file dialog under each kind's name:
// the editor is either left as it was or wholly replaced by the file. What was opened is saved
// again. The outbound and inbound files are then imported with TR&C: an import that says the
// file is damaged leaves the sections as they were; the trunc selector then chooses the bytes as
// a trunc route between points and as a NAT trunc file. Input: the trunc route file.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/support/router_context.h"
#include "fuzz/support/scratch.h"
#include "platform/ui/test_host.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/trunc_io.h"
#include "routebuilder/ui/router_program.h"

namespace {

std::vector<std::string> editor(routebuilder::RouterProgram& p) {
    std::vector<std::string> e{p.frm_rout().Txt_APT1.Text(), p.frm_rout().Txt_APT2.Text(),
                               p.rout.status_text, std::to_string(p.rout.edit_mode)};
    for (const ui::ListBox* l : {&p.frm_rdbg().LstSID, &p.frm_rdbg().LstRTD, &p.frm_rdbg().LstARD})
        for (int i = 0; i < l->ListCount(); ++i) e.push_back(l->List(i));
    return e;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    const std::string_view text = fuzz::as_text(data, size);
    const platform::fs::Installation& inst = s.fresh();
    for (const char* name : {"O@EIDW_EGBEL.001", "I@EIDW_EGBEL.001", "T@EGBEL_EGDUB.001"}) {
        s.write(std::string("Flplan\\Trunc\\") + name, text);
        fuzz::RouterContext rc(inst.folder());
        routebuilder::RouterProgram& p = rc.p;
        ui::TestHost& host = rc.host;
        p.rout.edit_mode = routebuilder::kEditMain;
        p.frm_rout().Txt_APT1.Text("OLD1");
        p.frm_rdbg().LstRTD.AddItem("OLD ROUTE POINT");
        const std::vector<std::string> before = editor(p);
        host.queue_file(inst.folder() + "\\Flplan\\Trunc\\" + name);
        if (!routebuilder::RTR_Open(p, [&p] { p.rout.edit_mode = routebuilder::kEditTrunc; })) {
            if (editor(p) != before) std::abort();
        } else if (p.rout.status_text != name || p.rout.edit_mode != routebuilder::kEditTrunc) {
            std::abort();
        }
        host.queue_file(inst.folder() + "\\Flplan\\Trunc\\SAVED.001");
        routebuilder::RTR_Save(p);
        if (name[0] != 'T') {
            p.rout.route_section =
                name[0] == 'O' ? routebuilder::kSectionDeparture : routebuilder::kSectionArrival;
            const std::vector<std::string> kept = editor(p);
            const std::size_t boxes = host.boxes().size();
            host.queue_file(inst.folder() + "\\Flplan\\Trunc\\" + name);
            p.rout_handlers.Cmd_TRC_IOGET_Click();
            if (host.boxes().size() != boxes && editor(p) != kept) std::abort();
        }
    }
    // The trunc selector over the same bytes as a trunc route between points and as a NAT
    // trunc file: a file it refuses offers nothing and attaches nothing, one it takes offers
    // points of at most 160 characters, the candidates being the points up to the last.
    s.write("Flplan\\Trunc\\T@EGBEL_EGDUB.001", text);
    s.write("Flplan\\Trunc\\N!EGBEL_CYYQX.WNAT_A", text);
    fuzz::RouterContext rc(inst.folder());
    routebuilder::RouterProgram& p = rc.p;
    ui::TestHost& host = rc.host;
    routebuilder::Frm_ROUT& w = p.frm_rout();
    p.rout.file_stem = "??EGBEL";
    p.rout_handlers.RTRload();
    for (int i = 0; i < w.Cbo_TRC_SEL.ListCount(); ++i) {
        const std::size_t boxes = host.boxes().size();
        p.rout.nat_trunc_name.clear();
        // The window is not loaded, so its controls raise no clicks: they are run here.
        w.Cbo_TRC_SEL.ListIndex(i);
        p.rout_handlers.Cbo_TRC_SEL_Click();
        const ui::ListBox& legs = p.frm_rdbg().LstNEW;
        if (host.boxes().size() != boxes) {
            if (w.Cbo_TRC_TO.ListCount() != 0 || legs.ListCount() != 0 ||
                !p.rout.nat_trunc_name.empty())
                std::abort();
            continue;
        }
        p.rout_handlers.Cbo_TRC_TO_Click();
        if (legs.ListCount() != w.Cbo_TRC_TO.ListCount()) std::abort();
        for (int k = 0; k < legs.ListCount(); ++k)
            if (legs.List(k).size() > 160 || legs.List(k) != w.Cbo_TRC_TO.List(k)) std::abort();
        if (w.Cbo_TRC_SEL.List(i)[0] == 'N' && p.rout.nat_trunc_name != w.Cbo_TRC_SEL.List(i))
            std::abort();
    }
    s.check_contained();
    return 0;
}
