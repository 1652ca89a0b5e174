// Speed of the USER.TXT overlay: a file of 2,000 command lines (every command of the language
// in turn, spread over the North Atlantic chart) run onto the chart's display list, as one
// repaint with Show USER.TXT on runs it. The figure is per run of the whole file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "plotter/chart/device_context.h"
#include "plotter/context.h"
#include "plotter/overlay/user_commands.h"

namespace {

namespace fs = std::filesystem;

std::string Pos(int i) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "N%02d%02d.00/W%03d%02d.00", 40 + i % 20, i % 60, 10 + i % 60,
                  (i * 7) % 60);
    return buf;
}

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

} // namespace

BENCHMARK_MAIN();
