// The main program's upper-wind editor offered to the calculation, so that the engine reads the
// database the editor has open and shows the same window for manual route winds.
#pragma once

#include "planner/engine/winds/wind_window.h"
#include "planner/windows/frm_wind.h"

namespace planner {

class Wind_Window_Link : public Wind_Window {
public:
    explicit Wind_Window_Link(frm_Wind& w) : w_(w) {}
    ui::Form& form() override { return w_; }
    ui::ListBox& Lst_WPT() override { return w_.Lst_WPT; }
    ui::Label& Lbl_DBFILE() override { return w_.Lbl_DBFILE; }
    void Show_Waypoints() override {
        w_.Waypoint_Layout();
        w_.ShowModal();
    }

private:
    frm_Wind& w_;
};

} // namespace planner
