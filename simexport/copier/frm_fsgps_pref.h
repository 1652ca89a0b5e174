// Frm_FSGPS_PREF, the custom-flight copier: after the user has saved a flight in FS2002 or
// FS2004 on the plan the utility wrote, it gathers into one sub-folder of the simulator's
// flights tree, under the plan's title, the plan, the flight with its title, description and
// plan reference rewritten, its weather and a briefing made from an output text. Loaded on its
// first show, hidden by "ALL &DONE", unloaded by its close box.
#pragma once

#include <string>

#include "platform/ui/buttons.h"
#include "platform/ui/file_list.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

namespace simexport {

class Program;

class Frm_FSGPS_PREF : public ui::Form {
public:
    explicit Frm_FSGPS_PREF(Program& prg);

    ui::CommandButton Cmd_SelPln;
    ui::TextBox Txt_Sel_Flightplan;
    ui::Label Lbl_FSPLN_Path;
    ui::TextBox Text1;
    ui::DirListBox Dir1;
    ui::CommandButton Cmd_Sel_FSFLT;
    ui::TextBox Txt_Sel_FSFLT, Txt_Sel_FSPath;
    ui::CommandButton Cmd_Sel_BRF;
    ui::TextBox Txt_Sel_BRF;
    ui::CommandButton Cmd_NewFolder;
    ui::CheckBox Chk_WX, Chk_KeepPlan;
    ui::CommandButton Cmd_PROC_COPY, Cmd_OK2;
    ui::TextBox Txt_Status;

    void Form_Load();
    // The one place that enables "&PROCEED and COPY".
    void Check_CopyDest();
    void Cmd_SelPln_Click();
    void Cmd_Sel_FSFLT_Click();
    void Cmd_Sel_BRF_Click();
    void Cmd_NewFolder_Click();
    void Cmd_PROC_COPY_Click();

private:
    // FS2002 when its box on the main window is ticked, else FS2004 when that one is.
    bool FS2002() const;
    bool FS2004() const;
    // The default plan folder: FS2002_PATH\flights\myflts for FS2002, else USER_PATH.
    std::string Default_Plan_Folder() const;
    // The open dialog of the three file choices (the main window's CMDialog1); "" when
    // cancelled.
    std::string Open_File(const std::string& title, const std::string& init_dir,
                          const std::string& filter, std::string* file_title);
    void Copy_Error(const std::string& text) const;

    Program& prg_;
};

} // namespace simexport
