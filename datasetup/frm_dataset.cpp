/*
 * Builds the window of the tool, ties its controls to their handlers and chooses at load between
 * set-up mode and normal mode. The mode is kept in no variable: Form_Load leaves it in the enabled
 * states of the controls, which Form_Activate and Complete_Setup read back later. Both the first
 * activation and the PROCEED button end in ProcDo, which runs the procedure of the chosen option.
 */
#include "datasetup/frm_dataset.h"

#include "datasetup/program.h"
#include "platform/ui/host.h"
#include "shared/navdb/files.h"
#include "shared/windows/working_folder.h"

namespace datasetup {
namespace {} // namespace

// The handlers are assigned last, so no event raised while the controls get their first values can
// reach a half-built window. They capture this, so the form must stay at its address.
Frm_DataSet::Frm_DataSet(Program& program)
    : ui::Form(program.host(), "Frm_DataSet"), program_(program) {
    Caption("XVK-DATA IMPORT-EXPORT TOOL");
    BorderStyle(1); // fixed single
    MinButton(false);
    MaxButton(false);
    // The client area reaches to the bottom of the status strip Lbl_Title (3255 + 255).
    Move(0, 0, ui::window_width_for(8040), ui::window_height_for(3510));

    add(Image1, "Image1");
    // Picture, export frame and DONE button all end at 3195 (60 + 3135, 2055 + 1140, 2655 + 540),
    // 60 above the status strip at 3255; a change of one height needs the others changed too.
    Image1.Move(60, 60, 3135, 3135);
    Image1.BorderStyle(1);
    Image1.AutoRedraw(true);

    add(Frame_SEL, "Frame_SEL");
    Frame_SEL.Caption("SELECT PROCESS ");
    Frame_SEL.Move(3300, 60, 2280, 1935);
    for (auto* opt : {&Opt_Setup, &Opt_IMP, &Opt_EXP}) opt->Container(&Frame_SEL);
    add(Opt_Setup, "Opt_Setup");
    Opt_Setup.Caption("&Complete Setup");
    Opt_Setup.ToolTipText("Extrcats all NAV DATA Files ...");
    // Positions inside a frame count from the frame's corner: 180, 300 here is 3480, 360 in the
    // window.
    Opt_Setup.Move(180, 300, 1980, 315);
    add(Opt_IMP, "Opt_IMP");
    Opt_IMP.Caption("&Import Files");
    Opt_IMP.ToolTipText("Import of XVK - [*.XVX] Files..");
    Opt_IMP.Move(180, 660, 1980, 315);
    add(Opt_EXP, "Opt_EXP");
    Opt_EXP.Caption("&Export Files");
    Opt_EXP.ToolTipText("Export of XVK - [*.XVX] Files..");
    Opt_EXP.Move(180, 1020, 1980, 315);
    add(Cmd_PROC, "Cmd_PROC");
    Cmd_PROC.Container(&Frame_SEL);
    Cmd_PROC.Caption("&PROCEED");
    Cmd_PROC.Move(180, 1425, 1920, 375);

    add(Frame_EXP, "Frame_EXP");
    Frame_EXP.Caption("EXPORT DATA ..  ");
    Frame_EXP.Move(3300, 2055, 2280, 1140);
    add(Cmd_New, "Cmd_New");
    Cmd_New.Container(&Frame_EXP);
    Cmd_New.Caption("NEW  FILE");
    Cmd_New.Move(180, 270, 1920, 345);
    add(Cmd_ADD, "Cmd_ADD");
    Cmd_ADD.Container(&Frame_EXP);
    Cmd_ADD.Caption("ADD FILE..");
    Cmd_ADD.Move(180, 675, 1920, 345);

    add(Frame_Cycles, "Frame_Cycles");
    Frame_Cycles.Caption("NAV-CYCLES :");
    Frame_Cycles.Move(5700, 60, 2280, 2475);
    add(Lst_Cycles, "Lst_Cycles");
    Lst_Cycles.Container(&Frame_Cycles);
    Lst_Cycles.Move(120, 270, 2040, 1620);
    add(Cmd_Activate, "Cmd_Activate");
    Cmd_Activate.Container(&Frame_Cycles);
    Cmd_Activate.Caption("ACTIVATE");
    Cmd_Activate.Move(120, 1995, 990, 360);
    // Both cycle buttons stay disabled until Lst_Cycles_Click runs; when the active cycle is not
    // in the list, that takes a click by the user.
    Cmd_Activate.Enabled(false);
    add(Cmd_Delete, "Cmd_Delete");
    Cmd_Delete.Container(&Frame_Cycles);
    Cmd_Delete.Caption("REMOVE");
    Cmd_Delete.Move(1170, 1995, 990, 360);
    Cmd_Delete.Enabled(false);

    add(Command3, "Command3");
    Command3.Caption("&DONE");
    Command3.Move(5700, 2655, 2280, 540);

    add(Lbl_Title, "Lbl_Title");
    Lbl_Title.Move(0, 3255, 8040, 255);
    Lbl_Title.Alignment(ui::vbCenter);
    Lbl_Title.FontSize(9.75);
    Lbl_Title.BackColor(ui::vbWhite); // the window-background colour of the classic scheme

    add(CMDialog1, "CMDialog1");
    add(File1, "File1");
    // File1 and Dir1 are never shown: install_cycle reads the files of a cycle folder through the
    // one, Refresh_Cycles the sub-folders of NAVDB through the other.
    File1.Visible(false);
    add(Dir1, "Dir1");
    Dir1.Visible(false);

    on_load = [this] { Form_Load(); };
    on_activate = [this] { Form_Activate(); };
    Opt_Setup.on_click = [this] { Opt_Setup_Click(); };
    Opt_IMP.on_click = [this] { Opt_IMP_Click(); };
    Opt_EXP.on_click = [this] { Opt_EXP_Click(); };
    Cmd_PROC.on_click = [this] { Cmd_PROC_Click(); };
    Command3.on_click = [this] { Command3_Click(); };
    Cmd_New.on_click = [this] { Cmd_New_Click(); };
    Cmd_ADD.on_click = [this] { Cmd_ADD_Click(); };
    Lst_Cycles.on_click = [this] { Lst_Cycles_Click(); };
    Cmd_Activate.on_click = [this] { Cmd_Activate_Click(); };
    Cmd_Delete.on_click = [this] { Cmd_Delete_Click(); };
}

const platform::fs::Installation& Frm_DataSet::inst() const {
    return program_.installation();
}

const std::string& Frm_DataSet::folder() const {
    return inst().folder();
}

// The callers go on working in the same handler, so the label is repainted at once instead of when
// events are next handled.
void Frm_DataSet::status(const std::string& text) {
    Lbl_Title.Caption(text);
    Lbl_Title.Refresh();
}

void Frm_DataSet::Form_Load() {
    program_.library().set_program_version(version_text());
    center_on_screen();
    draw_picture();
    if (inst().file_exists(kSetupFile)) {
        Caption("COMPLETING SETUP : EXTRACTING USER AND NAV DATA ...");
        Lbl_Title.Caption("Welcome to XVK - Data Setup!");
        // A disabled Import option is the mark of set-up mode that Form_Activate tests.
        Opt_IMP.Enabled(false);
        Opt_EXP.Enabled(false);
        Opt_Setup.Value(true);
        // Must follow the choice of Opt_Setup, whose click handler enables PROCEED. Complete_Setup
        // takes the disabled button to mean the automatic run, which unpacks XVK.CFG and installs
        // the cycle.
        Cmd_PROC.Enabled(false);
        Command3.Enabled(false);
    } else {
        Opt_Setup.Enabled(false);
        // Without its folder the tool would make one where nothing is installed.
        if (!shared::Working_Folder_Set(host(), program_.library().set_working_folder(folder()),
                                        folder()))
            return;
    }
    // The tool needs its navigation folder; a new installation may not have it yet.
    if (!inst().folder_exists(shared::navdb::files::Folder))
        inst().make_folder(shared::navdb::files::Folder);
    Dir1.Path(folder() + "\\navdb");
    Dir1.Refresh();
    // The settings file comes before the list, because Refresh_Cycles reads Active_Cycle from it
    // to select a row.
    make_navcycle_ini();
    Refresh_Cycles();
    Frame_EXP.Enabled(false);
}

// An existing file is left alone, as it holds the active cycle. A failed write is only reported,
// and the load goes on.
void Frm_DataSet::make_navcycle_ini() {
    if (inst().exists(kNavCycleIni)) return;
    if (inst().write_lines_atomic(kNavCycleIni, {"[NAVDATA]", "Active_Cycle=", "Actual_Cycle=",
                                                 "Last_Import=", "Next_cycle=", ""}))
        return;
    host().MsgBox("Could not write " + folder() + std::string(kNavCycleIni) +
                      " : no navigation cycle is active!   ",
                  ui::vbOKOnly | ui::vbExclamation);
}

void Frm_DataSet::Form_Activate() {
    // The set-up starts at the first activation only: a box of the set-up hands the
    // activation back to the window, which must not start the set-up again.
    if (activated_) return;
    // Set before ProcDo, since the message boxes of the set-up can bring this handler up again
    // while ProcDo is still running.
    activated_ = true;
    if (!Opt_IMP.Enabled()) ProcDo();
}

// After a stopped set-up this click makes the next run a manual one: with PROCEED enabled,
// Complete_Setup skips the unpacking and the cycle installation.
void Frm_DataSet::Opt_Setup_Click() {
    Cmd_PROC.Enabled(true);
    Frame_EXP.Enabled(false);
}

void Frm_DataSet::Opt_IMP_Click() {
    Cmd_PROC.Enabled(true);
    Frame_EXP.Enabled(false);
    Lbl_Title.Caption("Data Import ..");
}

void Frm_DataSet::Opt_EXP_Click() {
    // ProcDo has no export branch; exporting goes through the two buttons of Frame_EXP.
    Cmd_PROC.Enabled(false);
    Frame_EXP.Enabled(true);
    Lbl_Title.Caption("Data Export ..");
}

void Frm_DataSet::Command3_Click() {
    Unload();
    host().end_program();
}

void Frm_DataSet::ProcDo() {
    if (host().ended()) return;
    if (Opt_Setup.Value()) Complete_Setup();
    // Complete_Setup can end the program itself, through Command3_Click, so this is asked again
    // before the import.
    if (host().ended()) return;
    if (Opt_IMP.Value()) Import_From_Dialog();
}

// A plain emblem: a data disk between two folders, with an arrow from one to the other.
void Frm_DataSet::draw_picture() {
    auto& c = Image1.canvas();
    c.BackColor(ui::RGB(0, 0, 64));
    // Coordinates run from 0 to 100 whatever the size of the box.
    c.Scale(0, 0, 100, 100);
    const ui::Color folder_colour = ui::RGB(224, 192, 96);
    const ui::Color line = ui::RGB(96, 160, 224);
    c.FillStyle(ui::vbFSSolid);
    c.FillColor(folder_colour);
    c.Box(10, 62, 38, 84, folder_colour, true);
    c.Box(62, 62, 90, 84, folder_colour, true);
    c.Line(38, 73, 62, 73, line);
    c.Line(62, 73, 56, 69, line);
    c.Line(62, 73, 56, 77, line);
    c.FillColor(ui::RGB(64, 96, 160));
    // The large disk is drawn first, or its fill would cover the hub. The last line runs from its
    // rim (34 - 22 = 12) to the top of the hub (34 - 6 = 28).
    c.Circle(50, 34, 22, line);
    c.Circle(50, 34, 6, line);
    c.Line(50, 12, 50, 28, line);
}

} // namespace datasetup
