// The printer preferences window: the font, its size, the page's top and left offsets and the
// rows a page holds, as the report window prints its lists.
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
    // `save` keeps the preferences file after OK has taken the boxes' values.
    Frm_PREF(Program& program, std::function<void()> save);

    ui::Label Lbl_PFONT, Lbl_PFTSZ, Lbl_PTOP, Lbl_PLEFT, Lbl_PROWS;
    ui::TextBox Txt_PFTSZ, Txt_PTOP, Txt_PLEFT, Txt_PROWS;
    ui::CommandButton Cmd_FONT, Cmd_OK, Cmd_Cancel;

    // Shows the font and fills the boxes from the printer settings.
    void Form_Load();
    void Cmd_FONT_Click();
    void Cmd_OK_Click();

private:
    Program& prg_;
    std::function<void()> save_;
};

} // namespace planner
