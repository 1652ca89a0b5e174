// Speed of the PS1 layers of the chart. The three label layers on the North Atlantic chart
// (1280 x 1024, range 1000 NM) at their limits: 747WPT.DAT of 64,001 records and seven station and
// seven airport files of 10,000 records each, spread over the chart and beyond it, read from disk
// as every repaint does; the figure is per drawing of all three layers. And a 40-leg departure with
// every leg family flown and drawn with its text panel; the figure is per drawing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/ui/test_host.h"
#include "plotter/context.h"
#include "plotter/data/dat_bytes.h"
#include "plotter/ps1/label_layers.h"
#include "plotter/ps1/procedure_drawing.h"

namespace {

namespace fs = std::filesystem;

struct Store : plotter::ControlStore {
    std::string CtlLookup(std::string_view key) override {
        return key == "PS12Dir" ? "PS12\\" : key == "PS13Dir" ? "PS13\\" : "";
    }
};

// Record i's position: the files hold the whole world's data, spread from 80S to 79N and from
// 180W to 179E, so that the chart shows the part of them that lies around the North Atlantic.
std::string Pos(int i) {
    const int lat = -80 + i % 160, lon = -180 + (i / 160 * 7) % 360;
    std::string s;
    s += static_cast<char>(lat);
    const int lat_tenths = (i * 7) % 600, lon_tenths = (i * 13) % 600;
    s += plotter::Le16Bytes(lat < 0 ? -lat_tenths : lat_tenths) + plotter::Le16Bytes(lon) +
         plotter::Le16Bytes(lon < 0 ? -lon_tenths : lon_tenths);
    return s;
}

std::string Name(int i, int n) {
    std::string s;
    for (int k = 0; k < n; ++k, i /= 26) s += static_cast<char>('a' + i % 26);
    return s;
}

struct Ps1Folder {
    fs::path dir = fs::temp_directory_path() / ("travenor_bench_ps1_" + std::to_string(::getpid()));
    Ps1Folder() {
        fs::create_directories(dir / "PS12");
        fs::create_directories(dir / "PS13");
        std::string wpt;
        for (int i = 0; i < plotter::Ps1MaxRecords; ++i) wpt += Pos(i) + Name(i, 5);
        std::ofstream(dir / "PS12/747WPT.DAT", std::ios::binary) << wpt;
        for (const char* f : plotter::Ps1StationFiles) {
            std::string sta;
            for (int i = 0; i < 10000; ++i) sta += Name(i, 3) + std::string(4, '\0') + Pos(i + 3);
            std::ofstream(dir / "PS12" / f, std::ios::binary) << sta;
        }
        for (const char* f : plotter::Ps1AirportFiles) {
            std::string apt;
            for (int i = 0; i < 10000; ++i)
                apt += Pos(i + 7) + std::string(7, '\0') + (i % 3 ? "_" + Name(i, 3) : Name(i, 4)) +
                       std::string(32, '\0');
            std::ofstream(dir / "PS13" / f, std::ios::binary) << apt;
        }
    }
    ~Ps1Folder() { fs::remove_all(dir); }
};

void BM_Ps1LabelLayers(benchmark::State& state) {
    Ps1Folder folder;
    Store store;
    plotter::Context ctx;
    ctx.control = &store;
    ctx.working = folder.dir;
    ctx.projection.SetProjection(5000, -3500, 1, 4500, 6000, 0, 0, 1280, 1024, 1638,
                                 plotter::Lambert);
    ui::TestHost host;
    std::size_t texts = 0;
    // The map window's one canvas, cleared by every repaint.
    ui::Canvas canvas(1280 * 15, 1024 * 15);
    plotter::DeviceContext dc(canvas);
    for (auto _ : state) {
        canvas.Cls();
        bool shown = false;
        plotter::DrawPs1Waypoints(ctx, dc, host, shown);
        plotter::DrawPs1Stations(ctx, dc, true);
        plotter::DrawPs1Airports(ctx, dc, true);
        texts = canvas.items().size();
        benchmark::DoNotOptimize(texts);
    }
    if (texts < 10000) state.SkipWithError("too few labels drawn");
    state.counters["labels"] = static_cast<double>(texts);
}
BENCHMARK(BM_Ps1LabelLayers)->Unit(benchmark::kMillisecond);

void BM_Ps1Departure40Legs(benchmark::State& state) {
    const fs::path dir =
        fs::temp_directory_path() / ("travenor_bench_ps1_dep_" + std::to_string(::getpid()));
    fs::create_directories(dir / "PS13");
    {
        std::string r;
        r += static_cast<char>(51);
        r += plotter::Le16Bytes(280) + plotter::Le16Bytes(0) + plotter::Le16Bytes(-277) +
             std::string(7, '\0') + "EGLL" + std::string(8, '\0') + plotter::Le16Bytes(270) +
             plotter::Le16Bytes(83) + plotter::Le16Bytes(10000) + std::string(18, '\0');
        std::ofstream(dir / "PS13/747EUR.APT", std::ios::binary) << r;
    }
    Store store;
    plotter::Context ctx;
    ctx.control = &store;
    ctx.working = dir;
    ctx.projection.SetProjection(5128, -28, 1, 4500, 6000, 0, 0, 1280, 1024, 30000,
                                 plotter::Lambert);
    plotter::Ps1Procedure procedure;
    procedure.airport = "EGLL";
    const int types[] = {11, 21, 31, 45, 1, 62, 72, 82, 86, 12};
    for (int i = 0; i < 40; ++i) {
        plotter::DepArr leg;
        leg.type = types[i % 10];
        leg.hdg = (i * 37) % 360;
        leg.alt = std::to_string(2000 + 500 * i);
        leg.fix = leg.type == 21 || leg.type == 72 ? "OCK/9" : "CPT" + std::to_string(i * 9 % 360);
        leg.pos = {5100.0 + (i % 7) * 10, -100.0 + (i % 5) * 20};
        leg.speed = 250;
        procedure.legs.push_back(leg);
        procedure.text += "[" + std::to_string(leg.type) + "] TURN LEFT HEADING 090 UNTIL 5000\n";
    }
    plotter::ProcedureDrawing d;
    d.procedure = &procedure;
    d.sid_file = true;
    d.runway = 27;
    d.waypoint_data = true;
    d.line = 12;
    d.char_width = 6;
    d.width = 1280;
    d.height = 1024;
    ui::TestHost host;
    for (auto _ : state) {
        ui::Canvas canvas(1280 * 15, 1024 * 15);
        plotter::DeviceContext dc(canvas);
        if (!plotter::DrawPs1Procedure(ctx, dc, host, d)) state.SkipWithError("no runway");
        benchmark::DoNotOptimize(canvas.items().size());
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_Ps1Departure40Legs)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
