#include "planner/scenario/frm_report.h"

#include "planner/data/program.h"

namespace planner {

Frm_REPORT::Frm_REPORT(Program& program) : ui::Form(program.host(), "Frm_REPORT"), prg_(program) {
    add(Txt_OUT, "Txt_OUT");
    add(Txt_Pilot, "Txt_Pilot");
    add(Txt_Disp, "Txt_Disp");
    add(Txt_Rem1, "Txt_Rem1");
    add(Txt_Rem2, "Txt_Rem2");
    add(Lst_OUT, "Lst_OUT");
    add(Lst_ATC, "Lst_ATC");
    add(Lst_RC, "Lst_RC");
    add(Lst_OS, "Lst_OS");
    add(Lst_WARN, "Lst_WARN");
    add(Lst_NOTE, "Lst_NOTE");
    add(Lst_ALTWARN, "Lst_ALTWARN");
    add(Lst_EROWARN, "Lst_EROWARN");
    add(Lst_EROMAP, "Lst_EROMAP");
    add(Lbl_BlockTime, "Lbl_BlockTime");
    add(Pic_OUT, "Pic_OUT");
    add(Cmd_RLS, "Cmd_RLS");
    add(Cmd_PRT, "Cmd_PRT");
    add(Cmd_MAP, "Cmd_MAP");
    add(Cmd_OK, "Cmd_OK");
    Txt_OUT.MultiLine(true);
    Txt_OUT.Locked(true);
    for (ui::ListBox* l : {&Lst_OUT, &Lst_ATC, &Lst_RC, &Lst_OS, &Lst_WARN, &Lst_NOTE, &Lst_ALTWARN,
                           &Lst_EROWARN, &Lst_EROMAP})
        l->Visible(false);
    Lbl_BlockTime.Visible(false);
    Cmd_RLS.Caption("&RLS");
    Cmd_PRT.Caption("&PRT");
    Cmd_MAP.Caption("MAP");
    Cmd_OK.Caption("&OK");
    for (ui::Control* c : {static_cast<ui::Control*>(&Cmd_RLS), static_cast<ui::Control*>(&Cmd_PRT),
                           static_cast<ui::Control*>(&Cmd_MAP), static_cast<ui::Control*>(&Cmd_OK)})
        c->Container(&Pic_OUT);
    on_load = [this] { Form_Load(); };
    Cmd_OK.on_click = [this] { Cmd_OK_Click(); };

    links_.Frm_REPORT = this;
    links_.Txt_OUT = &Txt_OUT;
    links_.Lst_OUT = &Lst_OUT;
    links_.Lst_ATC = &Lst_ATC;
    links_.Lst_RC = &Lst_RC;
    links_.Lst_OS = &Lst_OS;
    links_.Lst_WARN = &Lst_WARN;
    links_.Lst_NOTE = &Lst_NOTE;
    links_.Lst_ALTWARN = &Lst_ALTWARN;
    links_.Lst_EROWARN = &Lst_EROWARN;
    links_.Lst_EROMAP = &Lst_EROMAP;
    links_.Lbl_BlockTime = &Lbl_BlockTime;
    links_.Cmd_RLS = &Cmd_RLS;
    links_.Pic_OUT = &Pic_OUT;
    prg_.attach_report(ReportLinks{&Lst_OUT, &Txt_Pilot, &Txt_Disp});
}

Frm_REPORT::~Frm_REPORT() {
    if (prg_.report().Lst_OUT == &Lst_OUT) prg_.detach_report();
}

void Frm_REPORT::Form_Load() {
    Move(Left(), Top(), 12000, 9000);
    center_on_screen();
}

void Frm_REPORT::Cmd_OK_Click() {
    if (on_output_ready) on_output_ready();
    Hide();
}

} // namespace planner
