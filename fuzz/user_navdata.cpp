// The user-data editor over damaged user files: its list load, the search through a damaged
// user index, a waypoint's delete (which looks it up in URTI.DAT), a segment's delete (which
// rewrites UAWY.DAT), and DONE rebuilding every user file and index from what it loaded. The
// input holds UNAV.DAT, UAWY.DAT, UAPT.DAT, uwpt.ind, the first line of the cycle's nav.dat,
// awy.dat and apt.dat (which decides the encoded state) and URTI.DAT, split at "\n--8<--\n".
// A file the editor refuses is left as it was; one it rewrites holds whole records.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/support/router_context.h"
#include "fuzz/support/scratch.h"
#include "routebuilder/tracks/frm_rdct.h"
#include "routebuilder/ui/router_program.h"
#include "shared/navdb/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace files = shared::navdb::files;
    fuzz::Scratch& s = fuzz::scratch();
    const auto& inst = s.fresh();
    const auto parts = fuzz::split_parts(fuzz::as_text(data, size), 6);
    const std::string_view names[] = {files::UserNav, files::UserAwy, files::UserApt,
                                      files::UserWptInd};
    for (std::size_t i = 0; i < parts.size() && i < 4; ++i) s.write(names[i], parts[i]);
    const std::string cycle = parts.size() > 4 ? std::string(parts[4]) + "\r\n" : "x\r\n";
    for (auto f : {files::Nav, files::Awy, files::Apt}) s.write(f, cycle);
    if (parts.size() > 5) s.write(files::UserRti, parts[5]);

    fuzz::RouterContext rc(inst.folder());
    routebuilder::RouterProgram& p = rc.p;
    routebuilder::Frm_RDCT& d = p.frm_rdct();
    d.Load();
    d.Show();
    // A damaged record can list as a line shorter than its ident column.
    const std::string first = d.Cbo_WPTLIST.ListCount() > 0 ? d.Cbo_WPTLIST.List(0) : "";
    d.TxtNAV.user_edit(first.size() > 7 ? first.substr(7, 5) : "A");
    d.user_key_down(ui::vbKeyReturn);
    if (d.Cbo_WPTLIST.ListCount() > 0) {
        d.Cbo_WPTLIST.user_choose(0);
        d.Cmd_DELDBWPT.user_click();
    }
    if (d.Cbo_AWYLIST.ListCount() > 0) {
        d.Cbo_AWYLIST.user_choose(0);
        d.Cmd_DELDBSEG.user_click();
    }
    d.Chk_ind.user_click();
    d.Cmd_DONEDCT.user_click();

    // The rebuilt files hold whole records; a refused one is as it was.
    std::string bytes;
    const auto given = [&parts](std::size_t i) {
        return i < parts.size() ? std::string(parts[i]) : std::string();
    };
    if (inst.read_file(files::UserNav, bytes) && bytes != given(0) && bytes.size() % 162 != 0)
        std::abort();
    if (inst.read_file(files::UserApt, bytes) && bytes != given(2) && bytes.size() % 162 != 0)
        std::abort();
    if (inst.read_file(files::UserRti, bytes) && bytes != given(5) && bytes.size() % 40 != 0)
        std::abort();
    s.check_contained();
    return 0;
}
