// Speed of the calculation command on the demo installation: one route across the North
// Atlantic with its alternates and winds from a 2-degree upper-wind grid, of 150 points and of
// the lengths of real routes (16, 30 and 60 points), the first calculation of a program just
// started, and a comparison of ten 150-point routes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/demo_planner.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loaders.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"
#include "planner/engine/calc_context.h"
#include "planner/engine/command/calc_command.h"
#include "planner/output/output_driver.h"
#include "planner/scenario/calc_windows.h"
#include "platform/text/lines.h"
#include "platform/ui/test_host.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/uwx/uwx_create.h"
#include "shared/uwx/uwx_fields.h"

namespace {

namespace fs = std::filesystem;

std::string Coord(double v, int degree_digits) {
    const long n = std::lround(std::fabs(v) * 100000);
    std::string digits = std::to_string(n % 100000000);
    const std::size_t width = static_cast<std::size_t>(degree_digits + 5);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return (v < 0 ? "-" : "0") + digits;
}

// The demo route BIKF-KJFK with its en-route legs cut into pieces until it has `points`
// points: each inserted point lies on the straight line between its neighbours.
void Write_Long_Route(const fs::path& from, const fs::path& to, int points) {
    std::ifstream in(from, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), {});
    auto lines = platform::text::split_lines(data).lines;
    const int n = static_cast<int>(shared::Val(lines[3]));
    std::vector<std::string> recs(lines.begin() + 4, lines.begin() + 4 + n);
    std::vector<std::string> out;
    const int extra = points - n;
    int legs = 0;
    for (int i = 1; i < n; ++i)
        if (shared::Cols(recs[i], 96, 96) == "3" && shared::Cols(recs[i - 1], 96, 96) == "3")
            ++legs;
    const int per_leg = legs > 0 ? (extra + legs - 1) / legs : 0;
    int left = extra;
    out.push_back(recs[0]);
    for (int i = 1; i < n; ++i) {
        std::string rec = recs[i];
        const std::string& prev = recs[i - 1];
        if (left > 0 && shared::Cols(rec, 96, 96) == "3" && shared::Cols(prev, 96, 96) == "3") {
            const int k = std::min(per_leg, left);
            left -= k;
            const double lat0 = shared::Cols_Val(prev, 50, 57) / 100000,
                         lon0 = shared::Cols_Val(prev, 58, 66) / 100000;
            const double lat1 = shared::Cols_Val(rec, 50, 57) / 100000,
                         lon1 = shared::Cols_Val(rec, 58, 66) / 100000;
            const double dist = shared::Cols_Val(rec, 29, 33) / (k + 1);
            for (int j = 1; j <= k; ++j) {
                std::string p = rec;
                const double f = static_cast<double>(j) / (k + 1);
                shared::Put_Cols(p, 1, 6, "DCT   ");
                char id[16];
                std::snprintf(id, sizeof id, "X%04d", static_cast<int>(out.size() % 10000));
                shared::Put_Cols(p, 8, 12, id);
                shared::Put_Cols(p, 29, 33, shared::Format(dist, "000.0"));
                shared::Put_Cols(p, 50, 57, Coord(lat0 + (lat1 - lat0) * f, 2));
                shared::Put_Cols(p, 58, 66, Coord(lon0 + (lon1 - lon0) * f, 3));
                out.push_back(p);
            }
            shared::Put_Cols(rec, 29, 33, shared::Format(dist, "000.0"));
        }
        out.push_back(rec);
    }
    std::ofstream o(to, std::ios::binary);
    for (int i = 0; i < 3; ++i) o << lines[i] << "\r\n";
    o << out.size() << "\r\n";
    for (const auto& r : out) o << r << "\r\n";
    for (std::size_t i = 4 + n; i < lines.size(); ++i) o << lines[i] << "\r\n";
}

