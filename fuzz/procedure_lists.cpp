// Procedure files (def.dat), plain or encoded: indexed with the index builder's code and listed
// by the route builder for the airport of the first record, of the last one and for none.
#include <cstdint>
#include <string>

#include "fuzz/support/router_context.h"
#include "fuzz/support/scratch.h"
#include "navindex/create_indices.h"
#include "platform/request/index_handler.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/procedure_lists.h"
#include "routebuilder/ui/router_program.h"
#include "shared/navdb/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    const std::string_view def = fuzz::as_text(data, size);
    s.fresh();
    s.write(shared::navdb::files::Def, def);
    {
        platform::request::IndexHandler handler(s.install());
        navindex::IndexBuild(s.install(), handler, [](const std::string&) {}).def_step();
    }
    fuzz::RouterContext rc(s.install().folder());
    routebuilder::RouterProgram& p = rc.p;
    p.frm_rout().Load();
    const auto airport_at = [&](std::size_t offset) {
        return offset + 111 <= def.size() ? std::string(def.substr(offset + 107, 4)) : "";
    };
    for (const std::string& icao :
         {airport_at(0), airport_at(size / 192 * 192 - 192), std::string()}) {
        p.rout.proc_airport = icao;
        routebuilder::Get_SID(p);
        routebuilder::DEF_All(p);
        routebuilder::Get_STAR(p);
        routebuilder::DEF_All(p);
        routebuilder::Get_GA(p);
        routebuilder::DEF_All(p);
    }
    s.check_contained();
    return 0;
}
