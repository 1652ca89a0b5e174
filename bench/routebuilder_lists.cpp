// The route builder over a synthetic world-scale database (20,000 airports, 400,000 procedure
// records), indexed with the index builder's code: the airport list under 30 ms, the
// procedures of one airport under 0.5 ms, since a listing reads only that airport's run; the
// whole start-up to the editing state under 300 ms and a name search of the airport picker
// under 5 ms.
#include "bench/indexed_world.h"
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

// The indexed world database and a route builder on it, made once per process.
class World {
public:
    World() {
        root_ = bench_world::Make_Indexed_World("routeworld");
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

void BM_Get_SID(benchmark::State& state) {
    auto& p = world().program();
    p.rout.proc_airport = world().icao();
    for (auto _ : state) routebuilder::Get_SID(p);
    state.counters["legs"] = p.frm_rdbg().Lst_DAT.ListCount();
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

} // namespace

BENCHMARK_MAIN();
