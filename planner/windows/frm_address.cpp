/*
 * Runs the address book window on a list held in memory. NEW and EDIT unfold the input frame, and
 * ACCEPT builds a record from its boxes, puts it in the list and writes the whole list to the
 * book's file. REMOVE changes only the list, so this window writes a removal with the next ACCEPT.
 * OK and CANCEL both just hide the window; the mailer's recipients box, disabled by CANCEL,
 * carries the difference.
 */
#include "planner/windows/frm_address.h"

#include <string>
#include <tuple>
#include <vector>

#include "planner/data/program.h"
#include "planner/windows/address_book_file.h"
#include "planner/windows/mail_settings.h"
#include "platform/fs/files.h"
#include "platform/ui/host.h"

namespace planner {

namespace {

constexpr const char* kBoxTips[kAddressSlots] = {
    "Recipient Name [max. 30] .. ", "Email Address [max. 40] .. ", "Notes [max. 30] .. "};
constexpr const char* kSlotLabels[kAddressSlots] = {"NAME :", "Email Address :", "Notes :"};

ui::Font Courier9() {
    ui::Font f;
    f.name = "Courier New";
    f.size = 9;
    return f;
}

} // namespace

Frm_ADDRESS::Frm_ADDRESS(Program& program, ui::TextBox& recipients)
    : ui::Form(program.host(), "Frm_ADDRESS"), prg_(program), recipients_(recipients) {
    Caption("THE XVK EMAIL - ADDRESSBOOK");
    MinButton(false);
    MaxButton(false);
    Move(0, 0, 10680, 6000);
    add(Lbl_ADRTIT, "Lbl_ADRTIT");
    add(Lst_ADR, "Lst_ADR");
    add(Cmd_NEW, "Cmd_NEW");
    add(Cmd_EDIT, "Cmd_EDIT");
    add(Cmd_DEL, "Cmd_DEL");
    add(Cmd_OK, "Cmd_OK");
    add(Cmd_CANCEL, "Cmd_CANCEL");
    add(Frame_Address, "Frame_Address");
    // Each slot lies 420 below the one before, so the third box has its top at 1140, level with
    // ACCEPT to its right.
    for (int i = 0; i < kAddressSlots; ++i) {
        ui::Label& l = Lbl_ADRIN.add(i);
        ui::TextBox& t = Txt_ADRIN.add(i);
        l.Container(&Frame_Address);
        t.Container(&Frame_Address);
        l.Caption(kSlotLabels[i]);
        l.Move(120, 330 + 420 * i, 1800, 255);
        t.Move(2040, 300 + 420 * i, 6000, 315);
        t.ToolTipText(kBoxTips[i]);
    }
    add(Lbl_ADRIN, "Lbl_ADRIN");
    add(Txt_ADRIN, "Txt_ADRIN");
    add(Cmd_ACC, "Cmd_ACC");
    Cmd_ACC.Container(&Frame_Address);

    Lbl_ADRTIT.Caption("RECIPIENT NAME :              EMAIL ADDRESS :                         "
                       "NOTES :");
    Lbl_ADRTIT.Font(Courier9());
    Lbl_ADRTIT.Move(120, 120, 10320, 255);
    Lst_ADR.Font(Courier9());
    Lst_ADR.ToolTipText("Address List .. ");
    Lst_ADR.Move(120, 390, 10320, 2400);
    // A button is 1935 wide and the step is 2085, which leaves gaps of 150; the fifth starts at
    // 8460 and ends at 10395, inside the form's width.
    int left = 120;
    for (auto [b, caption, tip] :
         {std::tuple{&Cmd_NEW, "&NEW CONTACT", "Add a new Contact to the Addressbook .. "},
          std::tuple{&Cmd_EDIT, "&EDIT", "Edit the highlighted address .. "},
          std::tuple{&Cmd_DEL, "&REMOVE", "Remove the highlighted address .. "},
          std::tuple{&Cmd_OK, "&O K", "Add selected address in Mailer .. "},
          std::tuple{&Cmd_CANCEL, "&CANCEL", "Leave without adding any adress .. "}}) {
        b->Caption(caption);
        b->ToolTipText(tip);
        b->Move(left, 2880, 1935, 420);
        left += 2085;
    }
    Cmd_OK.Default(true);
    Cmd_CANCEL.Cancel(true);
    Frame_Address.Caption("ADDRESS :");
    Frame_Address.Move(120, 3480, 10320, 1680);
    Cmd_ACC.Caption("&ACCEPT");
    Cmd_ACC.ToolTipText("Accept data for Addressbook .. ");
    Cmd_ACC.Move(8280, 1140, 1815, 420);

    on_load = [this] { Form_Load(); };
    on_activate = [this] { Form_Activate(); };
    // The close box acts as CANCEL: the window stays loaded with its list.
    on_query_unload = [this](int& cancel, int mode) {
        // Only the close box is turned into CANCEL; an unload for another reason goes ahead.
        if (mode != ui::vbFormControlMenu) return;
        cancel = 1;
        Cmd_CANCEL_Click();
    };
    Lst_ADR.on_dbl_click = [this] { Cmd_OK_Click(); };
    Cmd_NEW.on_click = [this] { Cmd_NEW_Click(); };
    Cmd_EDIT.on_click = [this] { Cmd_EDIT_Click(); };
    Cmd_DEL.on_click = [this] { Cmd_DEL_Click(); };
    Cmd_OK.on_click = [this] { Cmd_OK_Click(); };
    Cmd_CANCEL.on_click = [this] { Cmd_CANCEL_Click(); };
    Cmd_ACC.on_click = [this] { Cmd_ACC_Click(); };
}

void Frm_ADDRESS::Form_Load() {
    // The height must be set before Top is worked out from it. With the frame at 3480 the
    // collapsed height is 3840, and the window sits 600 from the top if the screen leaves room,
    // else at 0.
    Height(Collapsed_Height());
    const int sh = host().screen_height(), sw = host().screen_width();
    Top(sh - Height() - 600 > 0 ? 600 : 0);
    Left(sw - Width() - 600);
}

void Frm_ADDRESS::Form_Activate() {
    // The number of fields comes from the settings and the number of boxes is fixed, so the loops
    // over them stop at the smaller one.
    for (int i = 0; i < prg_.fman.adr_fields && i < kAddressSlots; ++i) Txt_ADRIN(i).Text("");
}

void Frm_ADDRESS::EDITADR(int flag) {
    const MDL_FMAN& s = prg_.fman;
    // With flag -1 but no row selected the boxes are emptied as well.
    const int row = Lst_ADR.ListIndex();
    for (int i = 0; i < s.adr_fields && i < kAddressSlots; ++i)
        Txt_ADRIN(i).Text(flag == -1 && row >= 0
                              ? Field_Text(Lst_ADR.List(row), s.adr_layout, i, s.adr_reclen)
                              : std::string());
}

void Frm_ADDRESS::Cmd_NEW_Click() {
    Height(Open_Height());
    // The caption doubles as the mode: Cmd_ACC_Click looks for the word EDIT in it to choose
    // between replacing and adding. This text must therefore not contain that word.
    Frame_Address.Caption("IMPUT NEW ADDRESS : ");
    EDITADR(0);
}

void Frm_ADDRESS::Cmd_EDIT_Click() {
    if (Lst_ADR.ListIndex() < 0) return;
    Height(Open_Height());
    // Must keep the word EDIT, or ACCEPT would add a second record instead of replacing the
    // selected one.
    Frame_Address.Caption("EDIT ADDRESS : ");
    EDITADR(-1);
}

void Frm_ADDRESS::Cmd_DEL_Click() {
    const int row = Lst_ADR.ListIndex();
    if (row < 0) return;
    Lst_ADR.RemoveItem(row);
    // Selects a row again after the removal, or disables REMOVE and EDIT when the list has become
    // empty.
    Select_First();
}

void Frm_ADDRESS::Cmd_OK_Click() {
    // OK with nothing selected counts as CANCEL, so the mailer is not left expecting a recipient.
    if (Lst_ADR.ListIndex() < 0) {
        Cmd_CANCEL_Click();
        return;
    }
    Hide();
}

void Frm_ADDRESS::Cmd_CANCEL_Click() {
    // Nothing in this class enables the box again.
    recipients_.Enabled(false);
    Hide();
}

void Frm_ADDRESS::Select_First() {
    const bool rows = Lst_ADR.ListCount() > 0;
    if (rows) Lst_ADR.ListIndex(0);
    Cmd_DEL.Enabled(rows);
    Cmd_EDIT.Enabled(rows);
}

void Frm_ADDRESS::Cmd_ACC_Click() {
    MDL_FMAN& s = prg_.fman;
    std::vector<std::string> texts;
    for (int i = 0; i < s.adr_fields && i < kAddressSlots; ++i)
        texts.push_back(Txt_ADRIN(i).Text());
    const std::string rec = Address_Record(texts, s.adr_layout, s.adr_fields, s.adr_reclen);
    // Shows the field texts as they stand after Address_Record has had them.
    for (std::size_t i = 0; i < texts.size(); ++i) Txt_ADRIN(static_cast<int>(i)).Text(texts[i]);
    const int row = Lst_ADR.ListIndex();
    // A row removed while it was being edited leaves none selected: the input is kept as new.
    if (Frame_Address.Caption().find("EDIT") != std::string::npos && row >= 0)
        Lst_ADR.List(row, rec);
    else
        Lst_ADR.AddItem(rec);
    // The default path is stored in the settings, so later uses of adr_book find the same file.
    if (s.adr_book.empty()) s.adr_book = prg_.install().resolve("CONFIG\\DEFAULT.adr").string();
    std::vector<std::string> lines;
    for (int i = 0; i < Lst_ADR.ListCount(); ++i) lines.push_back(Lst_ADR.List(i));
    // Only an address book is ever written here, never another file a setting may name.
    const auto file = Address_Book_File(prg_.install(), s.adr_book);
    // A refused path and a failed write give the same message. In both cases the list keeps the
    // new record and the frame still folds up.
    if (!file || !prg_.install().place_of(*file).write_lines_atomic(lines))
        host().MsgBox("Could not write the Address Book :   " + s.adr_book,
                      ui::vbOKOnly | ui::vbCritical, "FILE ERROR ..");
    Select_First();
    Height(Collapsed_Height());
}

} // namespace planner
