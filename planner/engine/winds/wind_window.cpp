#include "planner/engine/winds/wind_window.h"

#include "planner/data/calc_row.h"
#include "planner/data/frm_dbg.h"
#include "shared/text/columns.h"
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
    ui::ListBox& calc = dbg_.Lst_Calc;
    for (int i = 0; i < Lst_WPT_.ListCount() && i < calc.ListCount(); ++i) {
        std::string row = calc.List(i);
        put(row, calc::WindBlock, shared::Cols(Lst_WPT_.List(i), 50, 61));
        calc.List(i, std::move(row));
    }
    Hide();
}

} // namespace planner
