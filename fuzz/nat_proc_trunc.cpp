// The NAT trunc files of a track set over damaged track files, on the demo navigation data: the
// input holds the track files NAT_A.W349 and NAT_B.W349 (parts joined by the separator line).
// Every file that Proc_Trunc names as written is a NAT trunc name of the trunc folder whose
// points the route map's reader takes; nothing is written outside the installation.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "fuzz/support/router_context.h"
#include "fuzz/support/scratch.h"
#include "navindex/create_indices.h"
#include "navindex/gen/compose.h"
#include "navindex/gen/source.h"
#include "platform/request/index_handler.h"
#include "routebuilder/core/route_file.h"
#include "routebuilder/tracks/frm_ots.h"
#include "routebuilder/ui/router_program.h"

namespace {

// The demo navigation database, composed and indexed once per process: its files by name.
const std::map<std::string, std::string>& Demo_Navdb(fuzz::Scratch& s) {
    static const std::map<std::string, std::string> files = [&s] {
        std::map<std::string, std::string> out;
        const platform::fs::Installation& inst = s.fresh();
        navindex::gen::SourceData src;
        navindex::gen::NavdbLines lines;
        std::string error;
        if (!navindex::gen::read_source_folder(std::string(TRAVENOR_SOURCE_DIR) + "/demo/navdata",
                                               src, error) ||
            !navindex::gen::compose(src, lines, error) ||
            !navindex::gen::write_navdb(inst.resolve("NAVDB").string(), lines, false, error))
            std::abort();
        platform::request::IndexHandler handler(inst);
        navindex::IndexBuild(inst, handler, [](const std::string&) {}).Create_Indices();
        for (const std::string& name : inst.list("NAVDB", "*", platform::fs::Kind::Files)) {
            std::string data;
            if (!inst.read_file("NAVDB\\" + name, data)) std::abort();
            out.emplace(name, std::move(data));
        }
        return out;
    }();
    return files;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    const auto& navdb = Demo_Navdb(s);
    const auto parts = fuzz::split_parts(fuzz::as_text(data, size), 2);
    const platform::fs::Installation& inst = s.fresh();
    for (const auto& [name, bytes] : navdb) s.write("NAVDB\\" + name, bytes);
    const char* tracks[] = {"NAT_A.W349", "NAT_B.W349"};
    for (std::size_t i = 0; i < parts.size() && i < 2; ++i)
        s.write(std::string("Flplan\\OTS\\") + tracks[i], parts[i]);
    inst.make_folder("Flplan\\Trunc");
    fuzz::RouterContext rc(inst.folder());
    routebuilder::RouterProgram& p = rc.p;
    routebuilder::Frm_OTS& ots = p.frm_ots();
    ots.Load();
    ots.Get_OTS();
    if (ots.Lst_OTS_Type.ListCount() > 0) ots.Lst_OTS_Type.ListIndex(0);
    const auto written = ots.Proc_Trunc();
    if (!written) std::abort(); // the folder is there: every write succeeds
    for (const std::string& name : *written) {
        std::string file;
        if (!routebuilder::is_nat_trunc_name(name) ||
            !inst.read_file("Flplan\\Trunc\\" + name, file) ||
            routebuilder::read_nat_trunc_points(file).empty())
            std::abort();
    }
    s.check_contained();
    return 0;
}
