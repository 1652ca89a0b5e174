// TVA 0052 Boston - Dublin on the demo installation, set for a calculation with its five-airport
// STOPS/EROPS scenario KBOSEIDW.000 and the winds of a 2-degree upper-wind grid: what the
// scenario benchmarks and the system-call count plan. The installation's files are dated back,
// as a user's are, so that none reads as just written.
#pragma once

#include "bench/demo_planner.h"
#include "planner/scenario/erops/erops_calc.h"
#include "planner/scenario/scenario_file.h"
#include "shared/uwx/uwx_create.h"
#include "shared/uwx/uwx_fields.h"

namespace bench_demo {

struct Tva0052_Scenario : Demo_Planner {
    // `answers`: the "No" answers queued for the boxes the calculations may ask.
    Tva0052_Scenario(const char* prefix, int answers) : Demo_Planner(prefix) {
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
        for (int i = 0; i < answers; ++i) host.queue_answer(ui::vbNo);
        out->hooks.EROPS_Calc = [this] { return planner::EROPS_Calc(*cx, *win); };
    }
};

} // namespace bench_demo
