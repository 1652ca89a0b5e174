// The mailer's address book window: the working copy of the address book in use, records put
// together from the address field table, and the choice of one recipient for TO/CC.
#pragma once

#include "platform/ui/buttons.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"
#include "platform/ui/text_box.h"

namespace planner {

class Program;

class Frm_ADDRESS : public ui::Form {
public:
    // `recipients` is the mailer's box that CANCEL disables to tell the mailer nothing was chosen.
    Frm_ADDRESS(Program& program, ui::TextBox& recipients);

    ui::Label Lbl_ADRTIT;
    ui::ListBox Lst_ADR;
    ui::CommandButton Cmd_NEW, Cmd_EDIT, Cmd_DEL, Cmd_OK, Cmd_CANCEL;
    ui::Frame Frame_Address;
    ui::ControlArray<ui::Label> Lbl_ADRIN;
    ui::ControlArray<ui::TextBox> Txt_ADRIN;
    ui::CommandButton Cmd_ACC;

    void Form_Load();
    void Form_Activate();
    // -1: the field boxes take the selected row's fields; else they are emptied.
    void EDITADR(int flag);
    void Cmd_NEW_Click();
    void Cmd_EDIT_Click();
    void Cmd_DEL_Click();
    void Cmd_OK_Click();
    void Cmd_CANCEL_Click();
    void Cmd_ACC_Click();
    // REMOVE and EDIT enabled when the list has rows, the first one then selected.
    void Select_First();
    // The collapsed height: the input frame below the visible area.
    int Collapsed_Height() const { return Frame_Address.Top() + 360; }
    int Open_Height() const { return Frame_Address.Top() + Frame_Address.Height() + 480; }

private:
    Program& prg_;
    ui::TextBox& recipients_;
};

} // namespace planner
