#include "planner/engine/command/calc_command.h"

#include <string>

#include "planner/data/calc_row.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loader_util.h"
#include "planner/data/loaders/loaders.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"
#include "planner/engine/alternates/alt_calc.h"
#include "planner/engine/calc_context.h"
#include "planner/engine/calc_error.h"
#include "planner/engine/command/calc_io.h"
#include "planner/engine/command/calc_neighbours.h"
#include "planner/engine/command/main_calc.h"
#include "planner/engine/fuel/fuel_calc.h"
#include "planner/engine/inflight/inflt_setup.h"
#include "planner/engine/inflight/pbr_leg.h"
#include "planner/engine/tables/performance.h"
#include "platform/fs/paths.h"
#include "platform/ui/host.h"
#include "platform/ui/menu.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/time/dates.h"

namespace planner {

namespace {

void Restore_Texts(Program& prg) {
    frm_MANAGER& m = prg.frm_manager();
    m.Txt_ZFWEXP.Text(prg.fman.save_zfw);
    m.Lbl_FULDMAX.Caption(prg.fman.save_fuelmax);
}

void Report_Caption(CalcNeighbours& nb, const char* caption) {
    if (ui::Form* f = nb.report().Frm_REPORT) f->Caption(caption);
}

void Show_Report(CalcNeighbours& nb) {
    if (ui::Form* f = nb.report().Frm_REPORT) {
        f->Show();
        f->Refresh();
    }
}

void Wind_Caption(Calc_Context& cx, const std::string& route) {
    cx.frm_Wind->form().Caption(cx.prg.fman.wind_title + " - " + route);
}

// Departure date and time of the entry fields: "YY.MM.DD" and "HH.MM".
shared::UtcSeconds Departure(const frm_MANAGER& m) {
    const std::string& date = m.Txt_DATE.Text();
    std::string time = m.Txt_DEPTime.Text();
    for (char& c : time)
        if (c == '.') c = ':';
    std::int64_t days = 0;
    shared::Date_Serial(static_cast<std::int64_t>(shared::Cols_Val(date, 1, 2)),
                        static_cast<std::int64_t>(shared::Cols_Val(date, 4, 5)),
                        static_cast<std::int64_t>(shared::Cols_Val(date, 7, 8)), days);
    const auto colon = time.find(':');
    const double hours = shared::Val(time.substr(0, colon));
    const double minutes = colon == std::string::npos ? 0 : shared::Val(time.substr(colon + 1));
    return days * shared::kSecondsPerDay +
           static_cast<shared::UtcSeconds>(hours * 3600 + minutes * 60);
}

// Every route and run of one calculation plans with the fuel policy it was started with: an
// actual fuel too short for the trip selects the minimum policy for the next calculation, not
// for the next route of a comparison or the STOPS/EROPS re-run.
void Plan_Policy(Program& prg) {
    frm_MANAGER& m = prg.frm_manager();
    ui::OptionButton* policies[] = {&m.Opt_FU_min, &m.Opt_FU_eco, &m.Opt_FU_rem, &m.Opt_FU_act};
    const int k = prg.fman.plan_policy;
    if (k >= 0 && k < 4) policies[k]->Value(true);
}

void Single_Route(Calc_Context& cx, CalcNeighbours& nb) {
    Program& prg = cx.prg;
    MDL_FMAN& s = prg.fman;
    Frm_DBG& dbg = prg.frm_dbg();
    const ReportControls& rep = nb.report();
    Restore_Texts(prg);
    Plan_Policy(prg);
    if (Pbr_Mode(prg) && !Pbr_Burn_Known(cx)) return;
    Clear_List(rep.Lst_EROWARN);
    Clear_List(rep.Lst_RC);
    Clear_List(rep.Lst_OS);
    Report_Caption(nb, "OPERATING ACTUAL ROUTE");
    Show_Report(nb);
    FUEL_Extras(cx);
    ALT_Calc(cx, nb);
    s.pass_first = static_cast<std::int16_t>(Inflight_Mode(prg) ? s.pbr_row + 1 : 0);
    s.pass_last = static_cast<std::int16_t>(s.tod_idx - 1);
    s.prof_active = -1;
    s.rr_min = nb.mnu_REGPref().Checked() ? 20 : 0;
    Wind_Caption(cx, s.rte_name);
    MAIN_Calc(cx, nb);
    if (dbg.Lst_ETOP.ListCount() > 0) nb.EROPS_WPT();
    if (Pbr_Mode(prg)) {
        s.pbr_stage = 1;
        const double r =
            s.trip_fuel - shared::Cols_Val(dbg.Lst_Calc.List(static_cast<int>(s.pbr_row)), 51, 56);
        s.pbr_fuel = Pbr_Contingency(cx, r);
        Report_Refresh(nb);
        MAIN_Calc(cx, nb);
        nb.Out_Gen();
        s.pbr_stage = 2;
        Report_Refresh(nb);
        Restore_Texts(prg);
        MAIN_Calc(cx, nb);
    }
    nb.Out_Gen();
}

void Comparison(Calc_Context& cx, CalcNeighbours& nb) {
    Program& prg = cx.prg;
    MDL_FMAN& s = prg.fman;
    frm_MANAGER& m = prg.frm_manager();
    const ReportControls& rep = nb.report();
    double best = 1440;
    int fastest = -1; // no selected route has given a time yet
    Clear_List(rep.Lst_RC);
    Status_Set(nb, "");
    Report_Caption(nb, "COMPARING SELECTED ROUTES ");
    Show_Report(nb);
    // Each route, the fastest one too, is calculated from the start a plan of that route alone
    // has: the extras, the alternates and the reserve rules afresh, never the figures the route
    // before left. One flight gives one set of figures, compared or planned alone.
    const auto fresh_start = [&] {
        Plan_Policy(prg);
        FUEL_Extras(cx);
        ALT_Calc(cx, nb);
        s.prof_active = -1;
        s.rr_min = nb.mnu_REGPref().Checked() ? 20 : 0;
    };
    for (int i = 0; i < m.Lst_COMP.ListCount(); ++i) {
        Restore_Texts(prg);
        if (!m.Lst_COMP.Selected(i)) continue;
        Clear_List(rep.Lst_EROWARN);
        Status_Add(nb, "- Calculating Comparison : \r\n");
        Report_Refresh(nb);
        // A refused route has been reported by the loading; the comparison goes on without it.
        if (RTE_Load(cx.ld, static_cast<std::int16_t>(i)) < 0) continue;
        GC_Percent(prg);
        fresh_start();
        s.pass_first = 0;
        s.pass_last = static_cast<std::int16_t>(s.tod_idx - 1);
        Wind_Caption(cx, m.Lst_COMP.List(i));
        MAIN_Calc(cx, nb);
        nb.RC_Report(i);
        if (s.trip_time < best) {
            best = s.trip_time;
            fastest = i;
        }
    }
    Clear_List(rep.Lst_OS);
    Restore_Texts(prg);
    if (m.Chk_FAST.Value() != ui::vbChecked) return;
    if (fastest < 0) {
        prg.host().MsgBox("None of the selected routes gives a flight time : no fastest route "
                          "calculated.   ",
                          ui::vbOKOnly | ui::vbExclamation, "COMPARING SELECTED ROUTES");
        return;
    }
    Report_Caption(nb, "OPERATING FASTEST ROUTE ");
    Clear_List(rep.Lst_EROWARN);
    m.Lst_COMP.ListIndex(fastest);
    if (RTE_Load(cx.ld, static_cast<std::int16_t>(fastest)) < 0) return;
    GC_Percent(prg);
    Report_Refresh(nb);
    fresh_start();
    s.pass_first = 0;
    s.pass_last = static_cast<std::int16_t>(s.tod_idx - 1);
    Wind_Caption(cx, m.Lst_COMP.List(fastest));
    MAIN_Calc(cx, nb);
    nb.Out_Gen();
}

} // namespace

bool CALC_Run(Calc_Context& cx, CalcNeighbours& nb) {
    Program& prg = cx.prg;
    MDL_FMAN& s = prg.fman;
    frm_MANAGER& m = prg.frm_manager();
    const ReportControls& rep = nb.report();
    prg.host().mouse_pointer(ui::vbHourglass);
    Clear_List(rep.Lst_OUT);
    Clear_List(rep.Lst_ATC);
    if (rep.Cmd_RLS) rep.Cmd_RLS->Enabled(true);
    // Every run, the STOPS/EROPS one after a PBR run too, plans from the first stage.
    s.pbr_stage = 0;
    s.ifl_start_min = 0;
    s.prof_active = 0;
    s.uwx_used.clear();
    if (s.save_zfw.empty()) {
        s.save_zfw = m.Txt_ZFWEXP.Text();
        s.save_fuelmax = m.Lbl_FULDMAX.Caption();
    }
    const bool compare = m.Chk_FAST.Enabled();
    // The rule files and the upper-wind records stay as read for the whole calculation: its
    // passes go through the same legs again and change neither (writes to a wind file go
    // through the cache and stay visible).
    const Rule_Files::Hold rule_files(cx.ld.crt_files);
    const shared::uwx::UwxFileCache::Hold winds(cx.uwx_cache);
    // Which wind files Weather\UWX holds is looked at once for all the passes, too.
    cx.uwx_found.clear();
    struct Found_Hold {
        Calc_Context& cx;
        explicit Found_Hold(Calc_Context& c) : cx(c) { ++cx.uwx_found_holds; }
        ~Found_Hold() { --cx.uwx_found_holds; }
        Found_Hold(const Found_Hold&) = delete;
        Found_Hold& operator=(const Found_Hold&) = delete;
    } const found(cx);
    const bool done = Calc_Guard(cx, [&] {
        Aircraft_Files_Whole(cx);
        compare ? Comparison(cx, nb) : Single_Route(cx, nb);
    });
    prg.host().mouse_pointer(ui::vbDefault);
    if (rep.Pic_OUT) rep.Pic_OUT->Enabled(true);
    return done;
}

namespace {

// Whether a route the route list could not load is still among the selected ones.
bool Unread_Route_Selected(const Loading& ld, const frm_MANAGER& m) {
    if (ld.unread_route.empty()) return false;
    for (int i = 0; i < m.Lst_COMP.ListCount(); ++i)
        if (m.Lst_COMP.Selected(i) && m.Lst_COMP.List(i) == ld.unread_route) return true;
    return false;
}

} // namespace

void CALC_Start(Calc_Context& cx, CalcNeighbours& nb) {
    Program& prg = cx.prg;
    MDL_FMAN& s = prg.fman;
    frm_MANAGER& m = prg.frm_manager();
    Frm_DBG& dbg = prg.frm_dbg();
    const ReportControls& rep = nb.report();
    if (m.Lst_COMP.SelCount() == 0) {
        prg.host().MsgBox("Select Route to calculate !   ", ui::vbOKOnly | ui::vbCritical,
                          "CALCULATION ERROR !");
        return;
    }
    if (Unread_Route_Selected(cx.ld, m)) {
        prg.host().MsgBox("Flightplan " + cx.ld.unread_route +
                              " could not be loaded : nothing to calculate !   \r\rSelect "
                              "another Route or repair the file ..",
                          ui::vbOKOnly | ui::vbCritical, "CALCULATION ERROR !");
        return;
    }
    // A PBR or in-flight caption plans the set-up last confirmed, whole, or nothing.
    if (!Setup_Use_Confirmed(prg)) return;
    if (rep.Lst_ALTWARN) cx.Lst_ALTWARN = rep.Lst_ALTWARN;
    // The calculation looks at the same files again and again: each is looked for and read
    // once (a change the program makes itself is seen at once).
    const platform::fs::Installation::Hold files(prg.install());
    dbg.Lst_PBR.Clear();
    cx.ld.Cmd_OUT.Enabled(false);
    nb.Output_Button(false);
    if (rep.Pic_OUT) rep.Pic_OUT->Enabled(false);

    GC_Percent(prg);

    const std::vector<std::string> winds = Scan_Folder(prg, "Weather\\UWX", "*.??U");
    s.uwx_default = winds.empty() ? std::string() : winds.back();

    s.flt_date = Departure(m);
    s.uwx_base = s.utc_now;
    if (s.utc_now > s.flt_date) {
        const int answer = prg.host().MsgBox(
            "The departure time of this Flight is exeeded for this day!     \rCalculate for next "
            "Day?",
            ui::vbYesNo | ui::vbQuestion, "DEPARTURE TIME MISMATCH..");
        if (answer == ui::vbYes) {
            // The date flown moves with the date field, so every output carries it.
            s.flt_date += shared::kSecondsPerDay;
            s.uwx_base = s.flt_date;
            m.Txt_DATE.Text(shared::Date_Str(s.flt_date, 2));
        }
    }

    Out_Units(cx.ld);
    s.plan_policy = m.Opt_FU_eco.Value()   ? 1
                    : m.Opt_FU_rem.Value() ? 2
                    : m.Opt_FU_act.Value() ? 3
                                           : 0;
    s.seg_no[0] = 0;
    s.pbr_stage = 0;
    if (Pbr_Mode(prg)) {
        s.ifl_fuel = 0;
    } else if (Inflight_Mode(prg)) {
        s.pbr_fuel = 0;
    } else {
        s.ifl_fuel = 0;
        s.pbr_fuel = 0;
        s.pbr_row = -1;
        m.Lbl_PBR.Caption("");
        m.Lbl_DESPT.Caption("");
    }
    Status_Set(nb, "CALCULATION STATUS :\r\n");
    s.ero_fuel = 0;
    s.wind_edit = 0;
    s.last_wind.clear();

    if (!CALC_Run(cx, nb)) return;

    if (Num(m.Lbl_DOWOPT.Caption()) > Num(m.Txt_ZFWEXP.Text())) {
        prg.host().MsgBox("Aircraft to small for this flight! ..    ",
                          ui::vbOKOnly | ui::vbCritical, "AIRCRAFT ERROR");
        return;
    }
    if (s.ero_fuel == 0) return;
    Status_Add(nb, "\r\nEROPS-RECALCULATION :\r\n");
    if (!CALC_Run(cx, nb)) return;

    const ui::ListBox& out = dbg.Lst_ETOUT;
    for (int i = 0; i < out.ListCount(); ++i) {
        if (shared::Cols(out.List(i), 1, 4) != "ETP:") continue;
        const std::string& a = out.List(i + 1);
        const std::string& b = out.List(i + 2);
        const double diff = shared::Cols_Val(a, 13, 16) - shared::Cols_Val(b, 13, 16);
        if (diff > 5 || diff < -5) {
            prg.host().MsgBox("Could not proceed valid ETP between " +
                                  std::string(shared::Cols(a, 7, 10)) + " and " +
                                  std::string(shared::Cols(b, 7, 10)) +
                                  "!     \r\nPlease check your Scenario..   ",
                              ui::vbOKOnly | ui::vbCritical, "ETOPS ERROR - INVALID SCENARIO");
            break;
        }
    }
    if (ui::Form* f = rep.Frm_REPORT) {
        f->Hide();
        f->Show();
    }
}

} // namespace planner
