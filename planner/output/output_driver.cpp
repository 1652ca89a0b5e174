/*
 * Drives one output run and owns the Report_Context with which the template lines are interpreted.
 * Out_Gen first settles texts and sums in the planning state, then feeds the templates line by
 * line to FLP_Line, and last calls the saving hooks. The order matters because the lines are
 * worked out from the state as it then stands: the remark, unit texts and route sums come before
 * the first template. The mode letter set on the way picks the closing line.
 */
#include "planner/output/output_driver.h"

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/program.h"
#include "planner/output/block_directives.h"
#include "planner/output/route_comparison.h"
#include "planner/output/route_sums.h"
#include "planner/output/template_lines.h"
#include "platform/ui/host.h"
#include "platform/ui/list_control.h"
#include "shared/numbers/format.h"
#include "shared/numbers/regional.h"
#include "shared/numbers/val.h"
#include "shared/settings/settings_lines.h"
#include "shared/text/columns.h"
#include "shared/time/dates.h"
#include "shared/time/hhmm.h"

namespace planner {

namespace {

void Clear(ui::ListBox* l) {
    if (l) l->Clear();
}

} // namespace

Output_Driver::Output_Driver(Program& program, CalcNeighbours& neighbours)
    : prg_(program), nb_(neighbours), cx_{program, neighbours, shared::User_Decimal_Separator()} {}

void Output_Driver::Out_Gen() {
    MDL_FMAN& s = prg_.fman;
    frm_MANAGER& m = prg_.frm_manager();
    Frm_DBG& dbg = prg_.frm_dbg();
    const ReportControls& rep = nb_.report();

    s.info_only = -1;
    // Only a "!SYS" met in this run may lead to the second Dir_SYS call below.
    cx_.sys_text = false;
    const double dep = shared::HHMM_Min(std::string_view(m.Txt_DEPTime.Text()));
    const double taxi = shared::Val(m.Txt_Tin.Text()) + shared::Val(m.Txt_Toff.Text());
    // An in-flight plan's trip starts over its start point, not at the take-off.
    const double flown = s.ifl_fuel > 0 ? s.ifl_start_min : 0;
    // All in minutes: a departure at 10:00 is 600, and 20 of taxi and a trip of 90 make the
    // arrival 710, or 11:50. Both results are variables because Min_HHMM rounds what it is given.
    double arrival = s.trip_time + taxi + dep + flown;
    double elapsed = s.trip_time + taxi + flown;
    m.Txt_DESTime.Text(shared::Min_HHMM(arrival));
    m.Lbl_STA.Caption(kEstimatedArrival);
    m.Txt_EET.Text(shared::Min_HHMM(elapsed));

    // The range warnings are the scan's of this output: a PBR run outputs twice.
    Clear(rep.Lst_EROWARN);
    Clear(rep.Lst_EROMAP);
    // The remark for when no scenario result comes; it is replaced only if the hook ran and
    // returned true.
    s.ero_remark =
        dbg.Lst_ETOCRS.ListCount() == 0 ? "AC TYPE NON STOPS/EROPS" : "STOPS/EROPS NOT CALCULATED";
    if (hooks.EROPS_Calc && dbg.Lst_ETOP.ListCount() > 0 &&
        m.Lbl_COMP.Caption() != "Inflight Planning :") {
        if (hooks.EROPS_Calc()) s.ero_remark = Ero_Fuel_Remark(cx_);
    }
    Unit_Texts();
    Route_Sums(cx_);
    s.fob_start = s.tof;

    char mode = 'C';
    // In stage 2 the report lists are not cleared here, so the PBR plan follows the rows already
    // in them.
    if (s.pbr_stage == 2) {
        mode = 'P';
        s.time_sum_hh = s.time_sum_mm = 0;
        Run_Template("PBR.OS", -1);
        Run_Template("PBR.FLP", 0);
    } else {
        const bool inflight = s.ifl_fuel > 0;
        mode = inflight ? 'I' : 'C';
        const std::string family = inflight ? "Inflight" : "Company";
        Clear(rep.Lst_OS);
        Clear(rep.Lst_OUT);
        s.time_sum_hh = s.time_sum_mm = 0;
        Run_Template(family + ".OS", -1);
        // Zeroed again, or the times counted by the .OS template would also enter the block time
        // of the .FLP one.
        s.time_sum_hh = s.time_sum_mm = 0;
        Run_Template(family + ".FLP", 0);
    }
    Run_Template("Company.WPT", 0);
    Closing_Line(mode);

    m.Cbo_Out_Units.Enabled(true);
    if (hooks.Seg_Save) hooks.Seg_Save("SEQ");
    // The short plan shown must carry the number of the sequence file just written.
    if (cx_.sys_text) Dir_SYS(cx_);
    if (hooks.Sim_PLN) hooks.Sim_PLN();
}

// Choice 0 takes the units from the aircraft record and makes the fuel text seven characters wide:
// with the pattern 0.00, KG becomes TO and LB becomes LB*1000, while other patterns keep the
// record's unit. Choices 1 to 4 set plain two-letter texts.
void Output_Driver::Unit_Texts() {
    MDL_FMAN& s = prg_.fman;
    switch (prg_.frm_manager().Cbo_Out_Units.ListIndex()) {
    case 0: {
        s.out_wt_unit = s.out_wt_fac == 1000 ? "TO" : std::string(shared::Cols(s.acft_rec, 40, 41));
        const std::string u(shared::Cols(s.acft_rec, 36, 37));
        if (u != "TO" && s.out_fuel_fmt == "0.00")
            s.out_fuel_unit = u == "KG" ? "TO     " : u + "*1000";
        else
            s.out_fuel_unit = u + "     ";
        break;
    }
    case 1:
        s.out_wt_unit = s.out_fuel_unit = "LB";
        break;
    case 2:
        s.out_wt_unit = "LB";
        s.out_fuel_unit = "GA";
        break;
    case 3:
        s.out_wt_unit = s.out_fuel_unit = "KG";
        break;
    case 4:
        s.out_wt_unit = s.out_fuel_unit = "TO";
        break;
    default:
        break; // no choice: the texts stay
    }
}

std::size_t First_Damaged_Template_Line(const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Tested before the damage check, so nothing from the "/END" line on can make a template
        // count as damaged.
        if (lines[i].find("/END") != std::string::npos) return 0;
        if (lines[i].size() > kTemplateLineLimit ||
            shared::settings::Has_Control_Character(lines[i]))
            return i + 1;
    }
    return 0;
}

