// The autorouter's search on the synthetic airway mesh (navgen --world --mesh) between two
// mesh points some 3,000 NM apart across the North Atlantic: a ground-distance run with zero
// wind (goal: under 1 s) and a two-pass run, ground distance and then the winds of a 2-degree
// grid (goal: under 3 s). Baseline, in the same run: a textbook A* with the great-circle
// heuristic over the same airway graph read from the same files, minimising ground distance;
// the ground-distance run may take at most 10 times the baseline, the baseline's reading of the
// graph included: a reference of the track's quality. The run's speed is measured against an A*
// over the same graph held in memory, taking turns in the same run (goal: at most 5 times).
// Counters: the search's steps and backtracks, and how much longer its track is than the baseline's
// shortest path. The two-pass run is measured against the least ESAD over the same graph (Dijkstra
// with the autorouter's own leg cost, at the first profile part's level and speed), as is its
// ground-distance track; the same runs go over the demo's airways from STU to ENE, the ends of the
// demo route EIDW-KBOS's enroute section.
#include "bench/indexed_world.h"
#include "bench/thread_time.h"
#include "navindex/gen/compose.h"
#include "navindex/gen/mesh.h"
#include "navindex/gen/source.h"
#include "platform/ui/test_host.h"
#include "routebuilder/core/distance.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/tracks/frm_mtt.h"
#include "routebuilder/tracks/proc_mtt.h"
#include "routebuilder/tracks/wind_distance.h"
#include "routebuilder/ui/router_program.h"
#include "shared/navdb/files.h"
#include "shared/navdb/position.h"
#include "shared/navdb/record_file.h"
#include "shared/navdb/records.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"
#include "shared/uwx/uwx_create.h"
#include "shared/uwx/uwx_fields.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <queue>
#include <string>
#include <utility>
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

