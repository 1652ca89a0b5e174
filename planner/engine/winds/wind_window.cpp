/*
 * Sets up the small wind form, whose one button carries the list's winds into the calculation rows
 * and closes it.
 */
#include "planner/engine/winds/wind_window.h"

#include "planner/data/waypoint_winds.h"
#include "shared/uwx/uwx_paths.h"

namespace planner {

Least_Wind_Window::Least_Wind_Window(ui::Host& host, Frm_DBG& dbg)
    : ui::Form(host, "frm_Wind"), dbg_(dbg) {
    add(Lst_WPT_, "Lst_WPT");
    add(Lbl_DBFILE_, "Lbl_DBFILE");
    add(Cmd_EXIT, "Cmd_EXIT");
    Caption("XVK - UPPER WINDS EDITOR");
    Lbl_DBFILE_.Caption(std::string(shared::uwx::kManualDatabase));
    Cmd_EXIT.Caption("LIST &DONE");
    Cmd_EXIT.on_click = [this] { Cmd_EXIT_Click(); };
}

void Least_Wind_Window::Cmd_EXIT_Click() {
    // Copied before hiding, so the rows hold the winds when the modal show returns.
    Copy_Waypoint_Winds(Lst_WPT_, dbg_);
    Hide();
}

} // namespace planner
