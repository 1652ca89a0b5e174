// The ATC message and the simulator plan over damaged calculation rows, as a restored flight
// may hold them: the input's parts are the planning state's row indices and times (one number
// a line), the main route's rows, the last calculation's rows, the EROPS result lines, the
// scenario lines and the fleet and STOPS/EROPS records. Whatever they hold, the message is
// composed and the plan written inside the installation, without a crash or a long walk.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/support/planner_context.h"
#include "planner/data/mdl_fman.h"
#include "planner/output/atc_message.h"
#include "planner/output/sim_plan.h"
#include "planner/scenario/calc_windows.h"
#include "platform/text/lines.h"
#include "shared/numbers/val.h"

namespace {

std::vector<std::string> Lines(std::string_view part) {
    return platform::text::split_lines(part).lines;
}

void Fill(ui::ListBox& list, std::string_view part) {
    list.Clear();
    for (const auto& l : Lines(part)) list.AddItem(l);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    static const bool laid_out = (fuzz::lay_out_demo(s), true);
    (void)laid_out;
    const auto parts = fuzz::split_parts(fuzz::as_text(data, size), 6);
    auto part = [&parts](std::size_t i) {
        return i < parts.size() ? parts[i] : std::string_view();
    };
    {
        fuzz::PlannerContext c(s.install());
        planner::AIRLN_Load(c.ld());
        planner::CalcWindows windows(c.prg(), c.ld());
        windows.report_window.Load();
        planner::MDL_FMAN& st = c.prg().fman;
        const auto numbers = Lines(part(0));
        double* fields[] = {&st.dep_end,    &st.arr_start, &st.iaf_idx,
                            &st.missed_idx, &st.trip_time, &st.max_fl};
        for (std::size_t i = 0; i < numbers.size() && i < std::size(fields); ++i)
            *fields[i] = shared::Val(numbers[i]);
        Fill(c.prg().frm_dbg().Lst_MAIN, part(1));
        Fill(c.prg().frm_dbg().Lst_Calc, part(2));
        Fill(c.prg().frm_dbg().Lst_ETOUT, part(3));
        Fill(windows.stops_window.Lst_EAPT, part(4));
        const auto records = Lines(part(5));
        st.fleet_rec = records.size() > 0 ? records[0] : "";
        st.stops_rec = records.size() > 1 ? records[1] : "";
        if (c.m().Cbo_AIRLN.ListCount() > 0) c.m().Cbo_AIRLN.ListIndex(0);
        planner::Frm_REPORT& rep = windows.report_window;
        rep.Lst_OS.AddItem("TVA0052");
        planner::ICAO_FPL(c.prg(), {&rep, &rep.Txt_OUT, &rep.Lst_ATC, &rep.Lst_OS,
                                    &rep.Lbl_BlockTime, &rep.Txt_Pilot});
        planner::Sim_PLN(c.prg(), windows.stops_window.Lst_EAPT);
    }
    s.check_contained();
    return 0;
}
