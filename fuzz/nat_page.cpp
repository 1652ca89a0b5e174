// Saved track message pages Weather\OTS_IMP\*NAT.html as the track window imports them: the
// page is read, its tracks written as track files of Flplan\OTS and listed. Every file written
// carries a track letter, its direction and its TMI; a message without the TMI of its tracks
// writes none. Nothing is written outside the installation.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/support/router_context.h"
#include "fuzz/support/scratch.h"
#include "routebuilder/tracks/frm_ots.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    const platform::fs::Installation& inst = s.fresh();
    const std::string page = "20261215NAT.html";
    s.write("Weather\\OTS_IMP\\" + page, fuzz::as_text(data, size));

    fuzz::RouterContext rc(inst.folder());
    // 2026-12-15 12:00 UTC, the page's day.
    rc.p.library().set_clock([] { return std::int64_t{1797336000}; });
    routebuilder::Frm_OTS& ots = rc.p.frm_ots();
    ots.Load();
    ots.Show();
    ots.Get_IMP();
    for (int i = 0; i < ots.File_OTS.ListCount(); ++i)
        if (ots.File_OTS.List(i) == page) ots.File_OTS.user_choose(i);
    ots.Cmd_OTS_INP.user_click();
    for (const std::string& name : inst.list("Flplan\\OTS", "*")) {
        const bool named = name.size() == 10 && name.substr(0, 4) == "NAT_" && name[4] >= 'A' &&
                           name[4] <= 'Z' && name[5] == '.' && (name[6] == 'E' || name[6] == 'W');
        if (!named) std::abort();
    }
    s.check_contained();
    return 0;
}
