// The system calls of one calculation of TVA 0052 Boston - Dublin with its five-airport
// scenario on the demo installation (goal: at most 100), counted by bench/count-system-calls:
// each run of the calculation stands between two renames of the thread ("calc-begin",
// "calc-end"), which strace shows, so that the set-up is not counted. The first run reads
// every file; the second is a calculation as a user repeats it, on files already read.
#include <benchmark/benchmark.h>

#include <sys/prctl.h>

#include "bench/demo_planner.h"
#include "planner/scenario/erops/erops_calc.h"
#include "planner/scenario/scenario_file.h"
#include "shared/uwx/uwx_create.h"
#include "shared/uwx/uwx_fields.h"

namespace {

struct Setup : bench_demo::Demo_Planner {
    Setup() : Demo_Planner("travenor_bench_calcsyscalls_") {
        shared::uwx::write_grid(
            platform::fs::Place::in_own_folder(root / "Weather" / "UWX" / "20261217.18U"), 2,
            shared::uwx::realistic_field(18));
        Settle();
        Start();
        Choose_Flight("0052");
        auto& m = prg->frm_manager();
        m.Lst_COMP.Selected(0, true);
        prg->fman.fix_wind = 0;
        m.Opt_DB.Value(true);
        const auto scenario = planner::Read_Scenario(root / "Flplan" / "EROPS" / "KBOSEIDW.000");
        if (scenario)
            for (const auto& l : scenario->lines) prg->frm_dbg().Lst_ETOP.AddItem(l);
        for (int i = 0; i < 1000; ++i) host.queue_answer(ui::vbNo);
        out->hooks.EROPS_Calc = [this] { return planner::EROPS_Calc(*cx, *win); };
    }
};

void Marked(const char* name) {
    ::prctl(PR_SET_NAME, name, 0, 0, 0);
}

void BM_CalcStart_Tva0052_Marked(benchmark::State& state) {
    Setup setup;
    for (auto _ : state) {
        for (int run = 0; run < 2; ++run) {
            Marked("calc-begin");
            setup.Run();
            Marked("calc-end");
        }
        benchmark::DoNotOptimize(setup.prg->fman.ero_fuel);
    }
    state.counters["result_lines"] = setup.prg->frm_dbg().Lst_ETOUT.ListCount();
}
BENCHMARK(BM_CalcStart_Tva0052_Marked)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
