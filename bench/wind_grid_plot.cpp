// Speed of the upper-wind editor's grid view: one level of a 1-degree and of a 5-degree
// database drawn whole into the picture box's canvas, as every redraw does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "planner/data/program.h"
#include "planner/windows/frm_wind.h"
#include "platform/ui/test_host.h"
#include "shared/uwx/uwx_create.h"
#include "shared/uwx/uwx_fields.h"

namespace {

namespace fs = std::filesystem;

struct Setup {
    fs::path dir;
    ui::TestHost host;
    std::unique_ptr<planner::Program> prg;
    std::unique_ptr<planner::frm_Wind> wind;

    explicit Setup(int step) {
        // Step and process number in the name keep the two grid sizes, and benchmarks running at
        // the same time, out of each other's folders.
        dir = fs::temp_directory_path() /
              ("travenor_bench_wind_" + std::to_string(step) + "_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "Weather" / "UWX");
        // The database has to be on disk before the program and the window are created on this
        // folder.
        shared::uwx::write_grid(
            platform::fs::Place::in_own_folder(dir / "Weather" / "UWX" / "MANUAL.UWB"), step,
            shared::uwx::realistic_field(12));
        ui::ProgramOptions o;
        o.install_dir = dir.string();
        o.host = &host;
        prg = std::make_unique<planner::Program>(o);
        wind = std::make_unique<planner::frm_Wind>(*prg);
        wind->Load();
        wind->Lst_ALVL.ListIndex(5);
    }
    // The window was built on a reference to the program, so it goes first. Both are reset by hand
    // because members are destroyed only after this body, when the folder would already be gone.
    ~Setup() {
        wind.reset();
        prg.reset();
        fs::remove_all(dir);
    }
};

// The argument is the grid step in degrees. Setup runs once, outside the timed loop, so only the
// redraws count.
void GridPlot(benchmark::State& state) {
    Setup s(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        s.wind->GridPlot();
        benchmark::DoNotOptimize(s.wind->Pic_WDB.canvas().items().size());
    }
    // Taken after the last redraw, so the times of the two grids can be set against the number of
    // items drawn.
    state.counters["items"] = static_cast<double>(s.wind->Pic_WDB.canvas().items().size());
}

} // namespace

BENCHMARK(GridPlot)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