struct Setup : bench_demo::Demo_Planner {
    // `routes` routes BIKF-KJFK of `points` points each (16: the demo route as it stands).
    explicit Setup(int routes, int points = 150) : Demo_Planner("travenor_bench_calc_") {
        shared::uwx::write_grid(
            platform::fs::Place::in_own_folder(root / "Weather" / "UWX" / "20261217.12U"), 2,
            shared::uwx::realistic_field(12));
        const fs::path plans = root / "Flplan" / "Flightplans";
        for (const auto& e : fs::directory_iterator(plans))
            if (e.path().filename().string().rfind("BIKFKJFK", 0) == 0 &&
                e.path().filename() != "BIKFKJFK.001")
                fs::remove(e.path());
        for (int i = 0; i < routes; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "BIKFKJFK.%03d", 101 + i);
            Write_Long_Route(plans / "BIKFKJFK.001", plans / name, points);
        }
        fs::remove(plans / "BIKFKJFK.001");
        Settle();

        Start();
        Choose_Flight("0061");
        auto& m = prg->frm_manager();
        for (int i = 0; i < m.Lst_COMP.ListCount(); ++i) m.Lst_COMP.Selected(i, true);
        if (routes > 1) m.Chk_FAST.Value(ui::vbUnchecked);
        prg->fman.fix_wind = 0;
        m.Opt_DB.Value(true);
        // Answers for the fuel question of the tank-limited flight.
        for (int i = 0; i < 100000; ++i) host.queue_answer(ui::vbNo);
    }
};

void BM_CalcStart_SingleRoute(benchmark::State& state) {
    Setup setup(1);
    for (auto _ : state) {
        setup.Run();
        benchmark::DoNotOptimize(setup.prg->fman.trip_fuel);
    }
    state.counters["points"] = setup.prg->frm_dbg().Lst_MAIN.ListCount() - 2;
}
BENCHMARK(BM_CalcStart_SingleRoute)->Unit(benchmark::kMillisecond);

// The calculation at the lengths of real routes: 16 points (the demo route), 30 and 60.
void BM_CalcStart_Points(benchmark::State& state) {
    Setup setup(1, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        setup.Run();
        benchmark::DoNotOptimize(setup.prg->fman.trip_fuel);
    }
    state.counters["points"] = setup.prg->frm_dbg().Lst_MAIN.ListCount() - 2;
}
BENCHMARK(BM_CalcStart_Points)
    ->ArgName("points")
    ->Arg(16)
    ->Arg(30)
    ->Arg(60)
    ->Unit(benchmark::kMillisecond);

// A program's first calculation after its start: the 30-point route, each time on a program
// just started on its installation (the start itself not timed), so that every file and table
// the calculation uses is read for it.
void BM_CalcStart_FirstPress(benchmark::State& state) {
    double points = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Setup setup(1, 30);
            state.ResumeTiming();
            setup.Run();
            state.PauseTiming();
            points = setup.prg->frm_dbg().Lst_MAIN.ListCount() - 2;
        }
        state.ResumeTiming();
    }
    state.counters["points"] = points;
}
BENCHMARK(BM_CalcStart_FirstPress)->Unit(benchmark::kMillisecond);

void BM_CalcStart_Comparison10(benchmark::State& state) {
    Setup setup(10);
    for (auto _ : state) {
        setup.Run();
        benchmark::DoNotOptimize(setup.prg->fman.trip_fuel);
    }
    state.counters["routes"] = setup.prg->frm_manager().Lst_COMP.SelCount();
}
BENCHMARK(BM_CalcStart_Comparison10)->Unit(benchmark::kMillisecond);

// The output run alone after a calculation of the 150-point route: short plan, flight plan,
// waypoint log and wind list of the route and of both alternates from the demo templates.
void BM_OutGen_SingleRoute(benchmark::State& state) {
    Setup setup(1);
    setup.Run();
    setup.prg->fman.alt_bits |= 15;
    for (auto _ : state) {
        setup.out->Out_Gen();
        benchmark::DoNotOptimize(setup.win->report_window.Lst_OUT.ListCount());
    }
    state.counters["rows"] = setup.win->report_window.Lst_OUT.ListCount();
}
BENCHMARK(BM_OutGen_SingleRoute)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
