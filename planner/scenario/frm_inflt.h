// The in-flight / PBR dialog: the route's waypoints to start from or decide at, the airport
// field, and for in-flight planning the actual level, fuel and zero-fuel weight. OK records
// the choice in the planning state and the main window's captions, then unloads the dialog.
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
    ui::ListBox Lst_RTG;
    ui::PictureBox Pic_INFLT;
    ui::TextBox Txt_OFL, Txt_FUEL, Txt_ZFW_EFF;
    ui::CommandButton Cmd_PBR_APT, Cmd_IN_OK;

    const InfltControls& controls() const { return links_; }

    // The decision-point leg to the PBR airport as Lbl_PBR shows it, worked out by the engine
    // (set by the assembly; without it the PBR choice is recorded with the airport alone).
    std::function<std::string(int row, const std::string& airport)> pbr_leg;

    void Cmd_IN_OK_Click();

private:
    Program& prg_;
    Loading& ld_;
    InfltControls links_;
};

} // namespace planner
