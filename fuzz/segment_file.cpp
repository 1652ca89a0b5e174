// The segment-file loader on any input: the demo flights loaded, then the input opened as a
// release file (first byte odd) or a sequence file. It loads or is refused with its message;
// a refused file leaves every control of the main, debug and report windows and the planning
// values it restores as they were. A loaded flight's ATC message and simulator plan are made.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/support/planner_context.h"
#include "planner/output/atc_message.h"
#include "planner/output/segment_files.h"
#include "planner/output/sim_plan.h"
#include "planner/scenario/calc_windows.h"
#include "platform/ui/buttons.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"
#include "platform/ui/text_box.h"

namespace {

void Add(std::vector<std::string>& s, const ui::Form& form) {
    for (const ui::Control* c : form.controls()) {
        std::string v = c->Name() + "|";
        switch (c->kind()) {
        case ui::ControlKind::TextBox:
            v += static_cast<const ui::TextBox*>(c)->Text();
            break;
        case ui::ControlKind::Label:
            v += static_cast<const ui::Label*>(c)->Caption();
            break;
        case ui::ControlKind::CheckBox:
            v += std::to_string(static_cast<const ui::CheckBox*>(c)->Value());
            break;
        case ui::ControlKind::OptionButton:
            v += std::to_string(static_cast<const ui::OptionButton*>(c)->Value());
            break;
        case ui::ControlKind::ListBox:
        case ui::ControlKind::ComboBox: {
            const auto* l = static_cast<const ui::ListControl*>(c);
            v += std::to_string(l->ListIndex());
            for (const ui::ListRow& r : l->rows()) v += "|" + r.text;
            break;
        }
        default:
            break;
        }
        v += c->Enabled() ? "|e" : "|d";
        s.push_back(std::move(v));
    }
}

std::vector<std::string> Snapshot(planner::Program& p, planner::CalcWindows& w) {
    std::vector<std::string> s;
    Add(s, p.frm_manager());
    Add(s, p.frm_dbg());
    Add(s, w.report_window);
    Add(s, w.inflt_window);
    const planner::MDL_FMAN& f = p.fman;
    s.push_back(f.flt_header + "|" + f.wind_mode + "|" + std::to_string(f.fix_wind) + "|" +
                std::to_string(f.pbr_row) + "|" + std::to_string(f.ifl_fuel) + "|" +
                std::to_string(f.seg_no[0]) + "|" + std::to_string(f.seg_no[1]));
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    static const bool laid_out = (fuzz::lay_out_demo(s), true);
    (void)laid_out;
    const std::string_view input = fuzz::as_text(data, size);
    const bool release = !input.empty() && (static_cast<unsigned char>(input[0]) & 1) != 0;
    const std::string name =
        release ? "Flplan\\Segment\\TVA0052_351-007.RLS" : "Flplan\\Segment\\TVA0052_351-007.SEQ";
    s.write(name, input.empty() ? input : input.substr(1));
    {
        fuzz::PlannerContext c(s.install());
        planner::Loading& ld = c.ld();
        c.load_flights();
        planner::CalcWindows windows(c.prg(), ld);
        windows.report_window.Load();
        planner::Segment_Files seg(c.prg(), ld, windows);
        seg.links.Txt_Rem1 = &windows.report_window.Txt_Rem1;
        seg.links.Txt_Rem2 = &windows.report_window.Txt_Rem2;
        const auto before = Snapshot(c.prg(), windows);
        const bool loaded = seg.Load_File(s.install().suite_path(name), release ? "RLS" : "SEQ");
        if (!loaded && Snapshot(c.prg(), windows) != before) __builtin_trap();
        // A loaded flight's rows and indices as the file gave them: the ATC message and the
        // simulator plan are made from them.
        if (loaded) {
            planner::Frm_REPORT& rep = windows.report_window;
            planner::ICAO_FPL(c.prg(), {&rep, &rep.Txt_OUT, &rep.Lst_ATC, &rep.Lst_OS,
                                        &rep.Lbl_BlockTime, &rep.Txt_Pilot});
            planner::Sim_PLN(c.prg(), windows.stops_window.Lst_EAPT);
        }
    }
    s.check_contained();
    return 0;
}
