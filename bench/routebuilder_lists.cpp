// The route builder over a synthetic world-scale database (20,000 airports, 400,000 procedure
// records), indexed with the index builder's code: the airport list under 30 ms, the
// procedures of one airport under 0.5 ms, since a listing reads only that airport's run; the
// whole start-up to the editing state under 300 ms and a name search of the airport picker
// under 5 ms; in the editor, an ident search of the direct-point search under 5 ms and ADD of
// an airway leg in the enroute section (with the airways of the new point and the redraw in
// the default layers) under 30 ms.
#include "bench/indexed_world.h"
#include "navindex/gen/source.h"
#include "platform/fs/paths.h"
#include "platform/ui/test_host.h"
#include "routebuilder/core/frm_rapt.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/procedure_lists.h"
#include "routebuilder/ui/router_program.h"
#include "shared/navdb/files.h"
#include "shared/navdb/record_file.h"
#include "shared/navdb/records.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// The demo's departure airport.
constexpr const char* kDemoSid = "EIDW";

// The indexed world database and a route builder on it, made once per process.
class World {
public:
    World() {
        root_ = bench_world::Make_Indexed_Navdb("routeworld", lines_with_demo_procedures());
        // The airport of the middle procedure record.
        shared::navdb::RecordFile def;
        def.open(root_ / "NAVDB" / "def.dat", shared::navdb::ProcedureRecord::Length, false);
        std::string rec;
        def.read(def.count() / 2, rec);
        icao_ = shared::navdb::get(rec, shared::navdb::ProcedureRecord::Airport);
        std::ofstream(root_ / "XVK.INI", std::ios::binary) << "PFONT=Courier New\r\n";
        std::ofstream(root_ / "AREA.INI", std::ios::binary) << "EUR Europe\r\nCAN Canada\r\n";
        program_ = make();
        program_->start();
        if (!program_->frm_rout().Visible()) std::abort();
    }
    // A route builder on the world database, not started.
    std::unique_ptr<routebuilder::RouterProgram> make() {
        ui::ProgramOptions o;
        o.install_dir = root_.string();
        o.host = &host_;
        return std::make_unique<routebuilder::RouterProgram>(o);
    }
    ~World() {
        program_.reset();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    routebuilder::RouterProgram& program() { return *program_; }
    const std::string& icao() const { return icao_; }

private:
    // The world, whose procedures of the demo's departure airport are the demo's own: the SID
    // listing then reads a real airport's run of departures.
    static navindex::gen::NavdbLines lines_with_demo_procedures() {
        navindex::gen::NavdbLines world =
            navindex::gen::synthetic_world(navindex::gen::WorldSize{});
        navindex::gen::SourceData src;
        navindex::gen::NavdbLines demo;
        std::string error;
        if (!navindex::gen::read_source_folder(std::string(TRAVENOR_SOURCE_DIR) + "/demo/navdata",
                                               src, error) ||
            !navindex::gen::compose(src, demo, error))
            std::abort();
        const auto airport = [](const std::string& rec) {
            return shared::navdb::get(rec, shared::navdb::ProcedureRecord::Airport);
        };
        std::erase_if(world.def, [&](const std::string& r) { return airport(r) == kDemoSid; });
        for (const std::string& r : demo.def)
            if (airport(r) == kDemoSid) world.def.push_back(r);
        return world;
    }

    fs::path root_;
    std::string icao_;
    ui::TestHost host_;
    std::unique_ptr<routebuilder::RouterProgram> program_;
};

World& world() {
    static World w;
    return w;
}

void BM_Get_APT(benchmark::State& state) {
    auto& p = world().program();
    for (auto _ : state) routebuilder::Get_APT(p);
    state.counters["airports"] = p.frm_rapt().cboAPT.ListCount();
}
BENCHMARK(BM_Get_APT)->Unit(benchmark::kMillisecond);

// The departures of the demo's EIDW: its SID and the legs of its transitions. The airport is
// set again for every listing, as the section set-up does: choosing the placeholder of an empty
// selector takes it from the window's airport text.
void BM_Get_SID(benchmark::State& state) {
    auto& p = world().program();
    for (auto _ : state) {
        p.rout.proc_airport = kDemoSid;
        routebuilder::Get_SID(p);
    }
    state.counters["legs"] = p.frm_rdbg().Lst_DAT.ListCount();
    if (p.frm_rdbg().Lst_DAT.ListCount() == 0) state.SkipWithError("no SID listed");
}
BENCHMARK(BM_Get_SID)->Unit(benchmark::kMicrosecond);

void BM_Get_STAR(benchmark::State& state) {
    auto& p = world().program();
    p.rout.proc_airport = world().icao();
    for (auto _ : state) routebuilder::Get_STAR(p);
    state.counters["legs"] = p.frm_rdbg().Lst_DAT.ListCount();
}
BENCHMARK(BM_Get_STAR)->Unit(benchmark::kMicrosecond);

// From the program's context to the window waiting in the editing state: the checks, the
// settings files, the airport list, the work tables and the first section.
void BM_Startup(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        auto p = w.make();
        p->start();
        if (!p->frm_rout().Visible()) state.SkipWithError("the window did not come up");
    }
}
BENCHMARK(BM_Startup)->Unit(benchmark::kMillisecond);

