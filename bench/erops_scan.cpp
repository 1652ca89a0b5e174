// Speed of the STOPS/EROPS scan: a 3,000 NM route of 60 legs against a five-airport scenario,
// with the winds of a 5-degree grid (the four diversion walks and the cruise lookup of every
// leg) and the one-mile steps between.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/thread_time.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loaders.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"
#include "planner/engine/calc_context.h"
#include "planner/scenario/erops/erops_scan.h"
#include "platform/ui/test_host.h"
#include "shared/numbers/format.h"
#include "shared/text/columns.h"
#include "shared/uwx/uwx_create.h"
#include "shared/uwx/uwx_fields.h"
#include "tests/planner/scenario/erops_scan_text.h"

namespace {

namespace fs = std::filesystem;

std::string Pos(double lat, double lon) {
    const auto part = [](double v, const char* pattern) {
        return std::string(v < 0 ? "-" : "0") + shared::Format(std::abs(v) * 100000, pattern);
    };
    return part(lat, "0000000") + part(lon, "00000000") + "00000";
}

struct Counter : planner::Erops_Point_Output {
    int points = 0;
    // Each point as found: kind, leg, pair, distance to the leg's end and position.
    std::vector<std::string> found;
    void EROPS_Point(int j, int k, double, double, double, double dist, const std::string& point,
                     const std::string&, std::string&, const std::string& kind) override {
        ++points;
        char d[32];
        std::snprintf(d, sizeof d, "%.6f", dist);
        found.push_back(kind + " " + std::to_string(j) + "/" + std::to_string(k) + " " + d + " " +
                        point);
    }
};

struct Setup {
    fs::path root;
    ui::TestHost host;
    std::unique_ptr<planner::Program> prg;
    std::unique_ptr<planner::Loading> ld;
    std::unique_ptr<planner::Calc_Context> cx;

    Setup() {
        root = fs::temp_directory_path() / ("travenor_bench_erops_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "Weather" / "UWX");
        fs::copy(fs::path(TRAVENOR_SOURCE_DIR) / "demo/aircraft", root / "Aircraft",
                 fs::copy_options::recursive);
        shared::uwx::write_grid(
            platform::fs::Place::in_own_folder(root / "Weather" / "UWX" / "MANUAL.UWB"), 5,
            shared::uwx::realistic_field(12));
        ui::ProgramOptions o;
        o.install_dir = root.string();
        o.host = &host;
        prg = std::make_unique<planner::Program>(o);
        ld = planner::install_loading_handlers(*prg);
        prg->Init_State();
        prg->frm_dbg().Load();
        prg->frm_manager().Load();
        cx = std::make_unique<planner::Calc_Context>(*prg, *ld);
        planner::MDL_FMAN& f = prg->fman;
        f.fix_wind = 0;
        f.perf_fac = 1;
        f.fuel_fac = 1;
        f.stops_lim = 350;
        f.erops_lim = 700;
        f.stops_rec = "STOPS/EROPS          A320-DEM-TVA Y    0350 OEI.CRS 150 OEI          "
                      "0700 OEI.CRS 170 OEI <";
        prg->frm_dbg().Lbl_ACFTID.Caption("A320-DEM-TVA");
        prg->frm_manager().Opt_RTG.Value(true);
        // Boston to Dublin roughly, 61 points: about 3,000 NM.
        const double lat0 = 42.4, lon0 = -71.0, lat1 = 53.4, lon1 = -6.3;
        for (int i = 0; i <= 60; ++i) {
            const double f = i / 60.0;
            std::string r(220, ' ');
            shared::Put_Cols(r, 29, 33, i == 0 ? "00000" : "00050");
            shared::Put_Cols(r, 44, 49, shared::Format(70000 - 200 * i, "000000"));
            shared::Put_Cols(r, 100, 121, Pos(lat0 + (lat1 - lat0) * f, lon0 + (lon1 - lon0) * f));
            prg->frm_dbg().Lst_EWPT.AddItem(r);
        }
        const struct {
            const char* icao;
            const char* flags;
            double lat, lon;
        } apts[] = {{"KBOS", "   SE", 42.36, -71.0},
                    {"CYQX", "SE SE", 48.94, -54.57},
                    {"LPLA", " E  E", 38.76, -27.09},
                    {"EINN", "SE SE", 52.7, -8.92},
                    {"EIDW", "SE   ", 53.42, -6.27}};
        for (const auto& a : apts) {
            std::string l(128, ' ');
            shared::Put_Cols(l, 1, 4, a.icao);
            shared::Put_Cols(l, 13, 17, a.flags);
            shared::Put_Cols(l, 50, 71, Pos(a.lat, a.lon));
            prg->frm_dbg().Lst_ETOP.AddItem(l);
        }
    }
    ~Setup() {
        cx.reset();
        ld.reset();
        prg.reset();
        fs::remove_all(root);
    }
};

void BM_EropsScan_3000NM_60Legs(benchmark::State& state) {
    Setup setup;
    int points = 0;
    for (auto _ : state) {
        Counter c;
        planner::EROPS_Scan(*setup.cx, c);
        points = c.points;
        benchmark::DoNotOptimize(points);
    }
    state.counters["points"] = points;
}
BENCHMARK(BM_EropsScan_3000NM_60Legs)->Unit(benchmark::kMillisecond);

// The scan against its reference (the great circle worked out anew at each step, and each step's
// point written as text and read back, as the scan first did) in the same run, taking turns: the
// ratio of the two on the thread's processor time (goal: at most 0.25) and the proof that both
// find the same critical points, the same texts at the same distances to a millionth of a mile.
void BM_EropsScan_AgainstTextSteps(benchmark::State& state) {
    Setup setup;
    Counter scan, text;
    planner::EROPS_Scan(*setup.cx, scan);
    erops_reference::EROPS_Scan_Text(*setup.cx, text);
    if (scan.found != text.found || scan.found.empty()) {
        state.SkipWithError("the scan and its reference find different points");
        return;
    }
    double t_scan = 0, t_text = 0;
    bool scan_first = true;
    const auto timed = [](auto&& f) { return bench_time::Thread_Seconds(f); };
    for (auto _ : state) {
        const auto one = [&] {
            t_scan += timed([&] {
                Counter c;
                planner::EROPS_Scan(*setup.cx, c);
                benchmark::DoNotOptimize(c.points);
            });
        };
        const auto ref = [&] {
            t_text += timed([&] {
                Counter c;
                erops_reference::EROPS_Scan_Text(*setup.cx, c);
                benchmark::DoNotOptimize(c.points);
            });
        };
        if (scan_first) {
            one();
            ref();
        } else {
            ref();
            one();
        }
        scan_first = !scan_first;
    }
    state.counters["points"] = static_cast<double>(scan.found.size());
    state.counters["scan_ms"] = 1000 * t_scan / static_cast<double>(state.iterations());
    state.counters["text_ms"] = 1000 * t_text / static_cast<double>(state.iterations());
    state.counters["ratio"] = t_scan / t_text;
}
BENCHMARK(BM_EropsScan_AgainstTextSteps)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
