// Organised-track pieces on the demo navigation database: a route set generated from 40
// outbound, 20 NAT and 40 inbound trunc files into 100 members under 500 ms, and the NAT trunc
// files of a set of ten tracks of ten points each under 50 ms.
#include "bench/indexed_world.h"
#include "navindex/gen/source.h"
#include "platform/fs/paths.h"
#include "platform/text/lines.h"
#include "platform/ui/test_host.h"
#include "routebuilder/core/counted_section.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/route_file.h"
#include "routebuilder/tracks/frm_ots.h"
#include "routebuilder/ui/router_program.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// The demo database indexed, with the demo route EIDW-KBOS whose sections the pieces hold.
class Demo {
public:
    // Builds everything in dependency order: the source is composed into lines, the lines are
    // indexed under root_, and only then is a program opened on that folder. A failed step aborts,
    // as a benchmark on half a database would still print a time.
    Demo() {
        navindex::gen::SourceData src;
        navindex::gen::NavdbLines lines;
        std::string error;
        if (!navindex::gen::read_source_folder(std::string(TRAVENOR_SOURCE_DIR) + "/demo/navdata",
                                               src, error) ||
            !navindex::gen::compose(src, lines, error))
            std::abort();
        root_ = bench_world::Make_Indexed_Navdb("routesets", lines);
        inst_ = std::make_unique<platform::fs::Installation>(root_);
        for (const char* d : {"Flplan\\Trunc", "Flplan\\Flightplans", "Flplan\\OTS"})
            inst_->make_folder(d);
        std::string route;
        if (!platform::fs::read_file(fs::path(TRAVENOR_SOURCE_DIR) /
                                         "demo/planner/Flplan/Flightplans/EIDWKBOS.001",
                                     route) ||
            !routebuilder::read_route_file(route, demo_))
            std::abort();
        ui::ProgramOptions o;
        o.install_dir = root_.string();
        o.host = &host_;
        program_ = std::make_unique<routebuilder::RouterProgram>(o);
        // Both benchmarks work through this window's lists, so it is loaded here, outside their
        // timed loops.
        program_->frm_ots().Load();
    }
    ~Demo() {
        // The program runs on the folder, so it is destroyed before the folder is removed. The
        // error_code overload then keeps a failed removal from throwing out of the destructor.
        program_.reset();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    // The path is relative to the installation folder. A failed write aborts, since one absent
    // piece would change the counts checked later.
    void write(const std::string& rel, const std::string& text) const {
        if (!inst_->write_file_atomic(rel, text)) std::abort();
    }
    routebuilder::RouterProgram& program() { return *program_; }
    const routebuilder::RouteFile& route() const { return demo_; }

private:
    fs::path root_;
    std::unique_ptr<platform::fs::Installation> inst_;
    // Declared ahead of program_, which is given its address: members are destroyed in reverse
    // order, so the host outlives the program.
    ui::TestHost host_;
    std::unique_ptr<routebuilder::RouterProgram> program_;
    routebuilder::RouteFile demo_;
};

// Built at the first call and shared by both benchmarks, so files and list contents left by one
// run are still there in the next. An abort skips the destructor and leaves the folder on disk.
Demo& demo() {
    static Demo d;
    return d;
}

// Both ends are zero-based and included: Part(rows, 5, 8) gives four rows. Nothing checks the
// range, so rows must hold more than `to` entries; the largest index used here is 12.
routebuilder::Rows Part(const routebuilder::Rows& rows, std::size_t from, std::size_t to) {
    return {rows.begin() + static_cast<long>(from), rows.begin() + static_cast<long>(to) + 1};
}

// The pieces join by the idents of their names: four entry points take five tracks and five
// outbound routes each (20 more outbound routes end elsewhere), every track's exit two inbound
// routes, of which the first is used: 4 x 5 x 5 = 100 members.
void Lay_Pieces(Demo& d) {
    const routebuilder::RouteFile& r = d.route();
    using routebuilder::TruncFile;
    using routebuilder::TruncKind;
    const std::string head = routebuilder::trunc_header("200303", "DEMO");
    const std::string out = routebuilder::trunc_file_text(
        TruncKind::Outbound, TruncFile{head, r.apt1, r.departure, Part(r.enroute, 0, 5), {}},
        false);
    const std::string in = routebuilder::trunc_file_text(
        TruncKind::Inbound, TruncFile{head, r.apt2, {}, Part(r.enroute, 8, 12), r.arrival}, false);
    std::vector<std::string> nat{"NAT_A.W DEC 15    01.0008.002026.12.15  "};
    routebuilder::append_section(nat, {"350", "310"});
    // Rows 5 and 8 are shared with the neighbours: the outbound text ends on row 5 and the inbound
    // text begins on row 8.
    routebuilder::append_section(nat, Part(r.enroute, 5, 8));
    routebuilder::append_section(nat, {"N113"});
    const std::string nat_text = platform::text::join_crlf(nat);
    // Each of the 20 passes writes two outbound files, one track and two inbound files. The texts
    // repeat; only the names differ.
    for (int e = 1; e <= 4; ++e)
        for (int k = 1; k <= 5; ++k) {
            d.write("Flplan\\Trunc\\O@EIDW_EGENT" + std::to_string(e) + ".00" + std::to_string(k),
                    out);
            d.write("Flplan\\Trunc\\O@EIDW_EGOTH" + std::to_string(e) + ".00" + std::to_string(k),
                    out);
            // Numbers the tracks across both loops: e = 2, k = 3 gives t = 8, hence exit EX08 and
            // the file N!EGENT2_CYEX08.WNAT_H. The last, t = 20, gets the letter T.
            const int t = (e - 1) * 5 + k; // 1..20
            const std::string exit = "EX" + std::string(t < 10 ? "0" : "") + std::to_string(t);
            d.write("Flplan\\Trunc\\N!EGENT" + std::to_string(e) + "_CY" + exit + ".WNAT_" +
                        static_cast<char>('A' + t - 1),
                    nat_text);
            for (const char* n : {".001", ".002"})
                d.write("Flplan\\Trunc\\I@KBOS_CY" + exit + n, in);
        }
}

// The library may call this function several times while settling the iteration count, so the
// set-up must be repeatable: the pieces go to the same names and the lists are cleared before they
// are filled.
void BM_Route_Set(benchmark::State& state) {
    Demo& d = demo();
    Lay_Pieces(d);
    routebuilder::RouterProgram& p = d.program();
    routebuilder::Frm_OTS& ots = p.frm_ots();
    p.frm_rout().Txt_APT1.Text(d.route().apt1);
    p.frm_rout().Txt_APT2.Text(d.route().apt2);
    // The listing of GENERATE ROUTE-SET, without its modal window.
    ots.Lst_OUTBD.Clear();
    ots.Lst_INBD.Clear();
    ots.Lst_OTS_Sel.Clear();
    const platform::fs::Installation& inst = p.installation();
    for (const std::string& n : inst.list("Flplan\\Trunc", "*.*", platform::fs::Kind::Files)) {
        if (n.rfind("O@", 0) == 0) ots.Lst_OUTBD.AddItem(n);
        if (n.rfind("I@", 0) == 0) ots.Lst_INBD.AddItem(n);
        if (n.rfind("N!", 0) == 0) ots.Lst_OTS_Sel.AddItem(n);
    }
    // Checked before timing starts, because a stray or absent file would change the amount of work
    // measured.
    if (ots.Lst_OUTBD.ListCount() != 40 || ots.Lst_INBD.ListCount() != 40 ||
        ots.Lst_OTS_Sel.ListCount() != 20)
        std::abort();
    for (auto _ : state) {
        ots.Cmd_RTE_Click();
        // Exactly 100 after every pass also proves that a repeated click replaces the earlier
        // members and does not add to them.
        if (ots.Lst_OTS_RTG.ListCount() != 100) std::abort();
    }
}
BENCHMARK(BM_Route_Set)->Unit(benchmark::kMillisecond);

void BM_Proc_Trunc(benchmark::State& state) {
    Demo& d = demo();
    // Ten tracks of ten whole-degree points, out on one latitude and back on the next.
    for (int t = 0; t < 10; ++t) {
        // Each track has two latitudes of its own: 44 and 45 for t = 0, up to 62 and 63 for t = 9.
        const std::string a = std::to_string(44 + 2 * t), b = std::to_string(45 + 2 * t);
        const std::string points = a + "/20 " + a + "/30 " + a + "/40 " + a + "/50 " + a + "/60 " +
                                   b + "/60 " + b + "/50 " + b + "/40 " + b + "/30 " + b + "/20";
        const std::string id = std::string("NAT_") + static_cast<char>('A' + t);
        d.write("Flplan\\OTS\\" + id + ".W349",
                platform::text::join_crlf(
                    {id + "    20261215   2612151130 2612151900              ", points,
                     "310 320 330 340 350 360 370 380 390", "NIL", "NIL", "N121B N123B"}));
    }
    routebuilder::Frm_OTS& ots = d.program().frm_ots();
    // Called after the ten files are written, and the first type is chosen only once the list is
    // known to have an entry.
    ots.Get_OTS();
    if (ots.Lst_OTS_Type.ListCount() == 0) std::abort();
    ots.Lst_OTS_Type.ListIndex(0);
    if (ots.Lst_OTS_T.ListCount() != 10) std::abort();
    for (auto _ : state) {
        // The result can be empty, so that is tested before its size is read.
        const auto written = ots.Proc_Trunc();
        if (!written || written->size() != 10) std::abort();
    }
}
BENCHMARK(BM_Proc_Trunc)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
