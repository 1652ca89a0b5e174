// The mailer's sender preferences: address, server, login, port and flags; O K keeps them in
// CONFIG\EMAIL.CFG. The boxes are the working settings: SEND reads them even after CANCEL.
#pragma once

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

namespace planner {

class Program;
class Frm_ADDRESS;

class Frm_MAILPREF : public ui::Form {
public:
    // The address book window lends its field labels and layout to the settings file.
    Frm_MAILPREF(Program& program, Frm_ADDRESS& address);

    ui::Label Lbl_FROM, Lbl_SMTP, Lbl_USER, Lbl_PASSW, Lbl_PORT, Lbl_FLAGS;
    ui::TextBox Txt_FROM, Txt_SMTP, Txt_USER, Txt_PASSW, Txt_PORT, Txt_FLAGS;
    ui::CommandButton Cmd_OK, Cmd_CANCEL;

    void Form_Load();
    // Writes EMAIL.CFG whole from the boxes and the mailer values; false (after saying so) when
    // it could not be written, the old file then kept.
    bool Save_CFG();
    void Cmd_OK_Click();

private:
    Program& prg_;
    Frm_ADDRESS& address_;
};

} // namespace planner
