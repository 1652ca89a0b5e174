// Speed of the STOPS/EROPS scenario calculation on the demo installation: TVA 0052 Boston -
// Dublin against its five-airport scenario KBOSEIDW.000, with the winds of a 2-degree
// upper-wind grid. One run of the scenario calculation alone (scan, table lookups, result
// lines and time lines), and the whole calculation command with the recalculation that the
// scenario's extra fuel starts.
#include <benchmark/benchmark.h>

#include "bench/demo_planner.h"
#include "planner/scenario/erops/erops_calc.h"
#include "planner/scenario/scenario_file.h"
#include "shared/uwx/uwx_create.h"
#include "shared/uwx/uwx_fields.h"

namespace {

struct Setup : bench_demo::Demo_Planner {
    Setup() : Demo_Planner("travenor_bench_eropscalc_") {
        shared::uwx::write_grid(
            platform::fs::Place::in_own_folder(root / "Weather" / "UWX" / "20261217.18U"), 2,
            shared::uwx::realistic_field(18));
        Start();
        Choose_Flight("0052");
        auto& m = prg->frm_manager();
        m.Lst_COMP.Selected(0, true);
        prg->fman.fix_wind = 0;
        m.Opt_DB.Value(true);
        const auto scenario = planner::Read_Scenario(root / "Flplan" / "EROPS" / "KBOSEIDW.000");
        if (scenario)
            for (const auto& l : scenario->lines) prg->frm_dbg().Lst_ETOP.AddItem(l);
        for (int i = 0; i < 100000; ++i) host.queue_answer(ui::vbNo);
        out->hooks.EROPS_Calc = [this] { return planner::EROPS_Calc(*cx, *win); };
    }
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
