#include "planner/windows/side_windows.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/program.h"
#include "planner/data/waypoint_winds.h"
#include "platform/fs/paths.h"
#include "platform/ui/host.h"
#include "shared/uwx/uwx_create.h"
#include "shared/uwx/uwx_paths.h"

namespace planner {

namespace {

// The grid step of a new manual database and of the position lists, degrees.
constexpr int kManualGridStep = 5;

std::string Degrees(int v, char plus, char minus) {
    char b[16];
    std::snprintf(b, sizeof b, "%03d%c", v < 0 ? -v : v, v < 0 ? minus : plus);
    return b;
}

} // namespace

frm_Wind::frm_Wind(Program& program) : ui::Form(program.host(), "frm_Wind"), prg_(program) {
    Caption(kWindTitle);
    Move(0, 0, 11000, 7930);
    add(Frame_DB, "Frame_DB");
    add(Lst_ALVL, "Lst_ALVL");
    add(Lst_LAT, "Lst_LAT");
    add(Lst_LON, "Lst_LON");
    add(Lbl_DBFILE, "Lbl_DBFILE");
    add(Pic_WDB, "Pic_WDB");
    add(Pic_WPT, "Pic_WPT");
    add(Lst_WPT, "Lst_WPT");
    add(Cmd_EXIT, "Cmd_EXIT");
    Frame_DB.Caption("EDIT DATA BASE");
    Frame_DB.Move(120, 120, 10700, 1200);
    Cmd_EXIT.Caption("LIST &DONE");
    Lbl_DBFILE.Caption("MANUAL.UWB");
    on_load = [this] { Form_Load(); };
    // LIST DONE: in the waypoint layout the edited winds go back into the calculation first.
    Cmd_EXIT.on_click = [this] {
        if (Pic_WPT.Visible()) Copy_Waypoint_Winds(Lst_WPT, prg_.frm_dbg());
        Hide();
    };
}

void frm_Wind::Form_Load() {
    Lst_ALVL.Clear();
    for (const char* l : kWindLevels) Lst_ALVL.AddItem(l);
    Lst_LAT.Clear();
    for (int lat = 90; lat >= -90; lat -= kManualGridStep) Lst_LAT.AddItem(Degrees(lat, 'N', 'S'));
    Lst_LON.Clear();
    for (int lon = 180; lon >= -180; lon -= kManualGridStep)
        Lst_LON.AddItem(Degrees(lon, 'E', 'W'));
    // The manual database is made when the installation has none, on the grid of the lists.
    const platform::fs::Installation& inst = prg_.install();
    if (!inst.folder_exists("Weather\\UWX")) inst.make_folder("Weather\\UWX");
    Lbl_DBFILE.Caption(std::string(shared::uwx::kManualDatabase));
    if (!inst.file_exists("Weather\\UWX\\MANUAL.UWB")) {
        if (shared::uwx::create_db(inst.resolve("Weather\\UWX\\MANUAL.UWB"), kManualGridStep) ==
            shared::uwx::UwxStatus::ok)
            host().MsgBox("Created new File : MANUAL.UWB !", ui::vbOKOnly | ui::vbInformation,
                          "CREATE WIND DATABASE");
        else // a read-only folder: the manual winds cannot be kept, and the user must know
            host().MsgBox("File : Weather\\UWX\\MANUAL.UWB can not be created ..  ",
                          ui::vbOKOnly | ui::vbExclamation, "FILE ERROR ..");
    }
    prg_.fman.wind_title = kWindTitle;
    frm_MANAGER& m = prg_.frm_manager();
    ui::FileListBox scan;
    scan.Path(prg_.install().suite_path("Weather\\UWX"));
    scan.Pattern("*.??U");
    if (scan.ListCount() > 0) m.Opt_DB.Enabled(true);
    if (Lbl_DBFILE.Caption().find('.') != std::string::npos) m.Opt_RTG.Enabled(true);
}

void frm_Wind::Database_Layout() {
    Height(7930);
    Left((host().screen_width() - Width()) / 2);
    Pic_WDB.Visible(true);
    Pic_WPT.Visible(false);
}

void frm_Wind::Waypoint_Layout() {
    Height(Frame_DB.Top() + 360);
    Left((host().screen_width() - Width()) / 2);
    Pic_WDB.Visible(false);
    Pic_WPT.Visible(true);
}

Frm_METAR::Frm_METAR(Program& program) : ui::Form(program.host(), "Frm_METAR") {
    Caption("XVK - WEATHER");
    Move(0, 0, 11000, 8000);
    add(Pic_OUT, "Pic_OUT");
    add(Pic_DB, "Pic_DB");
    add(Lbl_LastDLOAD, "Lbl_LastDLOAD");
    for (int i = 0; i < 4; ++i) Lbl_Wsel.add(i).Caption("none*");
    add(Lbl_Wsel, "Lbl_Wsel");
    add(Cmd_Close, "Cmd_Close");
    Cmd_Close.Caption("&DONE");
    Cmd_Close.Cancel(true);
    Cmd_Close.on_click = [this] { Hide(); };
}

Frm_SCHEDULE::Frm_SCHEDULE(Program& program)
    : ui::Form(program.host(), "Frm_SCHEDULE"), prg_(program) {
    Caption("XVK - SCHEDULE PLANNER");
    Move(0, 0, 11000, 8000);
    add(Cbo_AIRLN, "Cbo_AIRLN");
    add(Cbo_ACFT, "Cbo_ACFT");
    add(Cmd_DONE, "Cmd_DONE");
    Cbo_AIRLN.Style(ui::vbComboDropdownList);
    Cbo_ACFT.Style(ui::vbComboDropdownList);
    Cmd_DONE.Caption("D&ONE");
    Cmd_DONE.Cancel(true);
    on_load = [this] { Form_Load(); };
    Cmd_DONE.on_click = [this] { Unload(); };
}

void Frm_SCHEDULE::Form_Load() {
    frm_MANAGER& m = prg_.frm_manager();
    Cbo_AIRLN.Clear();
    for (int i = 0; i < m.Cbo_AIRLN.ListCount(); ++i) Cbo_AIRLN.AddItem(m.Cbo_AIRLN.List(i));
    Cbo_ACFT.Clear();
    ui::FileListBox scan;
    scan.Path(prg_.install().suite_path("Aircraft"));
    scan.Pattern("*.AIR");
    for (int i = 0; i < scan.ListCount(); ++i) {
        std::ifstream in(prg_.install().resolve("Aircraft\\" + scan.List(i)), std::ios::binary);
        std::string line;
        if (!std::getline(in, line)) continue;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Cbo_ACFT.AddItem(line);
    }
}

} // namespace planner
