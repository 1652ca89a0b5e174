// Speed of the weather window's lookups on files of 5,000 stations (metargen --stations 5000):
// SEARCH of one station in the METAR file, and SHOW SET of a 50-airport set with METAR, short
// TAF and long TAF ticked. The files are read once; later lookups use the station index while
// the files stay unchanged on disk.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"
#include "planner/windows/frm_metar.h"
#include "platform/ui/test_host.h"

namespace {

namespace fs = std::filesystem;

std::string Code(int n) {
    std::string c = "Q";
    c += static_cast<char>('A' + n / 676);
    c += static_cast<char>('A' + n / 26 % 26);
    c += static_cast<char>('A' + n % 26);
    return c;
}

struct Setup {
    fs::path dir;
    ui::TestHost host;
    std::unique_ptr<planner::Program> prg;
    std::unique_ptr<planner::Loading> ld;
    std::unique_ptr<planner::Frm_METAR> w;

    Setup() {
        dir = fs::temp_directory_path() / ("travenor_bench_metar_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        const fs::path metar = dir / "Weather" / "METAR";
        const std::string cmd = std::string(METARGEN_EXE) + " --hours 12 --stations 5000 '" +
                                metar.string() + "' >/dev/null";
        if (std::system(cmd.c_str()) != 0) std::abort();
        fs::create_directories(metar / "SETS");
        std::ofstream set(metar / "SETS" / "BENCH50.MST", std::ios::binary);
        set << "FIFTY STATIONS\r\n";
        for (int i = 0; i < 50; ++i) set << Code(i * 97) << "\r\n";
        set.close();
        ui::ProgramOptions o;
        o.install_dir = dir.string();
        o.host = &host;
        prg = std::make_unique<planner::Program>(o);
        ld = std::make_unique<planner::Loading>(*prg);
        w = std::make_unique<planner::Frm_METAR>(*prg, *ld);
        w->Load();
        w->METAR_Last();
    }
    ~Setup() {
        w.reset();
        ld.reset();
        prg.reset();
        fs::remove_all(dir);
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void BM_SearchOneStation(benchmark::State& state) {
    planner::Frm_METAR& w = *setup().w;
    w.Chk_METAR.Value(1);
    w.Chk_STAF.Value(0);
    w.Chk_LTAF.Value(0);
    int n = 0;
    for (auto _ : state) {
        w.Cmd_Clear_Click();
        w.Txt_ICAO.Text(Code(n++ % 5000));
        w.Cmd_ADD_Click();
        benchmark::DoNotOptimize(w.Txt_METAR.Text().size());
    }
    if (w.Txt_METAR.Text().find("not found") != std::string::npos) state.SkipWithError("missed");
}
BENCHMARK(BM_SearchOneStation)->Unit(benchmark::kMillisecond);

void BM_ShowSetOfFifty(benchmark::State& state) {
    planner::Frm_METAR& w = *setup().w;
    w.Chk_METAR.Value(1);
    w.Chk_STAF.Value(1);
    w.Chk_LTAF.Value(1);
    w.File2.Refresh();
    w.File2.ListIndex(0);
    for (auto _ : state) {
        w.Cmd_SelSet_Click();
        benchmark::DoNotOptimize(w.Txt_METAR.Text().size());
    }
    if (w.Txt_METAR.Text().find("not found") != std::string::npos) state.SkipWithError("missed");
}
BENCHMARK(BM_ShowSetOfFifty)->Unit(benchmark::kMillisecond);

// The worst case: the file changed on disk before every lookup, so it is read and indexed anew.
void BM_SearchAfterTheFileChanged(benchmark::State& state) {
    Setup& s = setup();
    planner::Frm_METAR& w = *s.w;
    w.Chk_METAR.Value(1);
    w.Chk_STAF.Value(0);
    w.Chk_LTAF.Value(0);
    const fs::path file = s.dir / "Weather" / "METAR" / "20261215.12M";
    auto stamp = fs::last_write_time(file);
    for (auto _ : state) {
        stamp += std::chrono::seconds(1);
        fs::last_write_time(file, stamp);
        w.Cmd_Clear_Click();
        w.Txt_ICAO.Text("QHAA");
        w.Cmd_ADD_Click();
        benchmark::DoNotOptimize(w.Txt_METAR.Text().size());
    }
}
BENCHMARK(BM_SearchAfterTheFileChanged)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
