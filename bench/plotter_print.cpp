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

#include "platform/ui/host.h"
#include "plotter/chart/map_drawing.h"
#include "plotter/context.h"
#include "plotter/data/dat_file.h"

namespace {

std::string Le32(std::uint32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}

std::string Packed(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof v);
    std::string s;
    for (int i = 3; i < 8; ++i) s += static_cast<char>((bits >> (8 * i)) & 0xFF);
    return s;
}

std::string Le16(int v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}

// The chart data of the drawing benchmark, spread over the North Atlantic chart and beyond it.
std::string FullChartFile() {
    std::string sections[7];
    std::uint32_t counts[7] = {};
    for (int i = 0; i < 5000; ++i) {
        std::string name = "F";
        for (int k = i, j = 0; j < 4; ++j, k /= 26) name += static_cast<char>('A' + k % 26);
        sections[0] += name + static_cast<char>(i % 6) + Packed(3000 + (i % 50) * 80) +
                       Packed(-8000 + (i / 50) * 160);
        ++counts[0];
    }
    for (int i = 0; i < 10000; ++i) {
        const double lat = 3000 + (i / 100) * 40, lon = -8000 + (i % 100) * 160;
        sections[6] += std::string(1, static_cast<char>(i % 100 == 0)) + Packed(lat) + Packed(lon);
        ++counts[6];
    }
    for (int b = 0; b < 40; ++b) {
        sections[4] += static_cast<char>(50);
        for (int i = 0; i < 50; ++i)
            sections[4] += Packed(3500 + b * 75) + Packed(-7000 + i * 250 + (i % 2) * 30);
        ++counts[4];
    }
    for (int r = 0; r < 300; ++r) {
        sections[5] += static_cast<char>(8);
        sections[5] += static_cast<char>((r % 8) | (r % 3 == 0 ? 0xC0 : 0x40));
        sections[5] += std::string("RT") + static_cast<char>('A' + r % 26) + "\0\0\0\0";
        for (int i = 0; i < 8; ++i) {
            const double lat = 3200 + (r % 30) * 100 + i * 30,
                         lon = -7500 + (r / 30) * 600 + i * 500;
            sections[5] += Packed(lat) + Packed(lon) + Le16(900 + i) + Packed(lat - 15) +
                           Packed(lon - 250) + Le16(4000) + Le16(2700 + i);
        }
        ++counts[5];
    }
    std::string s = std::string("bench") + '\x1A';
    std::uint32_t offset = static_cast<std::uint32_t>(s.size() + 7 * 8);
    std::string body;
    for (int i = 0; i < 7; ++i) {
        s += Le32(counts[i] ? offset : 0) + Le32(counts[i]);
        offset += static_cast<std::uint32_t>(sections[i].size());
        body += sections[i];
    }
    return s + body;
}

void BM_PrintNorthAtlanticChartPage(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("travenor_bench_print_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string bytes = FullChartFile();
    std::ofstream(dir / "ORTELIA.DAT", std::ios::binary) << bytes;
    plotter::Context ctx;
    ctx.dat.working_folder = [dir] { return std::optional<std::string>(dir.string()); };
    ctx.dat.SetDataFilePath("ORTELIA.DAT");
    for (int t = 0; t < 13; ++t) {
        std::string route;
        for (int lon = 10; lon <= 60; lon += 10)
            route += std::to_string(45 + t + lon / 20) + "/" + std::to_string(lon) + " ";
        ctx.tracks.routes[static_cast<std::size_t>(t < 7 ? t : 13 + t)] = route;
    }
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
    if (bytes.size() > plotter::DatCacheCapacity) state.SkipWithError("chart file over the cache");
    state.counters["items"] = static_cast<double>(items);
    state.counters["width"] = d.width;
    fs::remove_all(dir);
}
BENCHMARK(BM_PrintNorthAtlanticChartPage)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
