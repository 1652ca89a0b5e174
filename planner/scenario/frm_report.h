// The report window in its first form: the status trace, the hidden output, warning and note
// lists, the release button and the button panel, the map/text switch and the name and remark
// fields. Its caption names the report kind the calculation run set.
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

class Frm_REPORT : public ui::Form {
public:
    // Attaches its output list and name fields to the program (Program::attach_report) and
    // takes them back when it goes.
    explicit Frm_REPORT(Program& program);
    ~Frm_REPORT() override;

    ui::TextBox Txt_OUT, Txt_Pilot, Txt_Disp, Txt_Rem1, Txt_Rem2;
    ui::ListBox Lst_OUT, Lst_ATC, Lst_RC, Lst_OS, Lst_WARN, Lst_NOTE, Lst_ALTWARN, Lst_EROWARN,
        Lst_EROMAP;
    ui::Label Lbl_BlockTime;
    ui::PictureBox Pic_OUT;
    ui::CommandButton Cmd_RLS, Cmd_PRT, Cmd_MAP, Cmd_OK;

    // The controls the calculation writes.
    const ReportControls& controls() const { return links_; }

    // What OK does besides hiding: the main window enables its OUTPUT button and shows its
    // output tool-bar button again.
    std::function<void()> on_output_ready;

    void Form_Load();
    void Cmd_OK_Click();

private:
    Program& prg_;
    ReportControls links_;
};

} // namespace planner
