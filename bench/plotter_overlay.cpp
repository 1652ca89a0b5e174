// Speed of the overlays of a repaint: the DAFIF layers with every switch on over extracts of
// 100,000 waypoints, 40,000 route segments, 20,000 airports, 10,000 navaids and an ORTCA grid
// of 20,000 lines, read in full as every repaint reads them, on the North Atlantic chart; the
// terminator with both rings and the six hourly rings; the sun's position alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/ui/canvas.h"
#include "plotter/geo/projection.h"
#include "plotter/overlay/dafif_overlay.h"
#include "plotter/overlay/dafif_records.h"
#include "plotter/overlay/sun_position.h"
#include "plotter/overlay/terminator.h"
#include "plotter/overlay/utc_time.h"

namespace {

namespace fs = std::filesystem;
using namespace plotter::dafif;

// A world-wide spread of positions, one per index.
double LatOf(int i, int n) {
    // Spreads n indices evenly from -8000 up to just under 8000. With n = 20000 the step is 0.8,
    // so index 10000 gives 0.
    return -8000 + (i * 16000.0 / n);
}
// Scatters neighbouring indices over -17900 to 17899: index 1 gives -9981, index 5 gives -14105.
// 7919 shares no factor with 35800, so a longitude repeats only after 35800 indices. The largest
// index used, 99999, keeps the product within a 32-bit int.
double LonOf(int i) {
    return -17900 + (i * 7919 % 35800);
}

// Writes the extracts on the first call and returns the same folder afterwards. The process id in
// the folder name keeps parallel runs apart.
const fs::path& Extracts() {
    static const fs::path folder = [] {
        const fs::path f =
            fs::temp_directory_path() / ("travenor_bench_dafif_" + std::to_string(getpid()));
        fs::create_directories(f);
        std::ofstream w(f / "DAFW.BIN", std::ios::binary);
        const char types[] = "BHLRT";
        for (int i = 0; i < 100000; ++i)
            w << WaypointRecordOf("W" + std::to_string(i % 9999), types[i % 5], LatOf(i, 100000),
                                  LonOf(i));
        std::ofstream r(f / "DAFR.BIN", std::ios::binary);
        const char levels[] = "BHLX";
        // The far end adds 100 to both coordinates. Since LonOf stops at 17899, that end reaches
        // at most 17999 and stays short of 18000.
        for (int i = 0; i < 40000; ++i)
            r << RouteRecordOf(levels[i % 4], LatOf(i, 40000), LonOf(i), LatOf(i, 40000) + 100,
                               LonOf(i) + 100);
        std::ofstream a(f / "DAFA.BIN", std::ios::binary);
        // The second argument cycles through 0 to 8999, which puts airports on both sides of 3000,
        // 5000 and 7000.
        for (int i = 0; i < 20000; ++i)
            a << AirportRecordOf("A" + std::to_string(i % 999), i % 9000, LatOf(i, 20000),
                                 LonOf(i));
        std::ofstream n(f / "DAFN.BIN", std::ios::binary);
        const char* classes[] = {"HA", "L ", "T ", "MH", "HH"};
        for (int i = 0; i < 10000; ++i)
            n << NavaidRecordOf("N" + std::to_string(i % 999), classes[i % 5], LatOf(i, 10000),
                                LonOf(i));
        std::ofstream o(f / "DAFORTCA.TXT");
        o << "QUADRANGLE_SIZE 5\n";
        for (int i = 0; i < 20000; ++i)
            o << "N" << (i % 80) * 100 + 30 << " W" << (i / 80 % 180) * 100 + 30 << " "
              << 10 + i % 300 << "\n";
        // The streams close as the lambda returns, so the files are complete before a benchmark
        // opens them.
        return f;
    }();
    return folder;
}

plotter::Projection NorthAtlantic() {
    // The tenth argument is the window height times 1600 over the range in NM, here 1600.
    plotter::Projection p;
    // The chart preset: N5000/W03500 at 1000 NM, Lambert 45N/60N, on a 1600 x 1000 window.
    p.SetProjection(5000, -3500, 1.0, 4500, 6000, 0, 0, 1600, 1000, 1000 * 1600 / 1000,
                    plotter::Lambert);
    return p;
}

void BM_DafifEveryLayer(benchmark::State& state) {
    // Fetched before the timed loop, so writing the files is not measured.
    const fs::path& folder = Extracts();
    const plotter::Projection projection = NorthAtlantic();
    plotter::DafifDrawing d;
    d.projection = &projection;
    d.map_range = 3000;
    plotter::DafifFlags& f = d.flags;
    for (std::uint8_t* flag :
         {&f.airports7000, &f.airports5000, &f.airports3000, &f.airports0, &f.atsBoth, &f.atsHigh,
          &f.atsLow, &f.ortca, &f.vorHA, &f.vorL, &f.vorT, &f.ndbH, &f.ndbMH, &f.wptB, &f.wptH,
          &f.wptL, &f.wptR, &f.wptT})
        *flag = 1;
    // Finds the extracts by bare name in the temporary folder and reports whether the stream
    // opened.
    d.open = [&](std::ifstream& in, std::string_view name, std::ios::openmode mode, bool&) {
        in.open(folder / std::string(name), mode);
        return in.is_open();
    };
    std::size_t items = 0;
    // The map window's one canvas, cleared by every repaint.
    ui::Canvas canvas(1600 * 15, 1000 * 15);
    plotter::DeviceContext dc(canvas);
    for (auto _ : state) {
        canvas.Cls();
        plotter::DafifShown shown;
        plotter::DrawDafif(dc, d, plotter::DafifPass1 | plotter::DafifPass2, shown);
        // Overwritten on every pass, so the counter reports one repaint, not a sum.
        items = canvas.items().size();
        benchmark::DoNotOptimize(items);
    }
    state.counters["drawn"] = static_cast<double>(items);
}
BENCHMARK(BM_DafifEveryLayer)->Unit(benchmark::kMillisecond);

void BM_TerminatorWithSixHours(benchmark::State& state) {
    const plotter::Projection projection = NorthAtlantic();
    // The clock is fixed at 10:00 UTC on 16 December 2026, so runs draw the same rings.
    plotter::TTerminator t(120, [] { return plotter::UtcSeconds(2026, 12, 16, 10); });
    plotter::RingDrawing d;
    d.show_terminator = d.show_twilight = true;
    d.width = 1600;
    d.height = 1000;
    d.project = [&](double lat, double lon, int& x, int& y) {
        return projection.LatLongToScreen(lat, lon, x, y);
    };
    d.near = [&](int x, int y, int k) { return projection.IsNearScreen(x, y, k); };
    for (auto _ : state) {
        // Sized in twips at 15 to the pixel. Built inside the loop, so its construction is part of
        // the figure.
        ui::Canvas canvas(1600 * 15, 1000 * 15);
        plotter::DeviceContext dc(canvas);
        t.DrawTerminator(dc, d);
        // A copy keeps the callbacks and size but leaves d unchanged, so the next pass draws the
        // twilight ring again.
        plotter::RingDrawing hours = d;
        hours.show_twilight = false;
        hours.labels = true;
        t.DrawNextHours(dc, 6, hours);
        benchmark::DoNotOptimize(canvas.items().size());
    }
}
BENCHMARK(BM_TerminatorWithSixHours)->Unit(benchmark::kMillisecond);

void BM_SubSolarPoint(benchmark::State& state) {
    int minute = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(plotter::SubSolarPoint(2026, 12, 16, 10, minute, 20));
        // 7 and 60 share no factor, so all 60 minutes come up before one repeats.
        minute = (minute + 7) % 60;
    }
}
BENCHMARK(BM_SubSolarPoint);

} // namespace

BENCHMARK_MAIN();
