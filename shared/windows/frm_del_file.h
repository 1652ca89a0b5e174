// The file maintenance dialog "Select Files to delete..": the user deletes chosen files of a
// data folder, or moves every listed file older than a day, a week or a month into the folder's
// Backup subfolder. It stands on the host and the local clock only, so every program of the
// suite shows the same dialog; callers open it through Show_Del_File (del_file_call.h).
#pragma once

#include <string>
#include <vector>

#include "platform/fs/paths.h"
#include "platform/ui/buttons.h"
#include "platform/ui/control_array.h"
#include "platform/ui/file_list.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/list_control.h"

namespace platform::fs {
class Installation;
}

namespace shared {

class LocalClock;

class Frm_Del_File : public ui::Form {
public:
    Frm_Del_File(ui::Host& host, const LocalClock& clock);

    ui::DirListBox Dir1;
    ui::FileListBox File1;
    ui::ComboBox Cbo_Pattern;
    ui::Frame Frame1;
    ui::ControlArray<ui::CommandButton> Cmd_Backup; // 0 one day, 1 one week, 2 one month
    ui::CommandButton Command1, Command2, Command3;
    ui::ListBox List1; // the names about to be deleted or moved

    void Form_Load();
    void Dir1_Change();
    void Cbo_Pattern_Click();
    void File1_Click();
    void Command1_Click(); // delete the selected files
    void Command2_Click(); // done
    void Command3_Click(); // select or unselect all
    void Cmd_Backup_Click(int index);
    void Form_KeyDown(int& key_code, int shift);

    // The installation the dialog works in (Show_Del_File sets it): nothing is deleted or moved
    // through a link that leads out of it, and without it nothing is deleted or moved at all.
    void set_installation(const platform::fs::Installation* install) { install_ = install; }

private:
    // The folder's file of a listed name, as this system names it.
    std::string Native_File(const std::string& folder, const std::string& name) const;

    // The door to `native`: beneath the installation when it lies there (a link that leads out
    // is never followed), none while no installation is set.
    platform::fs::Place Place_Of(const std::string& native) const;

    const LocalClock& clock_;
    const platform::fs::Installation* install_ = nullptr;
};

} // namespace shared