// An installation of an airway network with a route builder on it and the start and goal
// records.
class Mesh {
public:
    Mesh(const std::string& stem, const navindex::gen::NavdbLines& lines, std::string from,
         std::string to)
        : from_ident_(std::move(from)), to_ident_(std::move(to)) {
        root_ = bench_world::Make_Indexed_Navdb(stem, lines);
        write(root_ / "NAVDB" / "map.ind", "");
        write(root_ / "XVK.INI", "PILOT=\r\nPFONT=Courier New\r\n");
        write(root_ / "AREA.INI", "EUR EUROPE\r\nUSA UNITED STATES\r\n");
        write(root_ / "CONFIG" / "MTT.CFG",
              "A320                     350  290  440  1000 370  310  450  2000 390  330  450\r\n");
        fs::create_directories(root_ / "Weather" / "UWX");
        if (shared::uwx::write_grid(
                platform::fs::Place::in_own_folder(root_ / "Weather" / "UWX" / "MANUAL.UWB"), 2,
                shared::uwx::realistic_field(12)) != shared::uwx::UwxStatus::ok)
            std::abort();
        // A user's navigation database was installed long before the runs: its folder's stamp
        // has settled, as the network's look at an unchanged folder asks.
        fs::last_write_time(root_ / "NAVDB",
                            fs::file_time_type::clock::now() - std::chrono::hours(1));
        ui::ProgramOptions o;
        o.install_dir = root_.string();
        o.host = &host_;
        program_ = std::make_unique<routebuilder::RouterProgram>(o);
        program_->start();
        from_ = record(from_ident_);
        to_ = record(to_ident_);
    }
    ~Mesh() {
        program_.reset();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    routebuilder::RouterProgram& program() { return *program_; }
    ui::TestHost& host() { return host_; }
    const fs::path& root() const { return root_; }
    // The goal of the runs from now on.
    void goal(const std::string& ident) {
        to_ident_ = ident;
        to_ = record(ident);
    }
    const std::string& from() const { return from_ident_; }
    const std::string& to() const { return to_ident_; }
    bool reached(const std::vector<std::string>& track) const {
        return !track.empty() && shared::Trim(shared::Cols(track.back(), 8, 12)) == to_ident_;
    }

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
            // The first profile part all the way: the track's legs then cost what the
            // comparisons below reckon them at.
            for (int i = 1; i < 3; ++i) {
                m.Txt_MaxFL(i).Text(m.Txt_MaxFL(0).Text());
                m.Txt_SPD(i).Text(m.Txt_SPD(0).Text());
            }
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
    // The autorouter's own cost of a leg, at the first profile part's level and speed, with the
    // winds of the run.
    double leg_esad(const std::string& a, const std::string& b) {
        auto& p = *program_;
        p.rout.mtt_fl = 350;
        p.rout.mtt_tas = 440;
        return routebuilder::Get_ESAD(p, p.frm_mtt(), shared::Cols(a, 50, 71),
                                      shared::Cols(b, 50, 71), 0);
    }
    double esad(const std::vector<std::string>& path) {
        double e = 0;
        for (std::size_t i = 1; i < path.size(); ++i) e += leg_esad(path[i - 1], path[i]);
        return e;
    }

private:
    std::string record(const std::string& ident) {
        navdb::RecordFile awy;
        awy.open(root_ / "NAVDB" / "awy.dat", navdb::AirwayRecord::Length, false);
        std::string rec;
        for (std::int64_t n = 1; n <= awy.count(); ++n)
            if (awy.read(n, rec) && shared::Trim(shared::Cols(rec, 8, 12)) == ident) {
                shared::Put_Cols(rec, 21, 49, std::string(29, ' '));
                return rec;
            }
        std::abort();
    }

    fs::path root_;
    ui::TestHost host_;
    std::unique_ptr<routebuilder::RouterProgram> program_;
    std::string from_ident_, to_ident_;
    std::string from_, to_;
};

Mesh& mesh() {
    static Mesh m = [] {
        navindex::gen::NavdbLines lines;
        std::string error;
        if (!navindex::gen::compose(navindex::gen::world_mesh({}), lines, error)) std::abort();
        return Mesh("autosearch", lines, kFrom, kTo);
    }();
    return m;
}

Mesh& demo() {
    static Mesh m = [] {
        navindex::gen::SourceData src;
        navindex::gen::NavdbLines lines;
        std::string error;
        if (!navindex::gen::read_source_folder(std::string(TRAVENOR_SOURCE_DIR) + "/demo/navdata",
                                               src, error) ||
            !navindex::gen::compose(src, lines, error))
            std::abort();
        return Mesh("autodemo", lines, "STU", "ENE");
    }();
    return m;
}

std::vector<std::string> path_of(const ui::ListBox& l) {
    std::vector<std::string> r;
    for (int i = 0; i < l.ListCount(); ++i) r.push_back(l.List(i).substr(23));
    return r;
}

// The airway graph of awy.dat: each waypoint key once, consecutive records of one airway
// joined both ways; the start and the goal are the first points of the mesh's idents.
struct AirwayGraph {
    std::vector<std::string> line;
    std::vector<std::vector<int>> next;
    int start = -1, goal = -1;
};

AirwayGraph read_airways(Mesh& m) {
    AirwayGraph gr;
    navdb::RecordFile awy;
    awy.open(m.root() / "NAVDB" / "awy.dat", navdb::AirwayRecord::Length, false);
    std::map<std::string, int> ids;
    const auto node = [&](const std::string& rec) {
        const auto [it, added] =
            ids.emplace(std::string(shared::Cols(rec, 72, 81)), static_cast<int>(gr.line.size()));
        if (added) {
            gr.line.push_back(rec);
            gr.next.emplace_back();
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
            gr.next[prev].push_back(id);
            gr.next[id].push_back(prev);
        }
        prev = id;
        prev_key = airway;
    }
    for (std::size_t i = 0; i < gr.line.size(); ++i) {
        const std::string ident(shared::Trim(shared::Cols(gr.line[i], 8, 12)));
        if (gr.start < 0 && ident == m.from()) gr.start = static_cast<int>(i);
        if (gr.goal < 0 && ident == m.to()) gr.goal = static_cast<int>(i);
    }
    if (gr.start < 0 || gr.goal < 0) std::abort();
    return gr;
}

// The textbook baseline: the airway graph read from awy.dat, A* over it from the start's
// waypoint key to the goal's, with the great-circle distance as the heuristic and the leg's as
// the cost; with `by_esad` the cost is the leg's ESAD and the heuristic 0 (tailwinds make a
// leg's ESAD shorter than its distance).
std::vector<std::string> a_star(Mesh& m, bool by_esad = false) {
    routebuilder::MDL_ROUT& s = m.program().rout;
    const AirwayGraph gr = read_airways(m);
    const std::vector<std::string>& line = gr.line;
    const auto ground = [&](int a, int b) {
        routebuilder::Get_Dist(s, std::string(shared::Cols(line[a], 50, 71)) +
                                      std::string(shared::Cols(line[b], 50, 71)));
        return s.dist_nm;
    };
    const auto cost = [&](int a, int b) {
        return by_esad ? m.leg_esad(line[a], line[b]) : ground(a, b);
    };
    const int start = gr.start, goal = gr.goal;
    std::vector<double> g(line.size(), 1e300);
    std::vector<int> from(line.size(), -1);
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const auto h = [&](int v) { return by_esad ? 0.0 : ground(v, goal); };
    g[start] = 0;
    open.push({h(start), start});
    while (!open.empty()) {
        const auto [f, u] = open.top();
        open.pop();
        if (u == goal) break;
        if (f > g[u] + h(u) + 1e-9) continue; // a stale entry
        for (const int v : gr.next[u]) {
            const double c = g[u] + cost(u, v);
            if (c < g[v]) {
                g[v] = c;
                from[v] = u;
                open.push({c + h(v), v});
            }
        }
    }
    std::vector<std::string> path;
    for (int v = goal; v >= 0; v = from[v]) path.insert(path.begin(), line[v]);
    return path;
}

// The same airway graph held in memory: each point's position in radians and, per point, its
// neighbours with the great-circle distance of the leg, read once from awy.dat.
struct Graph {
    std::vector<std::string> line;
    std::vector<double> lat, lon;
    std::vector<std::vector<std::pair<int, double>>> next;
    int start = -1, goal = -1;
};

double arc_nm(const Graph& gr, int a, int b) {
    const double x = std::sin(gr.lat[a]) * std::sin(gr.lat[b]) +
                     std::cos(gr.lat[a]) * std::cos(gr.lat[b]) * std::cos(gr.lon[b] - gr.lon[a]);
    return std::acos(std::clamp(x, -1.0, 1.0)) * 180 / M_PI * 60.074;
}

Graph read_graph(Mesh& m) {
    AirwayGraph airways = read_airways(m);
    Graph gr;
    gr.start = airways.start;
    gr.goal = airways.goal;
    gr.line = std::move(airways.line);
    const auto radians = [](std::string_view cols) {
        return std::atof(std::string(cols).c_str()) / 100000 * M_PI / 180;
    };
    for (const std::string& rec : gr.line) {
        gr.lat.push_back(radians(shared::Cols(rec, 50, 57)));
        gr.lon.push_back(radians(shared::Cols(rec, 58, 66)));
    }
    gr.next.resize(airways.next.size());
    for (std::size_t a = 0; a < airways.next.size(); ++a)
        for (const int b : airways.next[a])
            gr.next[a].emplace_back(b, arc_nm(gr, static_cast<int>(a), b));
    return gr;
}

// A* over the graph in memory, the great-circle distance to the goal as the heuristic.
std::vector<int> a_star_in_memory(const Graph& gr) {
    const std::size_t n = gr.line.size();
    std::vector<double> g(n, 1e300);
    std::vector<int> from(n, -1);
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const auto h = [&](int v) { return arc_nm(gr, v, gr.goal); };
    g[gr.start] = 0;
    open.push({h(gr.start), gr.start});
    while (!open.empty()) {
        const auto [f, u] = open.top();
        open.pop();
        if (u == gr.goal) break;
        if (f > g[u] + h(u) + 1e-9) continue;
        for (const auto& [v, nm] : gr.next[u]) {
            const double c = g[u] + nm;
            if (c < g[v]) {
                g[v] = c;
                from[v] = u;
                open.push({c + h(v), v});
            }
        }
    }
    std::vector<int> path;
    for (int v = gr.goal; v >= 0; v = from[v]) path.insert(path.begin(), v);
    return path;
}

// The ground-distance run against the A* over the same graph in memory, taking turns in the
// same run (goal: the run at most 5 times the A*). The file-reading baseline above stays a
// reference of the track's quality only.
void against_in_memory(benchmark::State& state, Mesh& m) {
    const Graph gr = read_graph(m);
    const auto timed = [](auto&& f) { return bench_time::Thread_Seconds(f); };
    double run = 0, search = 0;
    std::vector<int> path;
    std::int64_t turn = 0;
    for (auto _ : state) {
        const auto one = [&] { run += timed([&] { m.run(true); }); };
        const auto ref = [&] {
            search += timed([&] {
                path = a_star_in_memory(gr);
                benchmark::DoNotOptimize(path.data());
            });
        };
        if (turn++ % 2 == 0) {
            one();
            ref();
        } else {
            ref();
            one();
        }
    }
    std::vector<std::string> lines;
    for (const int v : path) lines.push_back(gr.line[static_cast<std::size_t>(v)]);
    const double iterations = static_cast<double>(state.iterations());
    state.counters["run_ms"] = 1000 * run / iterations;
    state.counters["astar_ms"] = 1000 * search / iterations;
    state.counters["x_astar_in_memory"] = search > 0 ? run / search : 0;
    state.counters["astar_NM"] = m.length(lines);
    state.counters["reached"] = m.reached(path_of(m.program().frm_rdbg().Lst_MTT_WPT)) ? 1 : 0;
}

// The index of a mesh point's first record in the graph.
int point_of(const Graph& gr, const std::string& ident) {
    for (std::size_t i = 0; i < gr.line.size(); ++i)
        if (shared::Trim(shared::Cols(gr.line[i], 8, 12)) == ident) return static_cast<int>(i);
    std::abort();
}

// Ground-distance runs from the mesh's start with a new goal at every run, as a user tries one
// exit after another: nothing the network worked out towards one goal serves the next. Against
// the A* in memory to the same goals, taking turns in the same run (goal: at most 5 times).
void BM_AlternatingGoals(benchmark::State& state) {
    Mesh& m = mesh();
    Graph gr = read_graph(m);
    const std::vector<std::string> goals = {
        navindex::gen::mesh_ident(10, 36), navindex::gen::mesh_ident(9, 34),
        navindex::gen::mesh_ident(11, 35), navindex::gen::mesh_ident(8, 37),
        navindex::gen::mesh_ident(10, 32), navindex::gen::mesh_ident(12, 38),
        navindex::gen::mesh_ident(7, 33),  navindex::gen::mesh_ident(9, 30)};
    std::vector<int> goal_points;
    for (const std::string& g : goals) goal_points.push_back(point_of(gr, g));
    const auto timed = [](auto&& f) { return bench_time::Thread_Seconds(f); };
    std::vector<double> ratios;
    double run = 0, search = 0;
    long reached = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        const std::size_t g = next++ % goals.size();
        m.goal(goals[g]);
        gr.goal = goal_points[g];
        double one = 0, ref = 0;
        const auto by_router = [&] {
            one = timed([&] { m.run(true); });
            reached += m.reached(path_of(m.program().frm_rdbg().Lst_MTT_WPT)) ? 1 : 0;
        };
        const auto by_astar = [&] {
            ref = timed([&] {
                const std::vector<int> path = a_star_in_memory(gr);
                benchmark::DoNotOptimize(path.data());
            });
        };
        if (next % 2 == 0) {
            by_router();
            by_astar();
        } else {
            by_astar();
            by_router();
        }
        run += one;
        search += ref;
    }
    m.goal(kTo);
    const double iterations = static_cast<double>(state.iterations());
    state.counters["run_ms"] = 1000 * run / iterations;
    state.counters["astar_ms"] = 1000 * search / iterations;
    state.counters["x_astar_in_memory"] = search > 0 ? run / search : 0;
    state.counters["reached_pct"] = 100 * static_cast<double>(reached) / iterations;
}
BENCHMARK(BM_AlternatingGoals)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_Autorouter_GroundDistance_AgainstInMemoryAStar(benchmark::State& state) {
    against_in_memory(state, mesh());
}
BENCHMARK(BM_Autorouter_GroundDistance_AgainstInMemoryAStar)->Unit(benchmark::kMillisecond);

