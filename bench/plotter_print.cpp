// Speed of printing the chart: one A4 landscape page at 600 dpi (7,016 x 4,961 pixels) in
// monochrome, with every layer of the chart drawing benchmark on (grid and labels, 5,000 fixes
// with symbols, 10,000 terrain points, 40 boundaries, 300 published routes with bearings and
// distances, the 13 tracks of a NAT message), drawn into the page's display list at the
// printer's font sizes. The figure is per page.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "bench/chart_scene.h"
#include "platform/ui/host.h"
#include "plotter/chart/map_drawing.h"
#include "plotter/context.h"
#include "plotter/data/dat_file.h"

namespace {

void BM_PrintNorthAtlanticChartPage(benchmark::State& state) {
    namespace fs = std::filesystem;
    plotter::Context ctx;
    const fs::path dir = bench_chart::OpenScene("travenor_bench_print", ctx);
    // A4 landscape at 600 dpi, as the printer's page set-up gives it.
    const ui::PageSetup page{16838, 11906, 2.4, ui::OrientLandscape};
    plotter::MapDrawing d;
    d.width = static_cast<int>(page.width_twips / page.twips_per_pixel + 0.5);
    d.height = static_cast<int>(page.height_twips / page.twips_per_pixel + 0.5);
    d.view = {"NAT", 1000, 5000, -3500, 4500, 6000, -3500, 3730};
    d.options.ortelia_airports = d.options.obsolete_waypoints = true;
    d.options.route_bearings = d.options.route_distances = true;
    d.options.variation = true;
    d.printing = true;
    d.colour = false;
    plotter::MapLayers layers;
    ui::Canvas canvas(page.width_twips, page.height_twips, page.twips_per_pixel);
    std::size_t items = 0;
    for (auto _ : state) {
        canvas.Cls();
        plotter::DeviceContext dc(canvas);
        plotter::DrawnExtent extent;
        benchmark::DoNotOptimize(plotter::DrawMap(ctx, dc, d, layers, extent));
        items = canvas.items().size();
    }
    if (fs::file_size(dir / "ORTELIA.DAT") > plotter::DatCacheCapacity)
        state.SkipWithError("chart file over the cache");
    state.counters["items"] = static_cast<double>(items);
    state.counters["width"] = d.width;
    fs::remove_all(dir);
}
BENCHMARK(BM_PrintNorthAtlanticChartPage)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
