// Speed of the STOPS/EROPS scenario calculation on the demo installation: TVA 0052 Boston -
// Dublin against its five-airport scenario KBOSEIDW.000, with the winds of a 2-degree
// upper-wind grid. One run of the scenario calculation alone (scan, table lookups, result
// lines and time lines), and the whole calculation command with the recalculation that the
// scenario's extra fuel starts.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loaders.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"
#include "planner/engine/calc_context.h"
#include "planner/engine/command/calc_command.h"
#include "planner/output/output_driver.h"
#include "planner/scenario/calc_windows.h"
#include "planner/scenario/erops/erops_calc.h"
#include "planner/scenario/scenario_file.h"
#include "platform/ui/test_host.h"
#include "shared/uwx/uwx_create.h"
#include "shared/uwx/uwx_fields.h"

namespace {

namespace fs = std::filesystem;

fs::path Source(const std::string& rel) {
    return fs::path(TRAVENOR_SOURCE_DIR) / rel;
}

struct Setup {
    fs::path root;
    ui::TestHost host;
    std::unique_ptr<planner::Program> prg;
    std::unique_ptr<planner::Loading> ld;
    std::unique_ptr<planner::CalcWindows> win;
    std::unique_ptr<planner::Output_Driver> out;
    std::unique_ptr<planner::Calc_Context> cx;

    Setup() {
        root =
            fs::temp_directory_path() / ("travenor_bench_eropscalc_" + std::to_string(::getpid()));
        fs::remove_all(root);
        const auto copy = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
        fs::create_directories(root);
        fs::copy(Source("demo/planner"), root, copy);
        fs::copy(Source("demo/aircraft"), root / "Aircraft", copy);
        fs::copy(Source("tests/fixtures/loaders"), root, copy);
        fs::create_directories(root / "Flplan" / "Company");
        fs::copy_file(Source("demo/schedule/Schedule.sdl"),
                      root / "Flplan" / "Company" / "Schedule.sdl");
        fs::create_directories(root / "Weather" / "UWX");
        shared::uwx::write_grid(root / "Weather" / "UWX" / "20261217.18U", 2,
                                shared::uwx::realistic_field(18));

        ui::ProgramOptions o;
        o.install_dir = root.string();
        o.host = &host;
        prg = std::make_unique<planner::Program>(o);
        ld = planner::install_loading_handlers(*prg);
        prg->Init_State();
        prg->request().set_clock([] { return 1797422400; });
        prg->fman.utc_now = 1797422400;
        prg->frm_dbg().Load();
        prg->frm_manager().Load();
        win = std::make_unique<planner::CalcWindows>(*prg, *ld);
        win->report_window.Load();
        out = std::make_unique<planner::Output_Driver>(*prg, *win);
        win->outputs = out.get();
        cx = std::make_unique<planner::Calc_Context>(*prg, *ld);
        planner::MAINPAGE(*ld);
        std::string missing;
        planner::Load_APT(*ld, missing);
        planner::AIRLN_Load(*ld);
        planner::SCHED_Load(*ld, 2);
        auto& m = prg->frm_manager();
        for (int i = 0; i < m.Lst_Flight.ListCount(); ++i)
            if (m.Lst_Flight.List(i).substr(6, 4) == "0052") m.Lst_Flight.ListIndex(i);
        m.Txt_DATE.Text("26.12.17");
        m.Lst_COMP.Selected(0, true);
        prg->fman.fix_wind = 0;
        m.Opt_DB.Value(true);
        const auto scenario = planner::Read_Scenario(root / "Flplan" / "EROPS" / "KBOSEIDW.000");
        if (scenario)
            for (const auto& l : scenario->lines) prg->frm_dbg().Lst_ETOP.AddItem(l);
        for (int i = 0; i < 100000; ++i) host.queue_answer(ui::vbNo);
    }
    ~Setup() { fs::remove_all(root); }

    void Run() {
        planner::CALC_Start(*cx, *win);
        host.clear_events();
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
