// The printer preferences dialog "PRINTER PREFERENCES": the printer, the printer font, the font
// size, the rows per page and the top and left borders of printed reports. Each box is checked
// when it loses the focus; OK stores the four numbers and writes the preferences file, the
// close box stores none of them.
#pragma once

#include <functional>

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

namespace planner {

class Program;

class Frm_PREF : public ui::Form {
public:
    // `save` writes the preferences file after OK has taken the boxes' values.
    Frm_PREF(Program& program, std::function<void()> save);

    ui::CommandButton Cmd_Ptype, Cmd_PFONT, Cmd_OK;
    ui::Label Lbl_PFONT, Label1, Label2, Label3, Label4;
    ui::TextBox Txt_FTSZ, Txt_Rows, Txt_Top, Txt_Left;

    // Runs when a new printer font was chosen: the report window turns printing on again.
    std::function<void()> on_new_font;

    void Form_Load();
    void Cmd_Ptype_Click();
    void Cmd_PFONT_Click();
    void Cmd_OK_Click();
    // The box checks: an entry outside the box's range becomes the setting's current value.
    void Txt_FTSZ_LostFocus();
    void Txt_Rows_LostFocus();
    void Txt_Top_LostFocus();
    void Txt_Left_LostFocus();

private:
    Program& prg_;
    std::function<void()> save_;
};

} // namespace planner
