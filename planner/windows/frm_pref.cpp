#include "planner/windows/frm_pref.h"

#include <initializer_list>
#include <tuple>

#include "planner/data/program.h"
#include "platform/ui/host.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"

namespace planner {

namespace {

std::string Font_Text(const std::string& pfont) {
    return pfont.empty() ? "Printer Font : (printer default)" : "Printer Font : " + pfont;
}

} // namespace

Frm_PREF::Frm_PREF(Program& program, std::function<void()> save)
    : ui::Form(program.host(), "Frm_PREF"), prg_(program), save_(std::move(save)) {
    Caption("PRINTER PREFERENCES");
    MinButton(false);
    MaxButton(false);
    Move(0, 0, 5400, 3300);
    add(Lbl_PFONT, "Lbl_PFONT");
    add(Cmd_FONT, "Cmd_FONT");
    add(Lbl_PFTSZ, "Lbl_PFTSZ");
    add(Txt_PFTSZ, "Txt_PFTSZ");
    add(Lbl_PTOP, "Lbl_PTOP");
    add(Txt_PTOP, "Txt_PTOP");
    add(Lbl_PLEFT, "Lbl_PLEFT");
    add(Txt_PLEFT, "Txt_PLEFT");
    add(Lbl_PROWS, "Lbl_PROWS");
    add(Txt_PROWS, "Txt_PROWS");
    add(Cmd_OK, "Cmd_OK");
    add(Cmd_Cancel, "Cmd_Cancel");
    Lbl_PFONT.Move(120, 180, 3600, 255);
    Cmd_FONT.Caption("&FONT ...");
    Cmd_FONT.Move(3840, 120, 1320, 375);
    int top = 660;
    for (auto [label, box, caption] :
         std::initializer_list<std::tuple<ui::Label*, ui::TextBox*, const char*>>{
             {&Lbl_PFTSZ, &Txt_PFTSZ, "Font Size :"},
             {&Lbl_PTOP, &Txt_PTOP, "Top Offset :"},
             {&Lbl_PLEFT, &Txt_PLEFT, "Left Offset :"},
             {&Lbl_PROWS, &Txt_PROWS, "Rows per Page :"}}) {
        label->Caption(caption);
        label->Move(120, top + 30, 1800, 255);
        box->Move(2040, top, 1080, 315);
        top += 420;
    }
    Cmd_OK.Caption("&O K");
    Cmd_OK.Default(true);
    Cmd_OK.Move(3840, 2280, 1320, 420);
    Cmd_Cancel.Caption("&CANCEL");
    Cmd_Cancel.Cancel(true);
    Cmd_Cancel.Move(2400, 2280, 1320, 420);
    on_load = [this] { Form_Load(); };
    Cmd_FONT.on_click = [this] { Cmd_FONT_Click(); };
    Cmd_OK.on_click = [this] { Cmd_OK_Click(); };
    Cmd_Cancel.on_click = [this] { Unload(); };
}

void Frm_PREF::Form_Load() {
    center_on_screen();
    const MDL_FMAN& s = prg_.fman;
    Lbl_PFONT.Caption(Font_Text(s.pfont));
    Txt_PFTSZ.Text(shared::Format(s.pftsz, "0"));
    Txt_PTOP.Text(shared::Format(s.ptop, "0"));
    Txt_PLEFT.Text(shared::Format(s.pleft, "0"));
    Txt_PROWS.Text(shared::Format(s.prows, "0"));
}

void Frm_PREF::Cmd_FONT_Click() {
    ui::FontDialogRequest r;
    r.title = "Printer Font";
    if (!prg_.fman.pfont.empty()) r.font.name = prg_.fman.pfont;
    r.font.size = prg_.fman.pftsz > 0 ? prg_.fman.pftsz : r.font.size;
    if (!host().font_dialog(r)) return;
    prg_.fman.pfont = r.font.name;
    Lbl_PFONT.Caption(Font_Text(prg_.fman.pfont));
}

void Frm_PREF::Cmd_OK_Click() {
    MDL_FMAN& s = prg_.fman;
    s.pftsz = shared::Val(Txt_PFTSZ.Text());
    s.pleft = shared::Val(Txt_PLEFT.Text());
    s.prows = shared::Val(Txt_PROWS.Text());
    s.ptop = shared::Val(Txt_PTOP.Text());
    if (save_) save_();
    Unload();
}

} // namespace planner
