#include "planner/windows/frm_pref.h"

#include "planner/data/program.h"
#include "platform/ui/host.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"

namespace planner {

namespace {

constexpr int kPrinterSetup = 64;    // the set-up dialog instead of the print dialog
constexpr int kPrinterFonts = 259;   // screen and printer fonts, with effects
constexpr const char* kNumber = "0"; // the boxes show whole numbers

// Keeps the box's text when the number it begins with lies in lo..hi, else shows `current`.
void Check_Box(ui::TextBox& box, double lo, double hi, double current) {
    const double v = shared::Val(box.Text());
    if (v < lo || v > hi) box.Text(shared::Format(current, kNumber));
}

} // namespace

Frm_PREF::Frm_PREF(Program& program, std::function<void()> save)
    : ui::Form(program.host(), "Frm_PREF"), prg_(program), save_(std::move(save)) {
    Caption("PRINTER PREFERENCES");
    BorderStyle(1); // fixed single
    MinButton(false);
    MaxButton(false);
    Move(0, 0, 6000, 3420);
    const struct {
        ui::Control* control;
        const char* name;
        int left, top, width, height;
    } places[] = {
        {&Cmd_Ptype, "Cmd_Ptype", 240, 120, 1695, 495},
        {&Cmd_PFONT, "Cmd_PFONT", 240, 720, 1695, 495},
        {&Lbl_PFONT, "Lbl_PFONT", 2040, 840, 3735, 255},
        {&Label1, "Label1", 240, 1320, 1695, 255},
        {&Txt_FTSZ, "Txt_FTSZ", 2040, 1320, 855, 285},
        {&Label2, "Label2", 240, 1680, 1575, 255},
        {&Txt_Rows, "Txt_Rows", 2040, 1680, 855, 285},
        {&Label3, "Label3", 3120, 1320, 1575, 255},
        {&Txt_Top, "Txt_Top", 4920, 1320, 855, 285},
        {&Label4, "Label4", 3120, 1680, 1575, 255},
        {&Txt_Left, "Txt_Left", 4920, 1680, 855, 285},
        {&Cmd_OK, "Cmd_OK", 2160, 2760, 2055, 495},
    };
    for (const auto& p : places) {
        add(*p.control, p.name);
        p.control->Move(p.left, p.top, p.width, p.height);
    }
    Cmd_Ptype.Caption("PRINTER &SELECT");
    Cmd_PFONT.Caption("PRINTER &FONT");
    Label1.Caption("Font Size [Pica]  :");
    Label2.Caption("Rows/Page :");
    Label3.Caption("Border Top [-TWIPS] :");
    Label4.Caption("Border Left [-TWIPS] :");
    Cmd_OK.Caption("&O K");

    on_load = [this] { Form_Load(); };
    Cmd_Ptype.on_click = [this] { Cmd_Ptype_Click(); };
    Cmd_PFONT.on_click = [this] { Cmd_PFONT_Click(); };
    Cmd_OK.on_click = [this] { Cmd_OK_Click(); };
    Txt_FTSZ.on_lost_focus = [this] { Txt_FTSZ_LostFocus(); };
    Txt_Rows.on_lost_focus = [this] { Txt_Rows_LostFocus(); };
    Txt_Top.on_lost_focus = [this] { Txt_Top_LostFocus(); };
    Txt_Left.on_lost_focus = [this] { Txt_Left_LostFocus(); };
}

void Frm_PREF::Form_Load() {
    center_on_screen();
    const MDL_FMAN& s = prg_.fman;
    Lbl_PFONT.Caption(s.pfont);
    Txt_FTSZ.Text(shared::Format(s.pftsz, kNumber));
    Txt_Top.Text(shared::Format(s.ptop, kNumber));
    Txt_Left.Text(shared::Format(s.pleft, kNumber));
    Txt_Rows.Text(shared::Format(s.prows, kNumber));
}

void Frm_PREF::Txt_FTSZ_LostFocus() {
    Check_Box(Txt_FTSZ, 8, 28, prg_.fman.pftsz);
}

void Frm_PREF::Txt_Rows_LostFocus() {
    Check_Box(Txt_Rows, 10, 70, prg_.fman.prows);
}

void Frm_PREF::Txt_Top_LostFocus() {
    Check_Box(Txt_Top, -5000, 0, prg_.fman.ptop);
}

void Frm_PREF::Txt_Left_LostFocus() {
    Check_Box(Txt_Left, -5000, 0, prg_.fman.pleft);
}

void Frm_PREF::Cmd_Ptype_Click() {
    // The printer chosen there takes the later prints; a cancel changes nothing.
    ui::PrinterDialogRequest r;
    r.flags = kPrinterSetup;
    host().printer_dialog(r);
}

void Frm_PREF::Cmd_PFONT_Click() {
    ui::FontDialogRequest r;
    r.font.name = prg_.fman.pfont;
    r.flags = kPrinterFonts;
    if (!host().font_dialog(r)) return;
    // Only the name is taken; the font already set changes nothing.
    if (r.font.name.empty() || r.font.name == prg_.fman.pfont) return;
    prg_.fman.pfont = r.font.name;
    Lbl_PFONT.Caption(prg_.fman.pfont);
    if (on_new_font) on_new_font();
}

void Frm_PREF::Cmd_OK_Click() {
    // The boxes are checked once more, so that OK stores only checked values however the
    // focus reached it.
    Txt_FTSZ_LostFocus();
    Txt_Rows_LostFocus();
    Txt_Top_LostFocus();
    Txt_Left_LostFocus();
    MDL_FMAN& s = prg_.fman;
    s.pftsz = shared::Val(Txt_FTSZ.Text());
    s.pleft = shared::Val(Txt_Left.Text());
    s.prows = shared::Val(Txt_Rows.Text());
    s.ptop = shared::Val(Txt_Top.Text());
    if (save_) save_();
    Unload();
}

} // namespace planner
