// The neighbouring windows of the main program in the form the main window uses them: their
// controls, captions and load steps. Their own editing work grows on these classes.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/buttons.h"
#include "platform/ui/control_array.h"
#include "platform/ui/file_list.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"
#include "platform/ui/picture_box.h"

namespace planner {

class Program;

// Weather window.
class Frm_METAR : public ui::Form {
public:
    explicit Frm_METAR(Program& program);
    ui::PictureBox Pic_OUT, Pic_DB;
    ui::Label Lbl_LastDLOAD;
    ui::ControlArray<ui::Label> Lbl_Wsel;
    ui::CommandButton Cmd_Close;
};

} // namespace planner
