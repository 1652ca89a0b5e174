// Frm_DataSet: the one window of XVK_DSET. In normal mode it packs files of the installation
// into export containers and unpacks containers; in set-up mode (XVK.CFG lies in the
// installation folder) its first activation completes the installation. Its cycle frame lists
// the navigation cycles. The tool's procedures are members, split by role over
// frm_dataset.cpp (window, modes), container_commands.cpp and cycles.cpp.
#pragma once

#include <string>
#include <string_view>

#include "datasetup/cycle_copy.h"
#include "platform/ui/buttons.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/file_list.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"
#include "platform/ui/picture_box.h"

namespace platform::fs {
class Installation;
}

namespace datasetup {

class Program;

// The set-up file whose presence at load means set-up mode.
inline constexpr std::string_view kSetupFile = "\\XVK.CFG";
// The settings file of the navigation cycles.
inline constexpr std::string_view kNavCycleIni = "\\navdb\\navcycle.ini";

class Frm_DataSet : public ui::Form {
public:
    explicit Frm_DataSet(Program& program);

    ui::PictureBox Image1;
    ui::Frame Frame_SEL;
    ui::OptionButton Opt_Setup, Opt_IMP, Opt_EXP;
    ui::CommandButton Cmd_PROC;
    ui::Frame Frame_EXP;
    ui::CommandButton Cmd_New, Cmd_ADD;
    ui::Frame Frame_Cycles;
    ui::ListBox Lst_Cycles;
    ui::CommandButton Cmd_Activate, Cmd_Delete;
    ui::CommandButton Command3;
    ui::Label Lbl_Title;
    ui::CommonDialog CMDialog1;
    ui::FileListBox File1;
    ui::DirListBox Dir1;

    // Window (frm_dataset.cpp).
    void Form_Load();
    void Form_Activate();
    void Opt_Setup_Click();
    void Opt_IMP_Click();
    void Opt_EXP_Click();
    void Cmd_PROC_Click() { ProcDo(); }
    void Command3_Click();
    void ProcDo();

    // The complete set-up of a new installation from XVK.CFG (first_run.cpp).
    void Complete_Setup();

    // Containers (container_commands.cpp).
    void Cmd_New_Click();
    void Cmd_ADD_Click();
    void Append_File(const std::string& full_path, const std::string& name);
    // result 0: the whole container was unpacked; 1: an error stopped it, and import_error()
    // says why when it is known.
    void Import_File(int& result, const std::string& container_path);
    const std::string& import_error() const { return import_error_; }

    // Navigation cycles (cycles.cpp).
    void Refresh_Cycles();
    void Lst_Cycles_Click();
    void Cmd_Activate_Click();
    void Cmd_Delete_Click();
    // Copies every file of the cycle folder NAVDB\<name> into NAVDB, all or nothing (see
    // copy_cycle); the activation and the first-run set-up both install through it.
    CycleCopy install_cycle(const std::string& name, bool append_direct, bool delete_indexes);

    // The container that ADD FILE appends to; empty while there is none.
    const std::string& export_file() const { return export_file_; }

private:
    // The installation folder as the suite's text: what every path of the tool begins with.
    const std::string& folder() const;
    const platform::fs::Installation& inst() const;
    void Import_From_Dialog();
    void make_navcycle_ini();
    // First-run set-up helpers (first_run.cpp).
    void remove_old_folder(std::string_view sub);
    void setup_stopped(const std::string& text);
    // Active_Cycle of navcycle.ini, read anew each time.
    std::string active_cycle() const;
    void status(const std::string& text);
    void draw_picture();

    Program& program_;
    std::string export_file_;
    std::string import_error_;
    bool activated_ = false;
};

} // namespace datasetup
