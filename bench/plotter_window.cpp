// Speed of the map window's status line: for one mouse move, the position under the cursor
// (ScreenToLatLong), the magnetic variation there and at the centre, the ellipsoidal course
// and distance from the centre, and the text. It runs for every mouse move, so the figure is
// per move, over a sweep of cursor positions of the North Atlantic chart.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/ui/test_host.h"
#include "plotter/app/frame_win.h"
#include "plotter/app/ortelia_app.h"

namespace {

void BM_StatusLineOfOneMouseMove(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("travenor_bench_plotter_window_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ui::TestHost host;
    ui::ProgramOptions options;
    options.install_dir = dir.string();
    options.host = &host;
    auto program = plotter::make_program(options);
    program->start();
    auto& app = static_cast<plotter::OrteliaApp&>(*program);
    plotter::MainWin& w = app.frame()->Client;
    ui::paint_invalidated(*app.frame());
    int x = 0, y = 0;
    std::size_t length = 0;
    for (auto _ : state) {
        x = (x + 37) % w.drawing_width();
        y = (y + 23) % w.drawing_height();
        const std::string text = w.StatusText(x, y);
        length += text.size();
        benchmark::DoNotOptimize(text.data());
    }
    benchmark::DoNotOptimize(length);
    program.reset();
    fs::remove_all(dir);
}
BENCHMARK(BM_StatusLineOfOneMouseMove);

} // namespace

BENCHMARK_MAIN();
