// The autorouter's search on the synthetic airway mesh (navgen --world --mesh) between two
// mesh points some 3,000 NM apart across the North Atlantic: a ground-distance run with zero
// wind (goal: under 1 s) and a two-pass run, ground distance and then the winds of a 2-degree
// grid (goal: under 3 s). Baseline, in the same run: a textbook A* with the great-circle
// heuristic over the same airway graph read from the same files, minimising ground distance;
// the ground-distance run may take at most 10 times the baseline, the baseline's reading of the
// graph included. Counters: the search's steps and backtracks, and how much longer its track is
// than the baseline's shortest path.
#include "bench/indexed_world.h"
#include "navindex/gen/compose.h"
#include "navindex/gen/mesh.h"
#include "platform/ui/test_host.h"
#include "routebuilder/core/distance.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/tracks/frm_mtt.h"
#include "routebuilder/tracks/proc_mtt.h"
#include "routebuilder/ui/router_program.h"
#include "shared/navdb/files.h"
#include "shared/navdb/position.h"
#include "shared/navdb/record_file.h"
#include "shared/navdb/records.h"
#include "shared/text/columns.h"
#include "shared/uwx/uwx_create.h"
#include "shared/uwx/uwx_fields.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <queue>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace navdb = shared::navdb;

// 42.5N 76W to 50N 1E.
const std::string kFrom = navindex::gen::mesh_ident(7, 14);
const std::string kTo = navindex::gen::mesh_ident(10, 36);

void write(const fs::path& file, const std::string& data) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << data;
}

// The mesh installation with a route builder on it and the start and goal records.
class Mesh {
public:
    Mesh() {
        navindex::gen::NavdbLines lines;
        std::string error;
        if (!navindex::gen::compose(navindex::gen::world_mesh({}), lines, error)) std::abort();
        root_ = bench_world::Make_Indexed_Navdb("autosearch", lines);
        write(root_ / "NAVDB" / "map.ind", "");
        write(root_ / "XVK.INI", "PILOT=\r\nPFONT=Courier New\r\n");
        write(root_ / "AREA.INI", "EUR EUROPE\r\nUSA UNITED STATES\r\n");
        write(root_ / "CONFIG" / "MTT.CFG",
              "A320                     350  290  440  1000 370  310  450  2000 390  330  450\r\n");
        fs::create_directories(root_ / "Weather" / "UWX");
        if (shared::uwx::write_grid(root_ / "Weather" / "UWX" / "MANUAL.UWB", 2,
                                    shared::uwx::realistic_field(12)) != shared::uwx::UwxStatus::ok)
            std::abort();
        ui::ProgramOptions o;
        o.install_dir = root_.string();
        o.host = &host_;
        program_ = std::make_unique<routebuilder::RouterProgram>(o);
        program_->start();
        from_ = record(kFrom);
        to_ = record(kTo);
    }
    ~Mesh() {
        program_.reset();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    routebuilder::RouterProgram& program() { return *program_; }
    ui::TestHost& host() { return host_; }
    const fs::path& root() const { return root_; }

    // A run from the start to the goal; the first shows the options dialog, where `zero`
    // chooses zero wind (one ground-distance pass) or the grid's winds (two passes).
    void run(bool zero) {
        auto& p = *program_;
        auto& t = p.frm_rdbg();
        auto& w = p.frm_rout();
        t.LstSID.Clear();
        t.LstARD.Clear();
        w.LstMAP.Clear();
        t.LstSID.AddItem(from_);
        t.LstARD.AddItem(to_);
        w.LstMAP.AddItem(from_);
        p.rout.track_flags = 0;
        host_.queue_modal([zero](ui::Form& f) {
            auto& m = static_cast<routebuilder::Frm_MTT&>(f);
            m.Cbo_ACFTType.ListIndex(0);
            m.Chk_Zero.Value(zero ? ui::vbChecked : ui::vbUnchecked);
            m.Cmd_OK.Value(true);
        });
        // A result dialog, with nothing queued, hides at once: the track is kept.
        routebuilder::Proc_MTT(p, p.frm_mtt());
    }
    // Ground distance of a path of waypoint lines.
    double length(const std::vector<std::string>& path) {
        double nm = 0;
        for (std::size_t i = 1; i < path.size(); ++i) {
            routebuilder::Get_Dist(program_->rout, std::string(shared::Cols(path[i - 1], 50, 71)) +
                                                       std::string(shared::Cols(path[i], 50, 71)));
            nm += program_->rout.dist_nm;
        }
        return nm;
    }

private:
    std::string record(const std::string& ident) {
        navdb::RecordFile awy;
        awy.open(root_ / "NAVDB" / "awy.dat", navdb::AirwayRecord::Length, false);
        std::string rec;
        for (std::int64_t n = 1; n <= awy.count(); ++n)
            if (awy.read(n, rec) && shared::Cols(rec, 8, 12) == ident) {
                shared::Put_Cols(rec, 21, 49, std::string(29, ' '));
                return rec;
            }
        std::abort();
    }

    fs::path root_;
    ui::TestHost host_;
    std::unique_ptr<routebuilder::RouterProgram> program_;
    std::string from_, to_;
};

Mesh& mesh() {
    static Mesh m;
    return m;
}

std::vector<std::string> path_of(const ui::ListBox& l) {
    std::vector<std::string> r;
    for (int i = 0; i < l.ListCount(); ++i) r.push_back(l.List(i).substr(23));
    return r;
}

// The textbook baseline: the airway graph read from awy.dat (consecutive records of one airway
// joined both ways), A* over it from the start's waypoint key to the goal's, with the
// great-circle distance as the heuristic and the leg's as the cost.
std::vector<std::string> a_star(const fs::path& root, routebuilder::MDL_ROUT& s) {
    navdb::RecordFile awy;
    awy.open(root / "NAVDB" / "awy.dat", navdb::AirwayRecord::Length, false);
    std::map<std::string, int> ids;
    std::vector<std::string> line;
    std::vector<std::vector<int>> next;
    const auto node = [&](const std::string& rec) {
        const std::string key(shared::Cols(rec, 72, 81));
        const auto [it, added] = ids.emplace(key, static_cast<int>(line.size()));
        if (added) {
            line.push_back(rec);
            next.emplace_back();
        }
        return it->second;
    };
    std::string rec, prev_key;
    int prev = -1;
    for (std::int64_t n = 1; n <= awy.count(); ++n) {
        if (!awy.read(n, rec)) break;
        const std::string airway(shared::Cols(rec, 35, 45));
        const int id = node(rec);
        if (prev >= 0 && airway == prev_key) {
            next[prev].push_back(id);
            next[id].push_back(prev);
        }
        prev = id;
        prev_key = airway;
    }
    const auto dist = [&](int a, int b) {
        routebuilder::Get_Dist(s, std::string(shared::Cols(line[a], 50, 71)) +
                                      std::string(shared::Cols(line[b], 50, 71)));
        return s.dist_nm;
    };
    int start = -1, goal = -1;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (shared::Cols(line[i], 8, 12) == kFrom) start = static_cast<int>(i);
        if (shared::Cols(line[i], 8, 12) == kTo) goal = static_cast<int>(i);
    }
    if (start < 0 || goal < 0) std::abort();
    std::vector<double> g(line.size(), 1e300);
    std::vector<int> from(line.size(), -1);
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    g[start] = 0;
    open.push({dist(start, goal), start});
    while (!open.empty()) {
        const auto [f, u] = open.top();
        open.pop();
        if (u == goal) break;
        if (f > g[u] + dist(u, goal) + 1e-9) continue; // a stale entry
        for (const int v : next[u]) {
            const double c = g[u] + dist(u, v);
            if (c < g[v]) {
                g[v] = c;
                from[v] = u;
                open.push({c + dist(v, goal), v});
            }
        }
    }
    std::vector<std::string> path;
    for (int v = goal; v >= 0; v = from[v]) path.insert(path.begin(), line[v]);
    return path;
}

