// Speed of the flight calculation: one leg, and the forward pass over a 150-point route across
// the North Atlantic with winds and temperatures from a 2-degree upper-wind grid file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "planner/data/calc_row.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"
#include "planner/engine/calc_context.h"
#include "planner/engine/legs/leg_calc.h"
#include "planner/engine/passes/passes.h"
#include "platform/ui/test_host.h"
#include "shared/text/columns.h"
#include "shared/uwx/uwx_create.h"
#include "shared/uwx/uwx_fields.h"
#include "tests/planner/table_rows.h"

namespace {

namespace fs = std::filesystem;

using table_rows::Header;
using table_rows::Line;

// A planning context with tables shaped like a narrow-body's (levels 50-390, weights 44-78 t)
// and a great-circle-like route of `points` points from 50N 10W to 45N 70W.
struct Setup {
    fs::path dir;
    // Declared before the program, which keeps working with this host through the pointer in its
    // options.
    ui::TestHost host;
    std::unique_ptr<planner::Program> prg;
    std::unique_ptr<planner::Loading> ld;
    std::unique_ptr<planner::Calc_Context> cx;

    // Needs at least 2 points, because each position along the route is a fraction of points - 1.
    explicit Setup(int points) {
        dir = fs::temp_directory_path() / ("travenor_bench_engine_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "Weather" / "UWX");
        shared::uwx::write_grid(
            platform::fs::Place::in_own_folder(dir / "Weather" / "UWX" / "20260614.12U"), 2,
            shared::uwx::realistic_field(12));
        ui::ProgramOptions o;
        o.install_dir = dir.string();
        o.host = &host;
        prg = std::make_unique<planner::Program>(o);
        prg->Init_State();
        ld = std::make_unique<planner::Loading>(*prg);
        cx = std::make_unique<planner::Calc_Context>(*prg, *ld);
        auto& f = prg->fman;
        f.rte_ofs = 50;
        f.fuel_fac = 1;
        f.perf_fac = 1000;
        f.bias_fac = 1;
        f.fix_wind = 0;
        // The day and noon hour in the grid's file name, as Unix seconds. This value, uwx_default
        // and the name of the file written above belong together and must change together.
        f.uwx_base = 1781438400;
        f.uwx_default = "20260614.12U";
        f.acft_rec = std::string(120, ' ');
        shared::Put_Cols(f.acft_rec, 48, 59, "100010001000");
        shared::Put_Cols(f.acft_rec, 95, 97, "290");
        shared::Put_Cols(f.acft_rec, 100, 102, "280");
        auto& m = prg->frm_manager();
        m.Lbl_CruMAX.Caption("390");
        m.Opt_DB.Value(true);
        auto& d = prg->frm_dbg();
        d.Lst_CLI.AddItem(Header());
        d.Lst_CRU.AddItem(Header());
        d.Lst_DEC.AddItem(Header());
        d.Lst_FLTLVL.AddItem(Header());
        d.Lst_CLI_TMP.AddItem("000000");
        // 18 levels by 18 weights give 324 cruise rows and, with three values of k, 972 climb
        // rows; descent has one row per level, at weight 60 only. The divisions are integer ones:
        // level 350 at weight 62 gives a cruise row ending in 416 (300 + 116) and 3070 (3500 -
        // 1050 + 620).
        for (long lv = 50; lv <= 390; lv += 20) {
            for (long w = 44; w <= 78; w += 2) {
                for (long k = 0; k <= 20; k += 10)
                    d.Lst_CLI.AddItem(Line({lv, w, k, lv / 3 + w / 10, lv / 18, lv * 3 + w}));
                d.Lst_CRU.AddItem(Line({lv, w, 78, 300 + lv / 3, 3500 - lv * 3 + w * 10}));
            }
            d.Lst_DEC.AddItem(Line({lv, 60, lv / 3, lv / 16, lv / 2 + 100}));
        }
        // The level falls by one for each unit of weight, from 390 at 44 to 356 at 78.
        for (long w = 44; w <= 78; w += 2) d.Lst_FLTLVL.AddItem(Line({w, 0, 0, 390 - (w - 44)}));
        std::vector<std::string> rows;
        for (int i = 0; i < points; ++i) {
            const double t = static_cast<double>(i) / (points - 1);
            std::string r(204, ' ');
            char buf[32];
            std::snprintf(buf, sizeof buf, "P%04d", i);
            shared::Put_Cols(r, 1, 3, "DCT");
            shared::Put_Cols(r, 8, 12, buf);
            shared::Put_Cols(r, 25, 27, "265");
            // Distance from the previous point, so the first point has none. With 150 points the
            // 149 legs add up to 2682.
            shared::Put_Cols(r, 29, 33, i == 0 ? "000.0" : "018.0");
            const double lat = 50 - 5 * t, lon = -10 - 60 * t;
            // The signs are fixed in the pattern, so it fits northern latitudes and western
            // longitudes only. The first point, 50 and -10, becomes 05000000, -01000000 and 00100:
            // 8 + 9 + 5 characters, exactly columns 100 to 121.
            std::snprintf(buf, sizeof buf, "0%07.0f-%08.0f00100", lat * 100000, -lon * 100000);
            shared::Put_Cols(r, 100, 121, buf);
            rows.push_back(r);
        }
        // Two reserved rows follow the route, so the last route point is row points - 1 and not
        // the last row of the list.
        rows.push_back(planner::Reserved_Row(50));
        rows.push_back(planner::Reserved_Row(50));
        for (auto& r : rows) d.Lst_Calc.AddItem(r);
        f.iaf_idx = points - 1;
        std::string apt(140, ' ');
        shared::Put_Cols(apt, 94, 98, "00000");
        shared::Put_Cols(apt, 130, 132, "050");
        m.Lbl_DEPAPT.Caption(apt);
        m.Lbl_DESAPT.Caption(apt);
        f.pass_wt = 60000;
        f.cru_fl = 350;
        // Runs once the tables, route and airports are in place, and before tod_idx is read: the
        // forward pass is then limited to rows 0 to tod_idx - 1.
        planner::DES_Calc(*cx);
        f.pass_first = 0;
        f.pass_last = static_cast<std::int16_t>(f.tod_idx - 1);
    }
    // Releases the objects in reverse order of their making, the context before the loading and
    // program it was built on, and removes the folder once none of them is left to use it.
    ~Setup() {
        cx.reset();
        ld.reset();
        prg.reset();
        fs::remove_all(dir);
    }
};

void BM_LegCalc(benchmark::State& state) {
    Setup s(20);
    const std::string base = s.prg->frm_dbg().Lst_Calc.List(5);
    for (auto _ : state) {
        // Row, target level and phase are set anew each time, so that no call starts from values
        // changed by the one before. The 5 passed below is the index of this row in Lst_Calc.
        std::string row = base;
        double to = 350;
        std::uint8_t phase = planner::kPhaseCruise;
        planner::Leg_Calc(*s.cx, 350, to, row, 62, 5, phase);
        benchmark::DoNotOptimize(row);
    }
}
BENCHMARK(BM_LegCalc)->Unit(benchmark::kMicrosecond);

void BM_RteCalc150(benchmark::State& state) {
    Setup s(150);
    for (auto _ : state) {
        // Every pass starts from the same weight, which lies within the tables' 44 to 78 t, while
        // the rows and state in s are shared by all passes.
        double weight = 66000;
        planner::RTE_Calc(*s.cx, weight);
        benchmark::DoNotOptimize(weight);
    }
    // Reports the fuel left by the last pass, so a change in the result shows up beside a change
    // in speed.
    state.counters["trip_fuel"] = s.prg->fman.trip_fuel;
}
BENCHMARK(BM_RteCalc150)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
