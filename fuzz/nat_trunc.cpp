// NAT trunc files over any bytes, read through the counted-section reader as the route map's
// overlay reads them: the point lines never outnumber the file's lines, and the overlay takes
// the first and last of them. Input: the NAT trunc file.
#include <cstdint>
#include <cstdlib>

#include "fuzz/support/router_context.h"
#include "fuzz/support/scratch.h"
#include "platform/text/lines.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/route_file.h"
#include "routebuilder/ui/router_program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::as_text(data, size);
    const routebuilder::Rows points = routebuilder::read_nat_trunc_points(text);
    if (points.size() > platform::text::split_lines(text).lines.size()) std::abort();

    fuzz::Scratch& s = fuzz::scratch();
    const platform::fs::Installation& inst = s.fresh();
    s.write("Flplan\\Trunc\\N!EGGX.W01", text);
    fuzz::RouterContext rc(inst.folder());
    routebuilder::RouterProgram& p = rc.p;
    routebuilder::Frm_ROUT& w = p.frm_rout();
    w.Toolbar1.ButtonValue(w.Toolbar1.position_of(routebuilder::map_keys::NatW), true);
    p.route_map().Map_NAT('W');
    const ui::ListBox& entries = p.frm_rdbg().Lst_OTSW;
    if (points.empty() != (entries.ListCount() == 0)) std::abort();
    if (!points.empty() &&
        (entries.List(0) != points.front() || p.frm_rdbg().Lst_OTSE.List(0) != points.back()))
        std::abort();
    s.check_contained();
    return 0;
}