void BM_Baseline_AStar_GroundDistance(benchmark::State& state) {
    auto& m = mesh();
    std::vector<std::string> path;
    for (auto _ : state) {
        path = a_star(m.root(), m.program().rout);
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["points"] = static_cast<double>(path.size());
    state.counters["NM"] = m.length(path);
}
BENCHMARK(BM_Baseline_AStar_GroundDistance)->Unit(benchmark::kMillisecond);

// Steps and backtracks of one run, counted where the run lets events run.
void count_steps(benchmark::State& state, bool zero) {
    auto& m = mesh();
    auto& t = m.program().frm_rdbg();
    long steps = 0, backtracks = 0;
    int length = 0;
    m.host().events_hook = [&] {
        ++steps;
        if (t.Lst_MTT_WPT.ListCount() < length) ++backtracks;
        length = t.Lst_MTT_WPT.ListCount();
    };
    m.run(zero);
    m.host().events_hook = nullptr;
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["backtracks"] = static_cast<double>(backtracks);
}

void BM_Autorouter_GroundDistance(benchmark::State& state) {
    auto& m = mesh();
    for (auto _ : state) m.run(true);
    const std::vector<std::string> track = path_of(m.program().frm_rdbg().Lst_MTT_WPT);
    const bool reached = !track.empty() && shared::Cols(track.back(), 8, 12) == kTo;
    const double shortest = m.length(a_star(m.root(), m.program().rout));
    state.counters["reached"] = reached ? 1 : 0;
    state.counters["points"] = static_cast<double>(track.size());
    state.counters["NM"] = m.length(track);
    state.counters["longer_pct"] = 100 * (m.length(track) / shortest - 1);
    state.counters["gc_ref_NM"] = m.program().rout.gc_ref_dist;
    count_steps(state, true);
}
BENCHMARK(BM_Autorouter_GroundDistance)->Unit(benchmark::kMillisecond);

void BM_Autorouter_TwoPasses(benchmark::State& state) {
    auto& m = mesh();
    for (auto _ : state) m.run(false);
    const std::vector<std::string> track = path_of(m.program().frm_rdbg().Lst_MTT_WPT);
    state.counters["reached"] = !track.empty() && shared::Cols(track.back(), 8, 12) == kTo;
    state.counters["points"] = static_cast<double>(track.size());
    state.counters["NM"] = m.length(track);
    state.counters["two_passes"] = (m.program().rout.track_flags & 2) ? 1 : 0;
    count_steps(state, false);
}
BENCHMARK(BM_Autorouter_TwoPasses)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
