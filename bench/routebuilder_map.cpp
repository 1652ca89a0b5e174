// The route map over a synthetic world-scale database (300,000 navigation points, 20,000
// airports, 300 FIRs): a full redraw with every layer on around a 150-point route at scale 8,
// area EUR under 50 ms and every area under 500 ms; the FIR layer of a route through ten FIRs
// under 5 ms, since it reads only the runs of those FIRs. The first redraw of a route builder
// just started, EUR, under 50 ms.
#include "bench/indexed_world.h"
#include "bench/thread_time.h"
#include "platform/fs/files.h"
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

#include <chrono>
#include <thread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace navdb = shared::navdb;

// The indexed world database, the demo's cities and a route builder on them, made once.
class World {
public:
    World() {
        root_ = bench_world::Make_Indexed_World("routemap");
        const platform::fs::Installation inst(root_);
        fs::create_directories(root_ / "CONFIG");
        fs::copy_file(fs::path(TRAVENOR_SOURCE_DIR) / "demo/install/CONFIG/Cities.cfg",
                      root_ / "CONFIG" / "Cities.cfg");
        program_ = open(host_);
        fir_idents(inst);
        // A file written within the last two seconds is read again at every use, as an edit
        // of the same size may still come within its time stamp: the redraws begin once the
        // world's files are as settled as an installation's.
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    }
    ~World() {
        program_.reset();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    routebuilder::RouterProgram& program() { return *program_; }
    // A route builder started on the world as a user starts it: its window loaded and the
    // airport picker's list read.
    std::unique_ptr<routebuilder::RouterProgram> open(ui::TestHost& host) const {
        ui::ProgramOptions o;
        o.install_dir = root_.string();
        o.host = &host;
        auto p = std::make_unique<routebuilder::RouterProgram>(o);
        p->frm_rout().Load();
        routebuilder::Get_APT(*p);
        return p;
    }
    const std::vector<std::string>& firs() const { return firs_; }
    // The mean of the first FIR's boundary points (latitude, longitude).
    const std::pair<double, double>& centre() const { return centre_; }

private:
    // The ten FIRs of fir.dat whose boundary points lie, on average, nearest the first one's:
    // neighbours whose boundaries share one picture.
    void fir_idents(const platform::fs::Installation& inst) {
        navdb::RecordFile fir;
        fir.open(inst.resolve(navdb::files::Fir), navdb::FirRecord::Length, false);
        struct Sum {
            double lat = 0, lon = 0;
            int n = 0;
        };
        std::map<std::string, Sum> sums;
        std::string first, rec;
        for (std::int64_t n = 1; n <= fir.count(); ++n) {
            fir.read(n, rec);
            if (navdb::at(rec, navdb::FirRecord::Kind.first) == 'U') continue;
            const std::string id = navdb::get(rec, navdb::FirRecord::Ident);
            if (first.empty()) first = id;
            Sum& m = sums[id];
            m.lat += std::atof(navdb::get(rec, navdb::FirRecord::Latitude).c_str()) / 100000;
            m.lon += std::atof(navdb::get(rec, navdb::FirRecord::Longitude).c_str()) / 100000;
            ++m.n;
        }
        if (first.empty()) std::abort();
        const auto mean = [&](const std::string& id) {
            const Sum& m = sums.at(id);
            return std::pair{m.lat / m.n, m.lon / m.n};
        };
        centre_ = mean(first);
        std::vector<std::pair<double, std::string>> near;
        for (const auto& [id, m] : sums) {
            const auto [lat, lon] = mean(id);
            near.emplace_back(std::hypot(lat - centre_.first, lon - centre_.second), id);
        }
        std::sort(near.begin(), near.end());
        for (std::size_t i = 0; i < near.size() && firs_.size() < 10; ++i)
            firs_.push_back(near[i].second);
    }

    fs::path root_;
    ui::TestHost host_;
    std::unique_ptr<routebuilder::RouterProgram> program_;
    std::vector<std::string> firs_;
    std::pair<double, double> centre_;
};

World& world() {
    static World w;
    return w;
}

std::string block(double lat, double lon) {
    char b[40];
    std::snprintf(b, sizeof b, "%08ld%09ld00000", std::lround(lat * 100000),
                  std::lround(lon * 100000));
    return b;
}

// A route of `points` points from 50N 10W eastwards, each in one of the ten FIRs.
void route(routebuilder::RouterProgram& p, int points) {
    routebuilder::Frm_ROUT& w = p.frm_rout();
    w.LstMAP.Clear();
    for (int i = 0; i < points; ++i) {
        std::string r(160, ' ');
        const std::string id = "P" + std::to_string(i);
        r.replace(7, id.size(), id);
        r.replace(49, 22, block(50 + (i % 7) * 0.1, -10 + i * 0.05));
        r.replace(76, id.size(), id);
        r[93] = "VNW "[i % 4];
        r.replace(114, 4, world().firs()[static_cast<std::size_t>(i % 10)]);
        w.LstMAP.AddItem(r);
    }
}

void setup(routebuilder::RouterProgram& p, int area) {
    routebuilder::Frm_ROUT& w = p.frm_rout();
    routebuilder::Frm_RDBG& t = p.frm_rdbg();
    ui::Canvas& c = w.picMAP.canvas();
    c.ScaleHeight(c.ScaleWidth());
    for (int pos = 7; pos <= 16; ++pos) w.Toolbar1.ButtonValue(pos, true);
    w.Toolbar1.ButtonValue(w.Toolbar1.position_of(routebuilder::map_keys::NatE), false);
    w.Cbo_AREA.Clear();
    for (const char* a : {"ALL  AREAS", "EUR", "CAN", "USA"}) w.Cbo_AREA.AddItem(a);
    w.Cbo_AREA.ListIndex(area);
    route(p, 150);
    t.Lst_GC.Clear();
    t.Lst_GCX.Clear();
    for (int i = 0; i <= 100; ++i) {
        t.Lst_GC.AddItem(block(50, -10 + i * 0.5));
        for (int k = -1; k <= 1; ++k) t.Lst_GCX.AddItem(block(50 + k, -10 + i * 0.5));
    }
    t.LstNEW.Clear();
    for (int i = 0; i < 10; ++i) t.LstNEW.AddItem(w.LstMAP.List(i));
    p.rout.route_section = routebuilder::kSectionEnroute;
    p.rout.map_centre = navdb::get(w.LstMAP.List(75), navdb::WaypointLine::Position);
    p.rout.map_scale = 8;
}

void BM_Map_Redraw(benchmark::State& state) {
    auto& p = world().program();
    setup(p, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        p.route_map().Map_Redraw();
        p.route_map().Map_New();
    }
    state.counters["items"] = static_cast<double>(p.frm_rout().picMAP.canvas().items().size());
}
BENCHMARK(BM_Map_Redraw)->Arg(1)->Arg(0)->ArgName("area")->Unit(benchmark::kMillisecond);

// The first redraw of a route builder just started, nothing of its map read before (goal: EUR
// at most 50 ms), and the redraw after it in the same program, each timed on this thread.
void BM_Map_FirstRedraw(benchmark::State& state) {
    World& w = world();
    double first = 0, warm = 0;
    std::size_t items = 0;
    for (auto _ : state) {
        ui::TestHost host;
        std::unique_ptr<routebuilder::RouterProgram> p = w.open(host);
        setup(*p, static_cast<int>(state.range(0)));
        const auto redraw = [&] {
            p->route_map().Map_Redraw();
            p->route_map().Map_New();
        };
        const double once = bench_time::Thread_Seconds(redraw);
        state.SetIterationTime(once);
        first += once;
        warm += bench_time::Thread_Seconds(redraw);
        items = p->frm_rout().picMAP.canvas().items().size();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["first_ms"] = 1000 * first / n;
    state.counters["warm_ms"] = 1000 * warm / n;
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_Map_FirstRedraw)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("area")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The ten neighbouring FIRs around the picture's centre, at a scale that shows them.
void BM_Map_FIR(benchmark::State& state) {
    auto& p = world().program();
    setup(p, 1);
    route(p, 10);
    p.rout.map_centre = block(world().centre().first, world().centre().second);
    p.rout.map_scale = 32;
    for (auto _ : state) {
        p.frm_rout().picMAP.canvas().Cls();
        p.route_map().Map_FIR();
    }
    const std::size_t items = p.frm_rout().picMAP.canvas().items().size();
    state.counters["items"] = static_cast<double>(items);
    state.counters["firs"] = static_cast<double>(world().firs().size());
    if (items < 2) state.SkipWithError("no boundary in the picture");
}
BENCHMARK(BM_Map_FIR)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
