// The output driver over the operator's report files: the input's parts become the short-plan
// and flight-plan templates of company planning, END.CFG and FF.CFG of the demo installation,
// and the driver runs on a small calculated route. Whatever the files hold, every row lands in
// the short-plan or flight-plan list, no other list of the report window changes, and nothing
// is written outside the installation.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/support/planner_context.h"
#include "planner/output/output_driver.h"
#include "planner/scenario/calc_windows.h"
#include "shared/text/columns.h"

namespace {

constexpr std::array<const char*, 4> kFiles = {"Company.OS", "Company.FLP", "END.CFG", "FF.CFG"};

std::string Row(const char* ident, const char* dist, const char* esad, const char* wc) {
    std::string r(120, ' ');
    shared::Put_Cols(r, 1, 13, std::string("AWY    ") + ident);
    shared::Put_Cols(r, 21, 23, "350");
    shared::Put_Cols(r, 29, 33, dist);
    shared::Put_Cols(r, 63, 67, esad);
    shared::Put_Cols(r, 69, 72, wc);
    shared::Put_Cols(r, 86, 89, " 450");
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    static const bool laid_out = (fuzz::lay_out_demo(s), true);
    (void)laid_out;
    const auto parts = fuzz::split_parts(fuzz::as_text(data, size), kFiles.size());
    for (std::size_t i = 0; i < kFiles.size(); ++i)
        s.write(std::string("Flplan\\Reports\\") + kFiles[i], i < parts.size() ? parts[i] : "");

    {
        fuzz::PlannerContext c(s.install());
        planner::CalcWindows windows(c.prg(), c.ld());
        windows.report_window.Load();
        planner::Output_Driver out(c.prg(), windows);
        out.Decimal_Separator(size % 2 ? ',' : '.');
        planner::MDL_FMAN& st = c.prg().fman;
        st.out_fuel_fac = st.out_wt_fac = 1;
        st.out_fuel_fmt = st.out_wt_fmt = "0";
        st.missed_idx = 2;
        st.trip_time = 333;
        st.eta_min = 777;
        ui::ListBox& main = c.prg().frm_dbg().Lst_MAIN;
        for (const std::string& r :
             {Row("KBOS", "  120", "  100", " -20"), Row("YQX", "  900", "  950", "  25"),
              Row("EIDW", "  400", "    0", "   0"), std::string("TOC"), std::string("TOD")})
            main.AddItem(r);
        c.m().Txt_via.Text(std::string(parts.empty() ? "" : parts[0].substr(0, 200)));
        windows.report_window.Lst_WARN.AddItem("WARNING");
        windows.report_window.Lst_NOTE.AddItem("NOTE");
        out.Out_Gen();

        const planner::Frm_REPORT& r = windows.report_window;
        for (const ui::ListBox* l :
             {&r.Lst_ATC, &r.Lst_RC, &r.Lst_ALTWARN, &r.Lst_EROWARN, &r.Lst_EROMAP})
            if (l->ListCount() != 0) std::abort();
        if (r.Lst_WARN.ListCount() != 1 || r.Lst_NOTE.ListCount() != 1) std::abort();
    }
    s.check_contained();
    return 0;
}
