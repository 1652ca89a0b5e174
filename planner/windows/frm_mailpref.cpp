/*
 * Lays out the sender preferences window and writes its contents to the settings file. Saving
 * gathers values from three places: the boxes here, the mailer values in prg_.fman, and the field
 * labels of the address window. The window is hidden and not unloaded by its buttons and its close
 * box, so the mailer can go on reading the boxes.
 */
#include "planner/windows/frm_mailpref.h"

#include <tuple>

#include "planner/data/program.h"
#include "planner/windows/frm_address.h"
#include "planner/windows/mail_settings.h"
#include "platform/fs/files.h"
#include "platform/ui/host.h"

namespace planner {

Frm_MAILPREF::Frm_MAILPREF(Program& program, Frm_ADDRESS& address)
    : ui::Form(program.host(), "Frm_MAILPREF"), prg_(program), address_(address) {
    Caption("EMAIL - OUTPUT PREFERENCES");
    MinButton(false);
    MaxButton(false);
    BorderStyle(4); // fixed tool window
    Move(0, 0, 5385, 2685);
    // Each row takes 330: the four rows stand at 120, 450, 780 and 1110, and the loop leaves top
    // at 1440 for the port and flags row.
    int top = 120;
    for (auto [label, lname, box, bname, caption, tip] :
         {std::tuple{&Lbl_FROM, "Lbl_FROM", &Txt_FROM, "Txt_FROM", "ADDRESS :", "Your Address .."},
          std::tuple{&Lbl_SMTP, "Lbl_SMTP", &Txt_SMTP, "Txt_SMTP",
                     "OUT-SMTP :", "Your outgoing mail server (SMTP), e.g. smtp.example.org .. "},
          std::tuple{&Lbl_USER, "Lbl_USER", &Txt_USER, "Txt_USER",
                     "Username :", "Your Username .. "},
          std::tuple{&Lbl_PASSW, "Lbl_PASSW", &Txt_PASSW, "Txt_PASSW",
                     "Password :", "Your Password .. "}}) {
        add(*label, lname);
        add(*box, bname);
        label->Caption(caption);
        label->Move(120, top + 30, 1200, 255);
        box->Move(1320, top, 3840, 315);
        box->ToolTipText(tip);
        top += 330;
    }
    Txt_PASSW.PasswordChar('*');
    add(Lbl_PORT, "Lbl_PORT");
    add(Txt_PORT, "Txt_PORT");
    add(Lbl_FLAGS, "Lbl_FLAGS");
    add(Txt_FLAGS, "Txt_FLAGS");
    Lbl_PORT.Caption("Port :");
    Lbl_PORT.Move(120, top + 30, 1200, 255);
    Txt_PORT.Move(1320, top, 855, 315);
    Txt_PORT.Text("25");
    Txt_PORT.ToolTipText("The Port Number for email is usually the 25 .. ");
    Lbl_FLAGS.Caption("FLAGS :");
    Lbl_FLAGS.Move(2400, top + 30, 900, 255);
    Txt_FLAGS.Move(3360, top, 855, 315);
    Txt_FLAGS.Text("0");
    Txt_FLAGS.ToolTipText("The flags default value is 7 .. ");
    add(Cmd_OK, "Cmd_OK");
    add(Cmd_CANCEL, "Cmd_CANCEL");
    Cmd_OK.Caption("&O K");
    Cmd_OK.Default(true);
    // Below the port and flags row, within the window's height.
    Cmd_OK.Move(3840, 1845, 1320, 375);
    Cmd_CANCEL.Caption("&CANCEL");
    Cmd_CANCEL.Cancel(true);
    Cmd_CANCEL.Move(2400, 1845, 1320, 375);
    on_load = [this] { Form_Load(); };
    Cmd_OK.on_click = [this] { Cmd_OK_Click(); };
    Cmd_CANCEL.on_click = [this] { Hide(); };
    // The close box acts as CANCEL: the typed settings stay in the boxes.
    on_query_unload = [this](int& cancel, int mode) {
        // Only the close box is turned into a Hide. Other unloads, such as the one the mailer
        // makes when it goes, must pass, or this window would stay loaded.
        if (mode != ui::vbFormControlMenu) return;
        cancel = 1;
        Hide();
    };
}

void Frm_MAILPREF::Form_Load() {
    center_on_screen();
}

bool Frm_MAILPREF::Save_CFG() {
    MDL_FMAN& s = prg_.fman;
    // The typed port and flags go into prg_.fman before the file is written, so the next mail uses
    // them even if the write fails.
    s.mail_port = Whole_Number(Txt_PORT.Text(), true);
    s.mail_flags = Whole_Number(Txt_FLAGS.Text(), true);
    EmailCfgValues v;
    v.author = Txt_FROM.Text();
    v.port = s.mail_port;
    v.flags = s.mail_flags;
    v.book = s.adr_book;
    v.smtp = Txt_SMTP.Text();
    v.user = Txt_USER.Text();
    v.password = Txt_PASSW.Text();
    v.reclen = s.adr_reclen;
    // Labels come from the address window and the layout from prg_.fman; both must describe the
    // same slots in the same order.
    for (int i = 0; i < kAddressSlots; ++i) v.labels.push_back(address_.Lbl_ADRIN(i).Caption());
    v.layout = s.adr_layout;
    // The file holds the server password: readable by its owner only.
    if (prg_.install()
            .place("CONFIG\\EMAIL.CFG")
            .write_private_atomic(platform::text::join_crlf(Email_Cfg_Lines(v))))
        return true;
    host().MsgBox("Could not write the Email Preferences :   CONFIG\\EMAIL.CFG",
                  ui::vbOKOnly | ui::vbCritical, "FILE ERROR ..");
    return false;
}

// Hides whatever the outcome, as Save_CFG has already told the user about a failure.
void Frm_MAILPREF::Cmd_OK_Click() {
    Save_CFG();
    Hide();
}

} // namespace planner
