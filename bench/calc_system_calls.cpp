// The system calls of one calculation of TVA 0052 Boston - Dublin with its five-airport
// scenario on the demo installation (goal: at most 100), counted by bench/count-system-calls:
// each run of the calculation stands between two renames of the thread ("calc-begin",
// "calc-end"), which strace shows, so that the set-up is not counted. The first run reads
// every file; the second is a calculation as a user repeats it, on files already read.
#include <benchmark/benchmark.h>

#include <sys/prctl.h>

#include "bench/tva0052_scenario.h"
#include "planner/scenario/erops/erops_calc.h"

namespace {

struct Setup : bench_demo::Tva0052_Scenario {
    Setup() : Tva0052_Scenario("travenor_bench_calcsyscalls_", 1000) {}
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