// The template is checked up to its "/END" before the first line is fed, so a damaged one never
// leaves half a plan in the lists. A file that cannot be read ends the call without a message.
void Output_Driver::Run_Template(std::string_view name, std::int16_t flag) {
    const std::string file = std::string(kReportFolder) + std::string(name);
    const auto lines = prg_.install().read_lines(file);
    if (!lines) return;
    // Odd text reads as it stands; bytes no text holds make no plan text at all, and neither
    // does a template emptied: said, either way.
    const std::size_t bad = First_Damaged_Template_Line(lines->lines);
    if (bad != 0 || lines->lines.empty()) {
        prg_.host().MsgBox("File : " + std::string(name) +
                               (bad != 0 ? ", line " + std::to_string(bad) + " is damaged"
                                         : std::string(" is empty")) +
                               " : no plan text is made of it ..  ",
                           ui::vbOKOnly | ui::vbExclamation, "FILE ERROR ..");
        return;
    }
    for (std::string line : lines->lines) {
        if (line.find("/END") != std::string::npos) break;
        // A line that fails adds no row; the template goes on with its next line.
        FLP_Line(cx_, line, flag);
    }
}

void Output_Driver::Closing_Line(char mode) {
    const std::string file = std::string(kReportFolder) + "END.CFG";
    const auto lines = prg_.install().read_lines(file);
    if (!lines) return;
    for (std::string line : lines->lines) {
        if (line.empty() || line.back() != mode) continue;
        line.back() = '<';
        FLP_Line(cx_, line, 0);
        return;
    }
}

void Output_Driver::RC_Report(int route_index) {
    // The qualifier reaches the free function; without it the name would find this method itself.
    planner::RC_Report(cx_, route_index);
}

} // namespace planner
