// Airport files (apt.dat, UAPT.DAT), plain or encoded, as the route builder's airport picker
// lists them; the input stands for both files.
#include <cstdint>

#include "fuzz/support/router_context.h"
#include "fuzz/support/scratch.h"
#include "routebuilder/core/frm_rapt.h"
#include "routebuilder/core/procedure_lists.h"
#include "routebuilder/ui/router_program.h"
#include "shared/navdb/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    s.fresh();
    s.write(shared::navdb::files::Apt, fuzz::as_text(data, size));
    s.write(shared::navdb::files::UserApt, fuzz::as_text(data, size));
    fuzz::RouterContext rc(s.install().folder());
    routebuilder::RouterProgram& p = rc.p;
    routebuilder::Get_APT(p);
    s.check_contained();
    return 0;
}
