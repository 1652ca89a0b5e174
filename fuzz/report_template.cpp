// The output driver over the operator's report files: the input's parts become the short-plan
// and flight-plan templates of company planning, END.CFG, FF.CFG and the waypoint template of
// the demo installation, and the last part gives calculation rows as a damaged segment file could
// hold them (short, letters in number columns); the driver runs on a small calculated route with
// those rows in the route and alternate tables. Whatever the files hold, every row lands in
// the short-plan or flight-plan list, no other list of the report window changes, the route
// table stays as it was, and nothing is written outside the installation.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/support/planner_context.h"
#include "planner/output/output_driver.h"
#include "planner/scenario/calc_windows.h"
#include "platform/text/lines.h"
#include "shared/text/columns.h"

namespace {

constexpr std::array<const char*, 5> kFiles = {"Company.OS", "Company.FLP", "END.CFG", "FF.CFG",
                                               "Company.WPT"};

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
    const auto parts = fuzz::split_parts(fuzz::as_text(data, size), kFiles.size() + 1);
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
        st.alt_bits = 15;
        st.rte_ofs = 50;
        ui::ListBox& main = c.prg().frm_dbg().Lst_MAIN;
        for (const std::string& r :
             {Row("KBOS", "  120", "  100", " -20"), Row("YQX", "  900", "  950", "  25"),
              Row("EIDW", "  400", "    0", "   0")})
            main.AddItem(r);
        ui::ListBox& alt1 = c.prg().frm_dbg().Lst_ALT1;
        ui::ListBox& alt2 = c.prg().frm_dbg().Lst_ALT2;
        if (parts.size() > kFiles.size()) {
            const auto rows = platform::text::split_lines(parts[kFiles.size()]).lines;
            for (std::size_t i = 0; i < rows.size() && i < 8; ++i) {
                main.AddItem(rows[i]);
                alt1.AddItem(rows[i]);
                alt2.AddItem(rows[i]);
            }
        }
        main.AddItem("TOC");
        main.AddItem("TOD");
        c.m().Lst_AltApt.Clear();
        c.m().Lst_AltApt.AddItem("EINN       001800 00.35 250");
        c.m().Lst_AltApt.AddItem("EGPK       002400 00.50 310");
        c.m().Txt_via.Text(std::string(parts.empty() ? "" : parts[0].substr(0, 200)));
        windows.report_window.Lst_WARN.AddItem("WARNING");
        windows.report_window.Lst_NOTE.AddItem("NOTE");
        std::vector<std::string> before;
        for (int i = 0; i < main.ListCount(); ++i) before.push_back(main.List(i));
        out.Out_Gen();
        // The log's metric levels are written on copies: the route table stays as calculated.
        for (int i = 0; i < main.ListCount(); ++i)
            if (main.List(i) != before[static_cast<std::size_t>(i)]) std::abort();

        const planner::Frm_REPORT& r = windows.report_window;
        for (const ui::ListBox* l :
             {&r.Lst_ATC, &r.Lst_RC, &r.Lst_ALTWARN, &r.Lst_EROWARN, &r.Lst_EROMAP})
            if (l->ListCount() != 0) std::abort();
        if (r.Lst_WARN.ListCount() != 1 || r.Lst_NOTE.ListCount() != 1) std::abort();
    }
    s.check_contained();
    return 0;
}
