// The lookups of the STOPS/EROPS scan on damaged files: a fuzzed cruise table and a fuzzed
// upper-wind grid through EROPS_Cruise, EROPS_Divert and Leg_Wind with positions taken from the
// input, in a scratch installation. A grid that cannot serve ends the calculation (CalcError);
// nothing else may escape, and nothing is read past a file.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/support/planner_context.h"
#include "planner/data/frm_dbg.h"
#include "planner/engine/calc_context.h"
#include "planner/engine/calc_error.h"
#include "planner/scenario/erops/erops_tables.h"
#include "planner/scenario/erops/leg_wind.h"

namespace {

std::string Position(const std::uint8_t* b) {
    const auto digits = [](std::uint32_t v, int n) {
        std::string s(static_cast<std::size_t>(n), '0');
        for (int i = n - 1; i >= 0; --i, v /= 10) s[static_cast<std::size_t>(i)] = '0' + v % 10;
        return s;
    };
    std::uint32_t la = 0, lo = 0;
    std::memcpy(&la, b, 4);
    std::memcpy(&lo, b + 4, 4);
    return std::string(b[8] & 1 ? "-" : "0") + digits(la % 9000001, 7) + (b[8] & 2 ? "-" : "0") +
           digits(lo % 18000001, 8) + "00000";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 20) return 0;
    fuzz::Scratch& s = fuzz::scratch();
    static const bool laid_out = (fuzz::lay_out_demo(s), true);
    (void)laid_out;
    const std::string from = Position(data), to = Position(data + 9);
    const double level = data[18] * 3;
    const auto parts = fuzz::split_parts(fuzz::as_text(data + 19, size - 19), 2);
    s.write("Aircraft\\A320-DEM-TVA\\FUZ.CRS", parts[0]);
    s.write("Weather\\UWX\\MANUAL.UWB", parts.size() > 1 ? parts[1] : std::string_view());

    fuzz::PlannerContext c(s.install());
    planner::MDL_FMAN& f = c.prg().fman;
    f.stops_rec = "STOPS/EROPS          A320-DEM-TVA Y    0350 FUZ.CRS 150 OEI          "
                  "0700 FUZ.CRS 170 OEI <";
    f.perf_fac = 1;
    f.fuel_fac = 1;
    f.fix_wind = 0;
    c.prg().frm_dbg().Lbl_ACFTID.Caption("A320-DEM-TVA");
    c.prg().frm_dbg().Lst_EWPT.AddItem(std::string(43, ' ') + "052000");
    c.m().Opt_RTG.Value(true);
    std::string key, name, label;
    double tas = 0, flow = 0;
    (void)planner::EROPS_Cruise(c.prg(), "S", 0, key);
    planner::EROPS_Divert(c.prg(), "E", name, label, 52000, tas, flow);
    planner::Calc_Context cx(c.prg(), c.ld());
    try {
        (void)planner::Leg_Wind(cx, from, to, tas, level);
    } catch (const planner::CalcError&) {
    }
    s.check_contained();
    return 0;
}
