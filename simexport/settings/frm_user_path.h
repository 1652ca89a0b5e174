// Frm_USER_PATH, the folder picker of the two user-path entries: a folder list, the drive
// list below it and "&O K", which stays disabled until a folder is clicked. The caller sets
// the caption, shows it modally, reads Chosen_Folder and unloads it.
#pragma once

#include <string>

#include "platform/ui/buttons.h"
#include "platform/ui/file_list.h"
#include "platform/ui/form.h"

namespace simexport {

struct MDL_FS;

class Frm_USER_PATH : public ui::Form {
public:
    Frm_USER_PATH(ui::Host& host, const MDL_FS& fs);

    ui::DirListBox Dir1;
    ui::DriveListBox Drive1;
    ui::CommandButton Cmd_OK;

    // The highlighted folder, or the folder shown when none is highlighted.
    std::string Chosen_Folder() const;
    // Whether Cmd_OK closed the picker (the close box is no choice).
    bool accepted() const { return accepted_; }

private:
    void Form_Load();

    const MDL_FS& fs_;
    bool accepted_ = false;
};

} // namespace simexport