// A name typed into the picker and Enter: every airport record is searched from column 12.
// The argument chooses the key: 0 one airport's code (found again behind its name), 1 a text
// every synthetic airport's name holds.
void BM_Name_Search(benchmark::State& state) {
    auto& p = world().program();
    routebuilder::Frm_RAPT& f = p.frm_rapt();
    const std::string& middle = f.cboAPT.List(f.cboAPT.ListCount() / 2);
    const std::string name = state.range(0) == 0 ? middle.substr(0, 4) : middle.substr(20, 8);
    for (auto _ : state) {
        f.txtAPTName.Text(name);
        int enter = 13;
        p.rapt_handlers.txtAPTName_KeyPress(enter);
    }
    state.counters["matches"] = f.Lst_APT.ListCount();
}
BENCHMARK(BM_Name_Search)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// An ident typed into the direct-point search and Enter: the waypoint index walked from the
// ident's first key, every record of the ident read.
void BM_Ident_Search(benchmark::State& state) {
    auto& p = world().program();
    routebuilder::Frm_ROUT& w = p.frm_rout();
    shared::navdb::RecordFile nav;
    nav.open(fs::path(p.installation().folder()) / "NAVDB" / "nav.dat",
             shared::navdb::NavRecord::Length, false);
    std::string rec;
    nav.read(nav.count() / 2, rec);
    const std::string ident = shared::navdb::get(rec, shared::navdb::NavRecord::Ident);
    for (auto _ : state) {
        w.TxtNAV.Text(ident);
        int enter = 13;
        p.rout_handlers.TxtNAV_KeyDown(enter);
    }
    state.counters["found"] = w.Lst_Nav.ListCount();
}
BENCHMARK(BM_Ident_Search)->Unit(benchmark::kMillisecond);

// ADD of one airway leg from the enroute section's only point: the leg stamped and stored, the
// trunc routes and the airways of the new point listed and the map redrawn.
void BM_Add_Airway_Leg(benchmark::State& state) {
    auto& p = world().program();
    routebuilder::Frm_ROUT& w = p.frm_rout();
    routebuilder::Frm_RDBG& t = p.frm_rdbg();
    // The first two points of the middle airway record's run.
    shared::navdb::RecordFile awy;
    awy.open(fs::path(p.installation().folder()) / "NAVDB" / "awy.dat",
             shared::navdb::AirwayRecord::Length, false);
    std::string from, to;
    for (std::int64_t n = awy.count() / 2; n < awy.count() && to.empty(); ++n) {
        std::string a, b;
        awy.read(n, a);
        awy.read(n + 1, b);
        if (shared::navdb::get(a, shared::navdb::AirwayRecord::Direct) != "DCT" &&
            shared::navdb::get(a, shared::navdb::AirwayRecord::Descriptor) ==
                shared::navdb::get(b, shared::navdb::AirwayRecord::Descriptor)) {
            from = a;
            to = b;
        }
    }
    if (to.empty()) return state.SkipWithError("no airway of two points");
    to.replace(20, 29, std::string(29, ' '));
    p.rout.route_section = routebuilder::kSectionEnroute;
    for (auto _ : state) {
        state.PauseTiming();
        w.LstMAP.Clear();
        w.LstMAP.AddItem(from);
        t.LstNEW.Clear();
        t.LstNEW.AddItem(to);
        state.ResumeTiming();
        p.rout_handlers.cmdADD_Click();
    }
    state.counters["airways"] = w.cboAWY.ListCount();
    if (w.LstMAP.ListCount() != 2) state.SkipWithError("the leg was not added");
}
BENCHMARK(BM_Add_Airway_Leg)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
