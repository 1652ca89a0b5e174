/*
 * Builds the weather window in its constructor: caption, size and named child controls, with the
 * four array labels given placeholder captions before the array itself is added. The close button
 * hides the form.
 */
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
    // The button is a member, so the captured `this` outlives the handler.
    Cmd_Close.on_click = [this] { Hide(); };
}

} // namespace planner
