// The main program's assembly of the calculation: the engine's context, the windows of the
// report and scenario library offered to it, and the output driver, wired to the main window.
#include <memory>
#include <string>

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loading.h"
#include "planner/engine/command/calc_command.h"
#include "planner/engine/inflight/inflt_setup.h"
#include "planner/mainwin/calc_parts.h"
#include "planner/mainwin/main_program.h"
#include "planner/output/atc_message.h"
#include "planner/output/sim_plan.h"
#include "planner/scenario/erops/erops_calc.h"
#include "planner/scenario/report_print.h"
#include "planner/windows/frm_apt.h"
#include "planner/windows/frm_mailer.h"
#include "planner/windows/frm_metar.h"
#include "planner/windows/frm_pref.h"
#include "planner/windows/frm_schedule.h"
#include "planner/windows/frm_wind.h"
#include "platform/ui/host.h"

namespace planner {

void MainProgram::assemble_calculation() {
    calc_ = std::make_unique<Calc_Parts>(*this, *ld_, *wind_);
    Calc_Parts& c = *calc_;
    frm_MANAGER& m = frm_manager();
    c.windows.regpref = &m.mnu_REGPref;
    c.windows.pbr_title = &m.Lbl_PBRTIT;
    c.windows.despt_title = &m.Lbl_DESPT_TIT;
    c.cx.Chk_RTG = &m.Chk_RTG;
    // The editor writes through the calculation's upper-wind files.
    wind_->uwx_cache = &c.cx.uwx_cache;
    c.cx.uwx_cache.root(&install());
    for (int i = 0; i < 4; ++i) c.cx.Lbl_Wsel[i] = &metar_->Lbl_Wsel(i);
    metar_->Lst_EAPT = &c.windows.stops_window.Lst_EAPT;
    metar_->Lst_OS = &c.windows.report_window.Lst_OS;
    c.cx.Lst_ALTWARN = c.windows.report_window.controls().Lst_ALTWARN
                           ? c.windows.report_window.controls().Lst_ALTWARN
                           : c.cx.Lst_ALTWARN;
    register_form(c.windows.report_window);
    register_form(c.windows.inflt_window);
    register_form(c.windows.stops_window);

    // What the loaders ask of windows above them.
    LoadingLinks& l = ld_->links;
    l.Reload_Schedule = [this] {
        sched_->Unload();
        sched_->Load();
    };
    l.Clear_Report_Remarks = [&c] {
        c.windows.report_window.Txt_Rem1.Text("");
        c.windows.report_window.Txt_Rem2.Text("");
    };
    l.Wind_File_Missing = [this] {
        for (int i = 0; i < 4; ++i)
            if (metar_->Lbl_Wsel(i).Caption().rfind("none", 0) == 0) return true;
        return false;
    };
    l.Clear_Scenario_Airports = [&c] { c.windows.stops_window.Lst_EAPT.Clear(); };

    // GET AIRPORT of the in-flight dialog: the airport picker with the dialog's caller code.
    c.windows.inflt_window.pick_airport = [this] { apt_->ShowModal(); };
    c.windows.stops_window.pick_airport = [this] { apt_->ShowModal(); };
    c.windows.stops_window.delete_scenarios = [this] { Delete_Scenarios(); };
    sched_->pick_airport = [this] { apt_->ShowModal(); };
    apt_->target_writer = [this, &c](int target, const std::string& record) {
        if (target == 9) sched_->Lbl_DEPAPT.Caption(record);
        if (target == 10) sched_->Lbl_DESAPT.Caption(record);
        if (target == 11) c.windows.inflt_window.Lbl_PBR_APT.Caption(record);
        if (target == 12) c.windows.stops_window.Txt_ICAO.Text(record);
    };

    // The scenario calculation and the sequence file of every output run.
    c.out.hooks.EROPS_Calc = [&c] { return EROPS_Calc(c.cx, c.windows); };
    // Without a segment folder or a free number the sequence file is left out, as the
    // installation asks; a write that fails is said, so the plan's SEQ000 is explained.
    c.out.hooks.Seg_Save = [this, &c](const std::string& kind) {
        if (c.segments.Seg_Save(kind) || !c.segments.Write_Failed()) return;
        host().MsgBox("Sequence File could not be written : " + c.segments.Last_Name() + "   ",
                      ui::vbOKOnly | ui::vbExclamation, "FILE ERROR ..");
    };
    Frm_REPORT& rep = c.windows.report_window;
    c.segments.links.Txt_Rem1 = &rep.Txt_Rem1;
    c.segments.links.Txt_Rem2 = &rep.Txt_Rem2;
    c.segments.links.Show_Report = [&rep] { rep.Show(); };
    c.segments.links.Comp_Key = [&rep](bool visible) {
        rep.Toolbar1.ButtonVisible(kKeyComp, visible);
    };
    links.Seg_Load = [&c](const std::string& kind) { c.segments.Seg_Load(kind); };
    // The simulator plan draws the scenario as the editor holds it. One not written is said:
    // the plan of an earlier calculation may still stand there, and the plotter draws that.
    c.out.hooks.Sim_PLN = [this, &c] {
        if (Sim_PLN(*this, c.windows.stops_window.Lst_EAPT)) return;
        host().MsgBox("Simulator Flightplan could not be written : " + std::string(kSimPlanFolder) +
                          "\\" + Sim_Plan_Name(*this) + "   ",
                      ui::vbOKOnly | ui::vbExclamation, "FILE ERROR ..");
    };

    // What the report window's commands reach here; the map drawing comes with its own module.
    Report_Links& r = rep.links;
    r.ICAO_FPL = [this, &rep] {
        ICAO_FPL(*this, {&rep, &rep.Txt_OUT, &rep.Lst_ATC, &rep.Lst_OS, &rep.Lbl_BlockTime,
                         &rep.Txt_Pilot});
    };
    r.Seg_Save = [&c](const std::string& kind, std::string& name) {
        const bool written = c.segments.Seg_Save(kind).has_value();
        name = c.segments.Last_Name();
        return written;
    };
    r.Seg_Load = links.Seg_Load;
    r.Print = [this, &rep] { Report_Print(*this, rep).Print(); };
    r.Print_All = [this, &rep] { Report_Print(*this, rep).Print_All(); };
    r.Printer_Prefs = [this] { Printer_Prefs(); };
    pref_->on_new_font = [&rep] { Report_Print::Printing_On(rep); };
    r.Mail = [this](const std::string& subject, const std::string& text) {
        mailer_->Load();
        mailer_->Txt_SUBJ.Text(subject);
        mailer_->Txt_MAIL.Text(text);
        mailer_->ShowModal();
    };
    r.Weather = [this] { Weather(false); };
    r.Save_Preferences = [this] { Save_Preferences(); };
    rep.on_output_ready = [this] {
        ld_->Cmd_OUT.Enabled(true);
        frm_manager().Toolbar1.ButtonVisible(26, true);
    };

    links.CALC_Start = [&c] { CALC_Start(c.cx, c.windows); };
    links.PBR_Setup = [&c] { PBR_Setup(c.cx, c.windows); };
    links.INFLT_Setup = [&c] { INFLT_Setup(c.cx, c.windows); };
    links.show_report = [&c] { c.windows.report_window.Show(); };
    links.show_stops = [&c] { c.windows.stops_window.ShowModal(); };
    links.map_text_view = [&rep] { rep.CMD_SWITCH(0); };
}

void MainProgram::load_calc_windows() {
    calc_->windows.report_window.Load();
    frm_dbg().Load();
    calc_->windows.stops_window.Load();
}

} // namespace planner
