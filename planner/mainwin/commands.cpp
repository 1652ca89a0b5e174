// The commands of the main window's menu bar and tool bar.
#include "planner/data/flight_entry.h"
#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loaders.h"
#include "planner/data/loaders/loading.h"
#include "planner/mainwin/main_program.h"
#include "planner/mainwin/panels.h"
#include "planner/windows/frm_mailer.h"
#include "planner/windows/frm_metar.h"
#include "planner/windows/frm_pref.h"
#include "planner/windows/frm_schedule.h"
#include "planner/windows/frm_wind.h"
#include "platform/ui/host.h"
#include "shared/windows/del_file_call.h"
#include "shared/windows/frm_about.h"
#include "shared/windows/weather_commands.h"

namespace planner {

namespace {

const char* const kTip = "Tip: Run Main-Programm again to avoid data errors.. !   ";

} // namespace

void MainProgram::Delete_Scenarios() {
    Show_Del_File(del_file(), install(), shared::DelFilePreset::Scenarios);
}

// Opens the scheduler with its first aircraft already chosen. Load comes first because the list is
// read right after it. An empty list has no entry 0 to select, so the selection and the company
// step are skipped and the window still opens.
void MainProgram::Go_Scheduler() {
    Frm_SCHEDULE& s = *sched_;
    s.Load();
    if (s.Cbo_ACFT.ListCount() > 0) {
        s.Cbo_ACFT.ListIndex(0);
        s.Choose_Company_Of_Aircraft();
    }
    s.ShowModal();
}

// Opens the wind editor in its database layout, replacing the waypoint layout that the manual
// winds option may have left. Indexes count from 0, so the lists open on their 19th, 37th and
// second entries.
void MainProgram::Wind_Editor() {
    frm_Wind& w = *wind_;
    w.Load();
    w.Database_Layout();
    w.Lst_LAT.ListIndex(18);
    w.Lst_LON.ListIndex(36);
    w.Lst_ALVL.ListIndex(1);
    w.Caption(fman.wind_title);
    w.Refresh();
    w.ShowModal();
}

// One window serves two jobs: bringing Pic_DB or Pic_OUT to the front decides which is seen, and
// only the second calls METAR_Last. Show is not modal, so the main window stays usable beside it.
void MainProgram::Weather(bool file_set) {
    Frm_METAR& w = *metar_;
    w.Load();
    if (file_set) {
        w.Pic_DB.ZOrder(0);
        w.Caption("EDIT UWX, METAR and TAF FILE SET");
    } else {
        w.Pic_OUT.ZOrder(0);
        w.METAR_Last();
    }
    w.Show();
}

void MainProgram::Printer_Prefs() {
    if (links.show_printer_prefs) {
        links.show_printer_prefs();
        return;
    }
    pref_->Load();
    pref_->ShowModal();
}

void MainProgram::Name_Input(bool pilot) {
    // A cancelled box keeps the name and the file as they are.
    const auto answer =
        host().input_box(pilot ? "Input Default Pilots Name: " : "Input Default Dispatchers Name: ",
                         host().app_title(), "");
    // Only a missing answer stops here. An empty string that comes back is stored as the new name
    // and goes into the preferences.
    if (!answer) return;
    if (pilot)
        Pilot_Name(*answer);
    else
        Disp_Name(*answer);
    Save_Preferences();
}

void MainProgram::About() {
    about_->ShowModal();
}

void MainProgram::Help() {
    ui::HelpRequest r;
    r.help_file = install().suite_path("xvk_help.chm");
    host().help(r);
}

// FLT_Check runs afresh on each call and the verdict is read from fman.flt_complete, where 1 alone
// counts as complete. The message is shown here, so Flight_Select and the calculation button
// simply stop on false.
bool MainProgram::Flight_Setting_Complete() {
    FLT_Check(*this);
    if (fman.flt_complete == 1) return true;
    host().MsgBox("Incomplete Flight-Setting! - Complete First..   ",
                  ui::vbOKOnly | ui::vbExclamation, "FLIGHT SETTING ERROR..");
    return false;
}

void MainProgram::Flight_Select() {
    if (Flight_Setting_Complete()) FLT_Select(*ld_);
}

// Gives the menu entries their handlers. Hooks in links are tested when an entry is clicked, not
// here, so an empty one makes the click do nothing.
void MainProgram::wire_menus() {
    frm_MANAGER& m = frm_manager();
    // The handlers copy this helper, because the local itself is gone when a click arrives.
    auto seg = [this](const char* kind) {
        if (links.Seg_Load) links.Seg_Load(kind);
    };
    m.mnu_GETSEQ.on_click = [seg] { seg("SEQ"); };
    ld_->mnu_GETSEG.on_click = [seg] { seg("RLS"); };
    m.mnu_SEGBACK.on_click = [this] {
        Show_Del_File(del_file(), install(), shared::DelFilePreset::Segments);
    };
    m.mnu_DLoad.on_click = [this] { SCHED_Load(*ld_, 0); };
    m.mnu_CLoad.on_click = [this] { SCHED_Load(*ld_, 1); };
    m.mnu_AllLoad.on_click = [this] { SCHED_Load(*ld_, 2); };
    m.mnu_GoSched.on_click = [this] { Go_Scheduler(); };
    // Unloading the main window runs Form_Unload, which unloads its companion windows and ends the
    // program.
    m.mnu_End.on_click = [this] { frm_manager().Unload(); };
    m.mnu_PRTPref.on_click = [this] { Printer_Prefs(); };
    // Only the check mark changes. The calculation holds a pointer to this entry in
    // windows.regpref, and nothing is saved here, unlike mnu_ps13 below.
    m.mnu_REGPref.on_click = [&m] { m.mnu_REGPref.Checked(!m.mnu_REGPref.Checked()); };
    m.mnu_Pilot.on_click = [this] { Name_Input(true); };
    m.mnu_Disp.on_click = [this] { Name_Input(false); };
    m.mnu_ps13.on_click = [this, &m] {
        m.mnu_ps13.Checked(!m.mnu_ps13.Checked());
        Save_Preferences();
    };
    m.mnu_Edit_RT.on_click = [this] { Start_Suite("XVK_ROUT.exe"); };
    m.mnu_EtopsED.on_click = [this] {
        if (links.show_stops) links.show_stops();
    };
    m.mnu_DEL_E_PLN.on_click = [this] {
        Show_Del_File(del_file(), install(), shared::DelFilePreset::FlightPlans);
    };
    m.mnu_DEL_R_PLN.on_click = [this] {
        Show_Del_File(del_file(), install(), shared::DelFilePreset::RoutePlans);
    };
    m.mnu_MSFS.on_click = [this] { Start_Suite("XVK_FS.exe"); };
    m.mnu_AcftEd.on_click = [this] {
        host().MsgBox("Reset Aircraft list after changes in Menu COMMON DATA!  ", ui::vbOKOnly,
                      "XVK");
        Start_Suite("XVK_ACED.exe");
    };
    m.mnu_ArlnEd.on_click = [this] {
        host().MsgBox("Reset Airline list after changes in Menu COMMON DATA!  ", ui::vbOKOnly,
                      "XVK");
        Start_Suite("Pelorix.exe");
    };
    m.mnu_Setdat.on_click = [this] {
        // Without the set-up tool the entry does nothing, so the advice to restart is not given
        // for a tool that never ran.
        if (!Suite_Exists("XVK_DSET.exe")) return;
        Start_Suite("XVK_DSET.exe");
        host().MsgBox(kTip, ui::vbOKOnly | ui::vbInformation, "XVK");
    };
    m.mnu_RESET_A.on_click = [this] { AIRLN_Load(*ld_); };
    m.mnu_WOpen.on_click = [this] { shared::mnu_Request(host(), install()); };
    m.mnu_WSet.on_click = [this] { Wind_Editor(); };
    m.mnu_UWXSET.on_click = [this] { Weather(true); };
    m.mnu_Metar.on_click = [this] { Weather(false); };
    // The upper-wind files in both builds: the small build's segment preset here was a slip.
    m.mnu_WDEL.on_click = [this] { shared::mnu_UDEL(del_file(), install()); };
    m.mnu_DELMetar.on_click = [this] { shared::mnu_MDEL(del_file(), install()); };
    m.mnu_Mail.on_click = [this] {
        mailer_->Load();
        mailer_->ShowModal();
    };
    m.mnu_About.on_click = [this] { About(); };
    m.mnu_OPENHELP.on_click = [this] { Help(); };
}

// Maps a button's position to its command. Positions with no case, such as 5 or 7, do nothing.
// Buttons 2, 3 and 28 run the menu entries' own handlers, so wire_menus must have set those before
// a click can arrive.
void MainProgram::Toolbar1_ButtonClick(int position) {
    frm_MANAGER& m = frm_manager();
    switch (position) {
    case 2:
        m.mnu_GETSEQ.on_click();
        break;
    case 3:
        ld_->mnu_GETSEG.on_click();
        break;
    case 4:
        Show_Del_File(del_file(), install(), shared::DelFilePreset::Segments);
        break;
    case 6:
        Flight_Select();
        break;
    case 8:
        // Passes the same 0 as mnu_DLoad, and the next button the 1 of mnu_CLoad; the 2 of
        // mnu_AllLoad has no button.
        SCHED_Load(*ld_, 0);
        break;
    case 9:
        SCHED_Load(*ld_, 1);
        break;
    case 11:
        Go_Scheduler();
        break;
    case 12:
        Start_Suite("XVK_ROUT.exe");
        break;
    case 13:
        Start_Suite("XVK_ACED.exe");
        break;
    case 14:
        Start_Suite("XVK_DSET.exe");
        host().MsgBox(kTip, ui::vbOKOnly | ui::vbInformation, "XVK");
        break;
    case 15:
        Start_Suite("XVK_FS.exe");
        break;
    case 17:
        shared::mnu_Request(host(), install());
        break;
    case 18:
        Weather(false);
        break;
    case 19:
        Weather(true);
        break;
    case 21:
        Scenario_Choice(*this);
        break;
    case 22:
        // assemble_calculation fills this hook and the INFLT_Setup one below.
        if (links.PBR_Setup) links.PBR_Setup();
        break;
    case 23:
        if (links.INFLT_Setup) links.INFLT_Setup();
        break;
    case 25:
        // Builds the header first, as the CALCULATION button does, so that a segment file
        // written by this calculation names the flight as it stands now.
        // A plan without company, aircraft or airports would go out without them.
        if (!Flight_Setting_Complete()) break;
        flt_header_build(*this);
        if (links.CALC_Start) links.CALC_Start();
        break;
    // The report window's on_output_ready hook makes this button visible.
    case 26:
        if (links.show_report) links.show_report();
        break;
    case 28:
        m.mnu_Mail.on_click();
        break;
    case 31:
        // Leaves the program the same way as mnu_End, through Form_Unload.
        m.Unload();
        break;
    default:
        break;
    }
}

} // namespace planner
