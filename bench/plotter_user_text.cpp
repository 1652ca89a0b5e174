// Speed of the user overlays, per repaint onto the chart's display list: a USER.TXT of 2,000
// command lines (every command of the language in turn, spread over the North Atlantic chart),
// a USER.TXT of 200,000 ARC lines (unchanged, and changed at every repaint), and a loaded flight
// plan of 200,000 waypoints with a drawing line after every tenth.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/ui/test_host.h"
#include "plotter/app/frame_win.h"
#include "plotter/app/ortelia_app.h"
#include "plotter/chart/device_context.h"
#include "plotter/context.h"
#include "plotter/overlay/user_commands.h"
#include "plotter/overlay/user_flight_plan.h"
#include "plotter/overlay/user_route.h"
#include "user_text_arcs.h"

namespace {

namespace fs = std::filesystem;
using bench_user_text::ArcsFolder;
using bench_user_text::PeakResidentMb;
using bench_user_text::Pos;

std::string UserText() {
    std::string s;
    for (int i = 0; i < 2000; ++i) {
        const std::string p = Pos(i), q = Pos(i + 13);
        switch (i % 12) {
        case 0:
            s += "COLOR " + std::to_string(i % 256) + " 40 200\r\n";
            break;
        case 1:
            s += "FONTSIZE " + std::to_string(6 + i % 6) + "\r\n";
            break;
        case 2:
            s += "ALIGN CENTER BOTTOM\r\n";
            break;
        case 3:
            s += "TEXT " + p + " Text label\r\n";
            break;
        case 4:
            s += "TEXTBOX " + p + " BOXED\r\n";
            break;
        case 5:
            s += "TEXTSTACK " + p + " first\r\n";
            break;
        case 6:
            s += "STACK second line\r\n";
            break;
        case 7:
            s += "TEXTR " + p + " " + q + " 0 ALONG\r\n";
            break;
        case 8:
            s += "TEXTBOXR " + p + " " + q + " 50 BOXED ALONG\r\n";
            break;
        case 9:
            s += "LINE DOT " + p + " " + q + "\r\n";
            break;
        case 10:
            s += "ARC " + p + " 120 0 360\r\n";
            break;
        default:
            s += "# a comment line\r\n";
            break;
        }
    }
    return s;
}

void BM_UserTextFile(benchmark::State& st) {
    const fs::path dir = fs::temp_directory_path() / ("bench-user-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "USER.TXT";
    std::ofstream(file, std::ios::binary) << UserText();
    plotter::Context ctx;
    ctx.projection.SetProjection(5000, -3500, 1, 4500, 6000, 0, 0, 1200, 900, 1920,
                                 plotter::Lambert);
    plotter::UserCommandState state;
    // The window's canvas, cleared for each repaint as the map window clears it.
    ui::Canvas canvas(1200 * 15, 900 * 15);
    plotter::DeviceContext dc(canvas);
    for (auto _ : st) {
        canvas.Cls();
        plotter::DrawUserTextFile(ctx, state, dc, file, 1000);
        benchmark::DoNotOptimize(canvas.items().size());
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_UserTextFile)->Unit(benchmark::kMillisecond);

// A large USER.TXT of arcs, repainted as the map window repaints it. `changed`: the file is
// new at every repaint, so that it is read and taken apart each time.
void UserTextArcs(benchmark::State& st, bool changed) {
    const ArcsFolder arcs("bench-arcs-", static_cast<int>(st.range(0)));
    const fs::path& file = arcs.file;
    plotter::Context ctx;
    ctx.projection.SetProjection(5000, -3500, 1, 4500, 6000, 0, 0, 1200, 900, 1920,
                                 plotter::Lambert);
    plotter::UserCommandState state;
    ui::Canvas canvas(1200 * 15, 900 * 15);
    plotter::DeviceContext dc(canvas);
    plotter::UserTextCache cache;
    // The window's canvas keeps its display list's room from one repaint to the next.
    plotter::DrawUserTextFile(ctx, state, dc, cache, file, 1000);
    for (auto _ : st) {
        canvas.Cls();
        if (changed) cache = plotter::UserTextCache();
        plotter::DrawUserTextFile(ctx, state, dc, cache, file, 1000);
        benchmark::DoNotOptimize(canvas.items().size());
    }
    st.counters["items"] = static_cast<double>(canvas.items().size());
    st.counters["peak_MB"] = PeakResidentMb();
    std::size_t lines = 0;
    ui::for_each_line(canvas.items(), [&lines](const ui::LineItem&) { ++lines; });
    st.counters["lines"] = static_cast<double>(lines);
}
void BM_UserTextArcs(benchmark::State& st) {
    UserTextArcs(st, false);
}
void BM_UserTextArcsChanged(benchmark::State& st) {
    UserTextArcs(st, true);
}
// The reading and taking apart alone: what a repaint of an unchanged file no longer does.
void BM_UserTextArcsRead(benchmark::State& st) {
    const ArcsFolder arcs("bench-read-", static_cast<int>(st.range(0)));
    for (auto _ : st) {
        plotter::UserTextCache cache;
        benchmark::DoNotOptimize(cache.Commands(arcs.file));
    }
}
BENCHMARK(BM_UserTextArcsRead)->Arg(200000)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_UserTextArcs)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserTextArcsChanged)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

// The map window's whole repaint with Show USER.TXT on and a large unchanged USER.TXT of arcs
// in its working folder: the chart, the overlay, and the window told of every drawn item.
void BM_MapWindowUserText(benchmark::State& st) {
    const ArcsFolder arcs("bench-window-", static_cast<int>(st.range(0)));
    ui::TestHost host;
    ui::ProgramOptions options;
    options.install_dir = arcs.dir.string();
    options.host = &host;
    auto program = plotter::make_program(options);
    program->start();
    auto& app = static_cast<plotter::OrteliaApp&>(*program);
    plotter::MainWin& w = app.frame()->Client;
    w.Command(11853); // Show USER.TXT
    ui::paint_invalidated(*app.frame());
    for (auto _ : st) {
        w.Invalidate();
        ui::paint_invalidated(*app.frame());
        benchmark::DoNotOptimize(w.canvas().items().size());
    }
    st.counters["items"] = static_cast<double>(w.canvas().items().size());
    st.counters["reads"] = static_cast<double>(w.user_text.reads());
    st.counters["peak_MB"] = PeakResidentMb();
    program.reset();
}
BENCHMARK(BM_MapWindowUserText)->Arg(200000)->Arg(400000)->Unit(benchmark::kMillisecond);

std::string PlanText(int waypoints) {
    std::string s = "[flightplan]\r\ntitle=EGLL to KJFK\r\ncruising_altitude=35000\r\n";
    for (int i = 0; i < waypoints; ++i) {
        char buf[96];
        std::snprintf(buf, sizeof buf,
                      "waypoint.%d=W%d, I, N%d* %02d.00', W%d* %02d.00', +035000.00,\r\n", i, i,
                      40 + i % 20, i % 60, 10 + (i / 20) % 60, (i * 7) % 60);
        s += buf;
        if (i % 10 == 9) s += "Text " + Pos(i) + " NOTE\r\n";
    }
    return s;
}

// A loaded flight plan: each repaint draws its drawing lines, legs and waypoints.
void BM_UserRoutePlan(benchmark::State& st) {
    std::istringstream in(PlanText(static_cast<int>(st.range(0))));
    plotter::UW_FP plan;
    plotter::ReadFlightPlanFile(in, plan);
    plotter::Context ctx;
    ctx.projection.SetProjection(5000, -3500, 1, 4500, 6000, 0, 0, 1200, 900, 1920,
                                 plotter::Lambert);
    plotter::UserCommandState state;
    ui::Canvas canvas(1200 * 15, 900 * 15);
    plotter::DeviceContext dc(canvas);
    const plotter::ChartPen leg{ui::RGB(0, 0, 255), 2, plotter::PenSolid};
    const plotter::ChartPen closing{ui::RGB(0, 0, 255), 1, plotter::PenDash};
    plotter::DrawUserRoute(ctx, state, plan, dc, leg, closing, 12, 8, 1000);
    for (auto _ : st) {
        canvas.Cls();
        plotter::DrawUserRoute(ctx, state, plan, dc, leg, closing, 12, 8, 1000);
        benchmark::DoNotOptimize(canvas.items().size());
    }
    st.counters["items"] = static_cast<double>(canvas.items().size());
}
BENCHMARK(BM_UserRoutePlan)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
