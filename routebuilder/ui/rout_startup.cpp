// The route builder window's start-up and shut-down: the checks of the installation (handing
// over to the set-up tool or the index builder where needed), the splash, the layout for the
// screen, the settings files, the editor's first state; and the Unload event.
#include "platform/ui/host.h"
#include "routebuilder/core/frm_rapt.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/init_rout.h"
#include "routebuilder/core/program.h"
#include "routebuilder/core/sections.h"
#include "routebuilder/core/startup_files.h"
#include "routebuilder/tracks/frm_ots.h"
#include "routebuilder/ui/rout_handlers.h"
#include "shared/settings/settings_lines.h"
#include "shared/windows/frm_xvkhello.h"
#include "shared/windows/setup_completion.h"
#include "shared/windows/suite_programs.h"
#include "shared/windows/working_folder.h"

#include <initializer_list>

namespace routebuilder {
namespace {

// The screen width from which the window takes its large layout (1024 x 768 pixels).
constexpr int kLargeScreen = 15300;
// Tool-bar position of the plotter's start, shown only beside the navigation-data editor.
constexpr int kButtonGoOrtelia = 32;

std::string Missing_Text(const char* file) {
    return std::string("Incomplete Installation : File ") + file + " not found !   ";
}

} // namespace

void Rout_Handlers::Form_Load() {
    ui::Host& h = p_.host();
    const platform::fs::Installation& inst = p_.installation();
    p_.library().set_program_version(version_text());
    if (!shared::Working_Folder_Set(h, p_.library().set_working_folder(inst.folder()),
                                    inst.folder()))
        return;
    // Without its airports the builder could find no airport to start or end a route at.
    for (const char* file : {"Nav.dat", "apt.dat"}) {
        if (inst.file_exists(std::string("NAVDB\\") + file)) continue;
        h.MsgBox(Missing_Text(file), ui::vbCritical, "FILE OPEN ERROR ...");
        h.end_program_failed();
        return;
    }
    // The set-up tool completes a new installation before anything of it is read.
    shared::Complete_Setup(h, inst, p_.setup_wait);
    if (!inst.file_exists("NAVDB\\map.ind")) {
        h.MsgBox("Could not find Indexfiles for Navdatabase      \rgoing to create first!    ",
                 ui::vbExclamation, "INDEX ACCESS ERROR..");
        shared::Start_Suite(h, inst, "XVK_NAVIND.exe");
        p_.frm_rout().Unload();
        return;
    }
    shared::Frm_XvkHello& hello = p_.splash();
    hello.Load();
    hello.Label1(1).Caption("Loading Router ...");
    hello.Show();
    hello.Refresh();
    h.mouse_pointer(ui::vbHourglass);
    if (!load_steps()) {
        end_splash();
        h.end_program_failed();
        return;
    }
    end_splash();
}

bool Rout_Handlers::load_steps() {
    MDL_ROUT& s = p_.rout;
    Frm_ROUT& w = p_.frm_rout();
    Frm_RDBG& t = p_.frm_rdbg();
    ui::Host& h = p_.host();
    const platform::fs::Installation& inst = p_.installation();
    Layout_ROUT();
    for (ui::Menu* m : {&w.mnu_Rsave, &w.mnu_RALTSave, &w.mnu_RTRSave}) m->Enabled(false);
    // A damaged file is named, and only its settings lines give the printer font.
    const auto ini = shared::settings::Read_Settings_File(h, inst, "XVK.INI");
    if (!ini) {
        h.MsgBox(Missing_Text("XVK.INI") + "\r\rTo complete run XVK 2002 first...  ",
                 ui::vbCritical, "FILE OPEN ERROR ...");
        return false;
    }
    p_.frm_rapt().Load();
    t.Load();
    ots_.Load();
    w.Toolbar1.ButtonVisible(kButtonGoOrtelia, shared::Suite_Exists(inst, "XVK_NDED.exe"));
    s.pfont = Scan_PFONT(*ini);
    const auto area_file = Read_Settings_Lines(inst, "AREA.INI");
    if (!area_file) {
        h.MsgBox(Missing_Text("AREA.INI"), ui::vbCritical, "FILE OPEN ERROR ...");
        return false;
    }
    w.Cbo_AREA.Clear();
    w.Cbo_AREA.AddItem(kAllAreas);
    std::size_t damaged = 0;
    const std::vector<std::string> areas = Area_Lines(*area_file, damaged);
    for (const std::string& line : areas) w.Cbo_AREA.AddItem(line);
    if (damaged != 0)
        h.MsgBox("File : AREA.INI, line " + std::to_string(damaged) +
                     " is damaged : damaged lines are not listed ..  ",
                 ui::vbExclamation, "FILE ERROR ..");
    else if (areas.empty())
        h.MsgBox("File : AREA.INI holds no area ..  ", ui::vbExclamation, "FILE ERROR ..");
    w.Cbo_AREA.ListIndex(0);
    if (const std::vector<std::string> codes = CRT_Codes(inst); !codes.empty()) {
        w.Cbo_CRSMode.Clear();
        for (const std::string& code : codes) w.Cbo_CRSMode.AddItem(code);
        w.Cbo_CRSMode.ListIndex(0);
    }

    h.mouse_pointer(ui::vbHourglass);
    p_.splash().Label1(1).Caption("Initializing Router ...");
    p_.splash().Refresh();
    Init_ROUT(p_);
    s.caption_base = "XVK-Router  - NAV-Cycle: " + s.nav_cycle + " - ";
    clear_editor();
    reset_airports("&DEPARTURE", "D&ESTINATION");
    s.map_area = "EUR";
    s.edit_mode = kEditMain;
    t.Lst_ALVL.Clear();
    for (const char* level : {"050", "100", "180", "240", "300", "340", "390", "450", "630"})
        t.Lst_ALVL.AddItem(level);
    s.status_text = "UNKNOWN";
    s.nat_trunc_name.clear();
    Set_Section(p_);
    w.mnu_Rsave.Enabled(true);
    return true;
}

void Rout_Handlers::end_splash() {
    p_.splash().Unload();
    p_.host().mouse_pointer(ui::vbDefault);
}

void Rout_Handlers::Layout_ROUT() {
    Frm_ROUT& w = p_.frm_rout();
    const ui::Host& h = p_.host();
    const bool large = h.screen_width() >= kLargeScreen;
    int map_width = 7200, map_height = w.Pic_PRT.Height(), offset = 0;
    if (large) {
        w.Move(w.Left(), w.Top(), 15360, 11520);
        map_width = 10600;
        w.Pic_RTG.Top(w.Pic_RTG.Top() + 120);
        w.Pic_DIR.Top(w.Pic_DIR.Top() + 240);
        w.Pic_Buttons.Top(w.Pic_Buttons.Top() + 360);
        w.LstMAP.Height(5150);
        w.Cmd_RSave.Visible(true);
        w.Cmd_MTT.Visible(true);
        // The status line under the map's middle, its bottom on the route list's.
        w.Pic_Status.Move(w.picMAP.Left() + (map_width - w.Pic_Status.Width()) / 2,
                          w.Pic_Buttons.Top() + w.Pic_Buttons.Height() - w.Pic_Status.Height(),
                          w.Pic_Status.Width(), w.Pic_Status.Height());
        map_height = w.Pic_Status.Top() - w.picMAP.Top() - 100;
        offset = 3360;
    } else {
        w.Move(w.Left(), w.Top(), 12000, 9000);
        // The small window ends above the lower places of the route list's column and under
        // the status line's design place: DONE takes the hidden M&TT's place and the status
        // line moves up to the map's bottom edge.
        w.Cmd_END.Top(w.Cmd_MTT.Top());
        w.Pic_Status.Top(w.picMAP.Top() + map_height + 5);
    }
    w.Move((h.screen_width() - w.Width()) / 2, (h.screen_height() - w.Height()) / 2, w.Width(),
           w.Height());
    w.Toolbar1.Width(w.Width());
    w.picMAP.Move(w.picMAP.Left(), w.picMAP.Top(), map_width, map_height);
    // A square drawing frame however tall the box is.
    w.picMAP.canvas().ScaleHeight(w.picMAP.canvas().ScaleWidth());
    for (ui::Control* c :
         {static_cast<ui::Control*>(&w.Pic_SEL), static_cast<ui::Control*>(&w.Pic_RTG),
          static_cast<ui::Control*>(&w.Pic_DIR), static_cast<ui::Control*>(&w.Pic_Buttons)})
        c->Left(c->Left() + offset);
    w.Pic_DEF.Move(w.Pic_RTG.Left(), w.Pic_RTG.Top(), w.Pic_DEF.Width(), w.Pic_DEF.Height());
    w.Pic_TRUNK.Move(w.Pic_DIR.Left(), w.Pic_DIR.Top(), w.Pic_TRUNK.Width(), w.Pic_TRUNK.Height());
    w.Pic_DIR.ZOrder(0);
    w.Pic_RTG.ZOrder(0);
    w.picMAP.ZOrder(0);
}

void Rout_Handlers::Form_Unload() {
    p_.frm_rapt().Unload();
    ots_.Unload();
    p_.frm_rdbg().Unload();
    p_.host().end_program();
}

} // namespace routebuilder
