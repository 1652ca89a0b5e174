// The in-flight / PBR dialog: the route's waypoints to start from or decide at, the airport
// field, and for in-flight planning the actual level, fuel and zero-fuel weight. OK records
// the choice in the planning state and the main window's captions (in PBR planning with the
// estimate of the leg to the PBR airport), then hides the dialog; its entries stay for the
// outputs and segment files that read them.
#pragma once

#include <functional>

#include "planner/engine/command/calc_neighbours.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/text_box.h"

namespace planner {

class Program;
class Loading;

class Frm_INFLT : public ui::Form {
public:
    Frm_INFLT(Program& program, Loading& loading);

    ui::Label Lbl_RTG, Lbl_PBR_APT_TIT, Lbl_PBR_APT;
    ui::Label Lbl_OFL, Lbl_FUEL, Lbl_ZFW_EFF; // the captions of the in-flight entries
    ui::ListBox Lst_RTG;
    ui::PictureBox Pic_PBR, Pic_INFLT;
    ui::TextBox Txt_OFL, Txt_FUEL, Txt_ZFW_EFF;
    ui::CommandButton Cmd_PBR_APT, Cmd_IN_OK;

    const InfltControls& controls() const { return links_; }

    // The estimate of the leg to the PBR airport, set by the set-up commands (they hold the
    // calculation); without it a PBR choice is recorded with the airport alone.
    Pbr_Leg_Estimate pbr_leg;
    // Shows the airport picker modally for this dialog's airport field (apt_target 11); set by
    // the main program, which owns the picker.
    std::function<void()> pick_airport;

    void Form_Load();
    void Lst_RTG_Click();
    void Txt_OFL_LostFocus();
    void Txt_FUEL_LostFocus();
    void Txt_ZFW_EFF_LostFocus();
    void Cmd_PBR_APT_Click();
    void Cmd_IN_OK_Click();

private:
    // False when the estimate refused the choice (the dialog then stays open).
    bool Pbr_Branch(int row);
    void Inflight_Branch(int row);
    void Choose_Route_File();

    Program& prg_;
    Loading& ld_;
    InfltControls links_;
};

} // namespace planner
