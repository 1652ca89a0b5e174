// Speed of drawing the full North Atlantic chart into the display list: a 1280 x 1024 window
// with the grid, its labels, 5,000 fixes with symbols, 10,000 terrain points, 40 boundaries,
// 300 published routes with bearings and distances and the 13 tracks of a NAT message, with
// and without the variation grid. The figure is per drawing pass.
//
// Speed of reading a day's track message: a saved web page of about 300 KB (the NAT message
// in both directions repeated with the page's mark-up around every line), read into the track
// list with its fixes resolved against a cached fix section of the chart data file. The
// figure is per read of the whole page.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "bench/chart_scene.h"
#include "plotter/chart/map_drawing.h"
#include "plotter/context.h"
#include "plotter/data/dat_file.h"
#include "plotter/data/track_list.h"

namespace {

using plotter::Le32Bytes;
using plotter::PackedCoordinateBytes;

// 20,000 fixes of made-up names, the message's own among them at the end.
std::string ChartFile() {
    std::string fixes;
    std::uint32_t n = 0;
    const auto add = [&](std::string name, double lat, double lon) {
        name.resize(5, '\0');
        fixes += name + '\0' + PackedCoordinateBytes(lat) + PackedCoordinateBytes(lon);
        ++n;
    };
    for (int i = 0; i < 20000; ++i) {
        std::string name = "Q";
        for (int k = i, j = 0; j < 4; ++j, k /= 26) name += static_cast<char>('A' + k % 26);
        add(name, -6000 + (i % 120) * 100, -18000 + (i / 120) * 200);
    }
    for (const char* name : {"PIKIL", "RESNO", "DOGAL", "MALOT", "TIR", "BEXET", "LIMRI"})
        add(name, 5500, -1500);
    std::string s = std::string("abc") + '\x1A';
    s += Le32Bytes(static_cast<std::uint32_t>(s.size() + 7 * 8)) + Le32Bytes(n);
    for (int i = 1; i < 7; ++i) s += Le32Bytes(0) + Le32Bytes(0);
    return s + fixes;
}

// A saved page as a browser keeps it: the message once, in its own paragraphs, inside a page
// whose mark-up, style and script make up the rest of the 300 KB.
std::string WebPage() {
    const char* lines[] = {
        "EGGX TRACKS FLS 310/390 INCLUSIVE DEC 15/1130Z TO DEC 15/1900Z",
        "A PIKIL 57/20 58/30 58/40 58/50 RESNO",
        "B DOGAL 56/20 57/30 57/40 57/50 MALOT",
        "C TIREE R580 55/20 56/30 56/40 BEXET",
        "CZQX TRACKS FLS 320/400 INCLUSIVE DEC 16/0100Z TO DEC 16/0800Z",
        "Z LIMRI 52/50 53/40 54/30 54/20 DOGAL",
        "Y 5530/50 54/40 55/30 55/20 MALOT",
        "REMARKS.&nbsp;TMI IS 349 AND OPERATORS ARE REMINDED THAT",
    };
    std::string page = "<html><head><title>NAT</title><style>\n";
    for (int i = 0; page.size() < 150000; ++i)
        page += ".c" + std::to_string(i) + " { margin: 0 4px; font-family: sans-serif; }\n";
    page += "</style></head><body><div class=\"message\">\n";
    for (const char* line : lines)
        page += std::string("<p class=\"track\"><span>") + line + "</span></p>\r\n";
    page += "</div><script>\n";
    for (int i = 0; page.size() < 300000; ++i)
        page += "var item" + std::to_string(i) + " = document.getElementById('m" +
                std::to_string(i) + "');\n";
    return page + "</script></body></html>\n";
}

void BM_ReadTrackMessageWebPage(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("travenor_bench_chart_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "ORTELIA.DAT", std::ios::binary) << ChartFile();
    plotter::DatReader dat;
    dat.working_folder = [dir] { return std::optional<std::string>(dir.string()); };
    dat.SetDataFilePath("ORTELIA.DAT");
    plotter::TrackList tracks;
    plotter::TrackReading reading{dat, tracks, false, {}};
    const std::string page = WebPage();
    for (auto _ : state) {
        std::istringstream in(page);
        benchmark::DoNotOptimize(plotter::ReadTrackMessage(reading, in, ".html"));
    }
    if (tracks.Route("A").empty()) state.SkipWithError("track A did not resolve");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
    fs::remove_all(dir);
}
BENCHMARK(BM_ReadTrackMessageWebPage)->Unit(benchmark::kMillisecond);

void BM_DrawNorthAtlanticChart(benchmark::State& state) {
    namespace fs = std::filesystem;
    plotter::Context ctx;
    const fs::path dir = bench_chart::OpenScene("travenor_bench_drawing", ctx);
    plotter::MapDrawing d;
    d.width = 1280;
    d.height = 1024;
    d.view = {"NAT", 1000, 5000, -3500, 4500, 6000, -3500, 3730};
    d.options.ortelia_airports = d.options.obsolete_waypoints = true;
    d.options.route_bearings = d.options.route_distances = true;
    d.options.variation = state.range(0) != 0;
    plotter::MapLayers layers;
    ui::Canvas canvas(1280 * 15, 1024 * 15);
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
    fs::remove_all(dir);
}
BENCHMARK(BM_DrawNorthAtlanticChart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