void BM_Demo_Autorouter_GroundDistance_AgainstInMemoryAStar(benchmark::State& state) {
    against_in_memory(state, demo());
}
BENCHMARK(BM_Demo_Autorouter_GroundDistance_AgainstInMemoryAStar)->Unit(benchmark::kMillisecond);

void baseline(benchmark::State& state, Mesh& m, bool by_esad) {
    std::vector<std::string> path;
    for (auto _ : state) {
        path = a_star(m, by_esad);
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["points"] = static_cast<double>(path.size());
    state.counters["NM"] = m.length(path);
    if (by_esad) state.counters["ESAD"] = m.esad(path);
}

void BM_Baseline_AStar_GroundDistance(benchmark::State& state) {
    baseline(state, mesh(), false);
}
BENCHMARK(BM_Baseline_AStar_GroundDistance)->Unit(benchmark::kMillisecond);

// Needs the winds of a run: after the two-pass run.
void BM_Baseline_Dijkstra_Esad(benchmark::State& state) {
    baseline(state, mesh(), true);
}

// Steps and backtracks of one run, counted where the run lets events run.
void count_steps(benchmark::State& state, Mesh& m, bool zero) {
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

void ground_distance(benchmark::State& state, Mesh& m) {
    for (auto _ : state) m.run(true);
    const std::vector<std::string> track = path_of(m.program().frm_rdbg().Lst_MTT_WPT);
    const double shortest = m.length(a_star(m));
    state.counters["reached"] = m.reached(track) ? 1 : 0;
    state.counters["points"] = static_cast<double>(track.size());
    state.counters["NM"] = m.length(track);
    state.counters["longer_pct"] = 100 * (m.length(track) / shortest - 1);
    state.counters["gc_ref_NM"] = m.program().rout.gc_ref_dist;
    count_steps(state, m, true);
}

// The run's result (the wind pass's track, or the ground-distance track it followed when that
// costs less by the pass's own measure) and the ground-distance track, by the autorouter's own
// cost, against the least ESAD over the graph.
void two_passes(benchmark::State& state, Mesh& m) {
    for (auto _ : state) m.run(false);
    const auto& t = m.program().frm_rdbg();
    const std::vector<std::string> track = path_of(t.Lst_MTT_WPT);
    const std::vector<std::string> ground = path_of(t.Lst_GDT_BAK);
    state.counters["reached"] = m.reached(track) ? 1 : 0;
    state.counters["points"] = static_cast<double>(track.size());
    state.counters["NM"] = m.length(track);
    state.counters["two_passes"] = (m.program().rout.track_flags & 2) ? 1 : 0;
    // The ground-distance track is the result when the wind pass's own track cost more.
    state.counters["kept_ground"] = m.program().rout.mtt_kept_ground == -1 ? 1 : 0;
    const double best = m.esad(a_star(m, true));
    const double esad = m.esad(track), ground_esad = m.esad(ground);
    state.counters["ESAD"] = esad;
    state.counters["ground_ESAD"] = ground_esad;
    state.counters["least_ESAD"] = best;
    state.counters["esad_over_least_pct"] = 100 * (esad / best - 1);
    state.counters["ground_over_least_pct"] = 100 * (ground_esad / best - 1);
    count_steps(state, m, false);
}

void BM_Autorouter_GroundDistance(benchmark::State& state) {
    ground_distance(state, mesh());
}
BENCHMARK(BM_Autorouter_GroundDistance)->Unit(benchmark::kMillisecond);

void BM_Autorouter_TwoPasses(benchmark::State& state) {
    two_passes(state, mesh());
}
BENCHMARK(BM_Autorouter_TwoPasses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_Dijkstra_Esad)->Unit(benchmark::kMillisecond);

void BM_Demo_Autorouter_GroundDistance(benchmark::State& state) {
    ground_distance(state, demo());
}
BENCHMARK(BM_Demo_Autorouter_GroundDistance)->Unit(benchmark::kMillisecond);

void BM_Demo_Autorouter_TwoPasses(benchmark::State& state) {
    two_passes(state, demo());
}
BENCHMARK(BM_Demo_Autorouter_TwoPasses)->Unit(benchmark::kMillisecond);

// A band of mesh 4.8 degrees high and 45 wide, its rows 0.2 and its columns 0.1 degrees apart
// (legs of 4 to 14 NM): routes across it of 20, 100 and 400 columns eastwards along its 49th
// parallel, which keep their great circle within the band.
constexpr int kBandRow = 20; // of 25

Mesh& strip() {
    static Mesh m = [] {
        navindex::gen::MeshSize size;
        size.lat_min = 45;
        size.lat_max = 49.8;
        size.lat_step = 0.2;
        size.lon_min = -20;
        size.lon_max = 25;
        size.lon_step = 0.1;
        navindex::gen::NavdbLines lines;
        std::string error;
        if (!navindex::gen::compose(navindex::gen::world_mesh(size), lines, error)) std::abort();
        return Mesh("autostrip", lines, navindex::gen::mesh_ident(kBandRow, 5),
                    navindex::gen::mesh_ident(kBandRow, 25));
    }();
    return m;
}

// The cost of a step against the path's length: ground-distance runs of 20, 100 and 400
// columns across the band, in turns. A step is timed from one yield of the run to the next, so
// the run's start and its result stay out; the exponent is the slope of the steps' time over
// their count on log scales (goal: at most 1.1, a cost per step that does not grow with the
// path), and the run's whole time per step is shown beside.
void BM_Autorouter_StepsAlongThePath(benchmark::State& state) {
    Mesh& m = strip();
    const std::vector<int> lengths = {20, 100, 400};
    const std::size_t n = lengths.size();
    std::vector<double> stepping(n), whole(n), steps(n);
    timespec t{};
    const auto clock = [&t] {
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    double last = 0, sum = 0;
    long events = 0;
    m.host().events_hook = [&] {
        const double at = clock();
        if (events++ > 0) sum += at - last;
        last = clock();
    };
    long reached = 0;
    std::int64_t turn = 0;
    for (auto _ : state) {
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t i = (k + static_cast<std::size_t>(turn)) % n;
            m.goal(navindex::gen::mesh_ident(kBandRow, 5 + lengths[i]));
            events = 0;
            sum = 0;
            whole[i] += bench_time::Thread_Seconds([&] { m.run(true); });
            stepping[i] += sum;
            steps[i] += static_cast<double>(events - 1);
            reached += m.reached(path_of(m.program().frm_rdbg().Lst_MTT_WPT)) ? 1 : 0;
        }
        ++turn;
    }
    m.host().events_hook = nullptr;
    m.goal(navindex::gen::mesh_ident(kBandRow, 25));
    // Least squares over (log steps, log seconds).
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = std::log(steps[i]), y = std::log(stepping[i]);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
        const std::string name = std::to_string(lengths[i]);
        state.counters["us_per_step_" + name] = 1e6 * stepping[i] / steps[i];
        state.counters["run_us_per_step_" + name] = 1e6 * whole[i] / steps[i];
    }
    const double k = static_cast<double>(n);
    state.counters["exponent"] = (k * sxy - sx * sy) / (k * sxx - sx * sx);
    state.counters["reached_pct"] =
        100 * static_cast<double>(reached) / (k * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Autorouter_StepsAlongThePath)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

BENCHMARK_MAIN();
