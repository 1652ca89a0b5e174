// The mailer: one plain-text message (recipients, subject, text) handed to the mail library.
// Callers load it, may preset Txt_SUBJ and Txt_MAIL, and show it modally; it loads its address
// book and sender preferences windows with it and unloads them when it goes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "planner/windows/frm_address.h"
#include "planner/windows/frm_mailpref.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/text_box.h"

namespace planner {

class Program;

// The mail library's one operation: server, port, flags, user name, password, sender,
// recipients, subject, text; 0 when sent, else an error value.
using MailSender = std::function<std::int32_t(
    std::string_view, std::int32_t, std::int32_t, std::string_view, std::string_view,
    std::string_view, std::string_view, std::string_view, std::string_view)>;

class Frm_MAILER : public ui::Form {
public:
    explicit Frm_MAILER(Program& program);

    ui::CommandButton Cmd_TO;
    ui::TextBox Txt_TO;
    ui::Label Lbl_SUBJ;
    ui::TextBox Txt_SUBJ;
    ui::TextBox Txt_MAIL;
    ui::PictureBox Pic_SEND;
    ui::CommandButton Cmd_CLR_Mail, Cmd_ADD, Cmd_SEND, Cmd_DONE;
    ui::Label Lbl_STATUS;
    ui::Menu mnu_PREF, mnu_OpenADR, mnu_ps1, mnu_LoadDef, mnu_SaveDef;

    Frm_ADDRESS& Address_Book() { return address_; }
    Frm_MAILPREF& Preferences() { return pref_; }
    // Tests hand over a sender of their own; the mail library otherwise.
    void Set_Sender(MailSender send) { send_ = std::move(send); }

    void Form_Load();
    // Reads CONFIG\EMAIL.CFG into the mailer values, the preference boxes and the field table.
    void Load_CFG();
    // Reads the address book in use into the address list.
    void Load_Address();
    void Cmd_TO_Click();
    void Cmd_ADD_Click();
    void Cmd_SEND_Click();
    void Cmd_CLR_Mail_Click();
    void mnu_OpenADR_Click();

private:
    // The built-in field table for the slots EMAIL.CFG left undefined.
    void Complete_Fields(std::string* title);

    Program& prg_;
    Frm_ADDRESS address_;
    Frm_MAILPREF pref_;
    MailSender send_;
    // The recipient the last send failed on, where the mail library names it.
    std::string refused_;
};

} // namespace planner
