// The autorouter over damaged airway data: the input's first part is awy.dat (plain or
// encoded), indexed with the index builder's code; its second part, when present, replaces
// RTI.dat after the build, and its third cuts awy.dat to as many records as its length says
// (so the indexes point beyond the file). Then an expansion of the first record's point and a
// short ground-distance search from it to the last record's point, ended after a few steps.
#include <cstdint>
#include <string>

#include "fuzz/support/airway_index.h"
#include "fuzz/support/router_context.h"
#include "fuzz/support/scratch.h"
#include "platform/ui/test_host.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/tracks/mtt_expand.h"
#include "routebuilder/tracks/mtt_network.h"
#include "routebuilder/tracks/proc_mtt.h"
#include "routebuilder/ui/router_program.h"
#include "shared/navdb/files.h"

namespace {

constexpr std::size_t kRecord = 192;
constexpr int kSteps = 40;

// The record n (from 0) of the airway file as a waypoint line, blank where the file ends.
std::string point_of(std::string_view awy, std::size_t n) {
    std::string line(kRecord - 2, ' ');
    if (n * kRecord < awy.size()) {
        const std::string_view rec = awy.substr(n * kRecord, kRecord - 2);
        line.replace(0, rec.size(), rec);
    }
    return line;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    const std::vector<std::string_view> parts = fuzz::split_parts(fuzz::as_text(data, size), 3);
    const std::string_view awy = parts.empty() ? std::string_view() : parts[0];
    s.fresh();
    s.write(shared::navdb::files::Awy, awy);
    fuzz::Index_Airways(s.install());
    if (parts.size() > 1) s.write(shared::navdb::files::Rti, parts[1]);
    if (parts.size() > 2)
        s.write(shared::navdb::files::Awy, awy.substr(0, kRecord * (parts[2].size() % 8)));

    fuzz::RouterContext rc(s.install().folder());
    routebuilder::RouterProgram& p = rc.p;
    ui::TestHost& host = rc.host;
    p.frm_rout().Load();
    routebuilder::Frm_MTT& m = p.frm_mtt();
    m.Load();
    m.Chk_Zero.Value(ui::vbChecked);

    const std::size_t records = awy.size() / kRecord;
    const std::string start = point_of(awy, 0);
    const std::string goal = point_of(awy, records > 0 ? records - 1 : 0);

    // One expansion of the start as the first step of a search would make it.
    auto& w = p.frm_rout();
    auto& t = p.frm_rdbg();
    w.LstMAP.AddItem(start);
    w.Txt_EndAt.Text(goal);
    {
        routebuilder::tracks::MttNetwork net(p);
        std::string node = "00000.0 000000000000000" + start;
        routebuilder::MTT_Expand(p, m, net, node, 0);
    }

    // A short run: F11 after a few steps; the boxes take their default answers.
    t.LstSID.AddItem(start);
    t.LstARD.AddItem(goal);
    int steps = 0;
    host.events_hook = [&] {
        if (++steps >= kSteps) p.rout.mtt_stop = -1;
    };
    host.queue_modal([](ui::Form& f) {
        auto& d = static_cast<routebuilder::Frm_MTT&>(f);
        d.Cmd_OK.Value(true);
    });
    p.rout.mtt_stop = 0;
    p.rout.mtt_abort = 0;
    routebuilder::Proc_MTT(p, m);
    s.check_contained();
    return 0;
}
