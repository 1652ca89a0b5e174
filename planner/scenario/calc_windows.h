// The windows of this library that a calculation works with (report window, in-flight/PBR
// dialog, STOPS/EROPS window), offered to the engine as its CalcNeighbours. The main-window
// items that the main window's library will carry are kept here as stand-ins until it hands
// its own over; the output pass is set by the program's assembly (it lives in another library).
#pragma once

#include <memory>

#include "planner/engine/command/calc_neighbours.h"
#include "planner/scenario/frm_inflt.h"
#include "planner/scenario/frm_report.h"
#include "planner/scenario/frm_stops.h"
#include "platform/ui/label.h"
#include "platform/ui/menu.h"

namespace planner {

class Program;
class Loading;

class CalcWindows : public CalcNeighbours {
public:
    CalcWindows(Program& program, Loading& loading);

    Frm_REPORT report_window;
    Frm_INFLT inflt_window;
    Frm_STOPS stops_window;

    // Main-window items; the main window replaces them with its own through these pointers.
    ui::Menu* regpref;
    ui::Label *pbr_title, *despt_title;
    bool output_button_visible = true;
    // The output driver (not owned); without one the output calls do nothing.
    OutputPass* outputs = nullptr;

    const ReportControls& report() override { return report_window.controls(); }
    const InfltControls& inflt() override;
    ui::Menu& mnu_REGPref() override { return *regpref; }
    ui::Label& Lbl_PBRTIT() override { return *pbr_title; }
    ui::Label& Lbl_DESPT_TIT() override { return *despt_title; }
    void Output_Button(bool visible) override { output_button_visible = visible; }
    void Out_Gen() override;
    void RC_Report(int route_index) override;
    void EROPS_WPT() override;

private:
    Program& prg_;
    ui::Menu own_regpref_;
    ui::Label own_pbr_title_, own_despt_title_;
};

} // namespace planner
