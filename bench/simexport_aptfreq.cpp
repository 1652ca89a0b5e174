// The airport frequency table of 20,000 airports in the export utility's window: the load into
// the sorted list, and "&Save Frequencies"' save with its reload, each with a plan's three
// airports (one of them new to the table). Goal: each under 100 ms.
#include "platform/ui/test_host.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fsys = std::filesystem;

constexpr int kAirports = 20000;

// Codes AAAA, AAAB, ...: every fourth one left out, so a plan can name one the table lacks.
std::string Code(int n) {
    std::string c(4, 'A');
    for (int i = 3; i >= 0; --i, n /= 26) c[static_cast<std::size_t>(i)] = char('A' + n % 26);
    return c;
}

struct Table {
    Table() {
        std::string tmpl = (fsys::temp_directory_path() / "xvkaptfreqXXXXXX").string();
        root = mkdtemp(tmpl.data());
        fsys::create_directories(root / "UtLib");
        std::ofstream(root / "UtLib" / "SUB.lib", std::ios::binary) << "plain\r\n";
        std::ofstream out(root / "UtLib" / "APTFREQ.dat", std::ios::binary);
        for (int i = 0; i < kAirports; ++i)
            out << Code(4 * i / 3)
                << "    124.72  121.10  121.80  121.80  118.60  126.25  121.10  \r\n";
        out.close();
        program = simexport::make_program({root.string(), false, &host, {}});
        program->start();
        w = &static_cast<simexport::Program&>(*program).main();
        if (w->Lst_AptFreq.ListCount() != kAirports) std::abort();
    }
    ~Table() {
        program.reset();
        std::error_code ec;
        fsys::remove_all(root, ec);
    }
    fsys::path root;
    ui::TestHost host;
    std::unique_ptr<ui::Program> program;
    simexport::frm_XVK_FS* w = nullptr;
};

void BM_LoadAptFreq(benchmark::State& state) {
    Table t;
    for (auto _ : state) {
        t.w->Lst_AptFreq.Clear();
        t.w->Load_AptFreq();
    }
    if (t.w->Lst_AptFreq.ListCount() != kAirports) std::abort();
    state.SetItemsProcessed(state.iterations() * kAirports);
}
BENCHMARK(BM_LoadAptFreq)->Unit(benchmark::kMillisecond);

void BM_SaveAptFreqAndReload(benchmark::State& state) {
    Table t;
    simexport::Program& p = static_cast<simexport::Program&>(*t.program);
    // The departure and destination from the table, the alternate new to it.
    t.w->Lbl_DEPAPT.Caption(Code(4000));
    t.w->Lbl_DESAPT.Caption(Code(12000));
    t.w->Lbl_ALTAPT.Caption(Code(3));
    p.fs.Alt_Choice = 1;
    for (auto _ : state) {
        state.PauseTiming();
        p.fs.Freq_DEP = Code(4000) + "    124.72  121.10  121.80  121.80  118.60  126.25  121.10  ";
        p.fs.Freq_DES =
            Code(12000) + "    124.72  121.10  121.80  121.80  118.60  126.25  121.10  ";
        p.fs.Freq_ALT = "*ALT" + std::string(60, ' ');
        t.w->Custom_Init();
        t.w->Txt_FreqATwr.Text("119.700");
        state.ResumeTiming();
        if (!t.w->SaveAptFreq()) std::abort();
    }
    if (t.w->Lst_AptFreq.ListCount() != kAirports + 1) std::abort();
    state.SetItemsProcessed(state.iterations() * kAirports);
}
BENCHMARK(BM_SaveAptFreqAndReload)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
