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

namespace planner {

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
