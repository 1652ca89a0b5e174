// Speed of the STOPS/EROPS scenario calculation on the demo installation: TVA 0052 Boston -
// Dublin against its five-airport scenario KBOSEIDW.000, with the winds of a 2-degree
// upper-wind grid. One run of the scenario calculation alone (scan, table lookups, result
// lines and time lines), and the whole calculation command with the recalculation that the
// scenario's extra fuel starts.
#include <benchmark/benchmark.h>

#include "bench/tva0052_scenario.h"
#include "planner/scenario/erops/erops_calc.h"

namespace {

struct Setup : bench_demo::Tva0052_Scenario {
    Setup() : Tva0052_Scenario("travenor_bench_eropscalc_", 100000) {}
};

void BM_EROPS_Calc_Tva0052(benchmark::State& state) {
    Setup setup;
    setup.Run();
    for (auto _ : state) {
        planner::EROPS_Calc(*setup.cx, *setup.win);
        setup.host.clear_events();
    }
    state.counters["candidates"] = setup.prg->frm_dbg().Lst_EWPT.ListCount();
    state.counters["result_lines"] = setup.prg->frm_dbg().Lst_ETOUT.ListCount();
}
BENCHMARK(BM_EROPS_Calc_Tva0052)->Unit(benchmark::kMillisecond);

void BM_CalcStart_Tva0052_WithScenario(benchmark::State& state) {
    Setup setup;
    for (auto _ : state) {
        setup.Run();
        benchmark::DoNotOptimize(setup.prg->fman.ero_fuel);
    }
    state.counters["ero_fuel"] = setup.prg->fman.ero_fuel;
    state.counters["result_lines"] = setup.prg->frm_dbg().Lst_ETOUT.ListCount();
}
BENCHMARK(BM_CalcStart_Tva0052_WithScenario)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
