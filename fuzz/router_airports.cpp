// Airport files (apt.dat, UAPT.DAT), plain or encoded, as the route builder's airport picker
// lists them; the input stands for both files.
#include <cstdint>

#include "fuzz/support/scratch.h"
#include "platform/ui/test_host.h"
#include "routebuilder/core/frm_rapt.h"
#include "routebuilder/core/procedure_lists.h"
#include "routebuilder/ui/router_program.h"
#include "shared/navdb/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    s.fresh();
    s.write(shared::navdb::files::Apt, fuzz::as_text(data, size));
    s.write(shared::navdb::files::UserApt, fuzz::as_text(data, size));
    ui::TestHost host;
    ui::ProgramOptions o;
    o.install_dir = s.install().folder();
    o.host = &host;
    routebuilder::RouterProgram p(o);
    routebuilder::Get_APT(p);
    s.check_contained();
    return 0;
}
