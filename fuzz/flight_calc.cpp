// The whole flight calculation over damaged performance tables: the demo flight Boston - Dublin
// with its aircraft's descent, level, holding, cruise and climb files replaced by the input's
// parts (an empty part keeps the demo's file), calculated in a fixed headwind. Whatever the
// tables hold, the calculation ends normally or with its message box, never with an escaping
// failure or a sanitizer report.
#include <array>
#include <cstdint>
#include <string>

#include "fuzz/support/planner_context.h"
#include "planner/engine/calc_context.h"
#include "planner/engine/command/calc_command.h"
#include "planner/output/output_driver.h"
#include "planner/scenario/calc_windows.h"

namespace {

constexpr std::array<const char*, 5> kFiles = {"NCR.DEC", "NCR.FLS", "NCR.HLD", "NCR.CRS",
                                               "NCR.CLI"};
constexpr const char* kAircraft = "Aircraft\\A320-DEM-TVA\\";

bool Choose_Flight(planner::frm_MANAGER& m, const std::string& number) {
    for (int i = 0; i < m.Lst_Flight.ListCount(); ++i) {
        if (m.Lst_Flight.List(i).substr(6, 4) != number) continue;
        m.Lst_Flight.ListIndex(i);
        m.Txt_DATE.Text("26.12.17");
        if (m.Lst_COMP.ListCount() == 0) return false;
        m.Lst_COMP.Selected(0, true);
        return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    static const bool laid_out = (fuzz::lay_out_demo(s), true);
    (void)laid_out;
    const auto parts = fuzz::split_parts(fuzz::as_text(data, size), kFiles.size());
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
        const std::string file = std::string(kAircraft) + kFiles[i];
        if (i < parts.size() && !parts[i].empty())
            s.write(file, parts[i]);
        else
            s.copy_source(std::string("demo/aircraft/A320-DEM-TVA/") + kFiles[i], file);
    }

    {
        fuzz::PlannerContext c(s.install());
        planner::Loading& ld = c.ld();
        c.load_flights();
        planner::CalcWindows windows(c.prg(), ld);
        windows.report_window.Load();
        planner::Output_Driver out(c.prg(), windows);
        windows.outputs = &out;
        planner::Calc_Context cx(c.prg(), ld);
        if (Choose_Flight(c.m(), "0052")) {
            c.m().Txt_WC.Text("-40");
            planner::CALC_Start(cx, windows);
        }
    }
    for (const char* f : kFiles)
        s.copy_source(std::string("demo/aircraft/A320-DEM-TVA/") + f, std::string(kAircraft) + f);
    s.check_contained();
    return 0;
}
