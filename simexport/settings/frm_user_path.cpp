#include "simexport/settings/frm_user_path.h"

#include "platform/fs/files.h"
#include "platform/ui/file_list.h"
#include "platform/ui/host.h"
#include "platform/ui/types.h"
#include "simexport/app/mdl_fs.h"

namespace simexport {

Frm_USER_PATH::Frm_USER_PATH(ui::Host& host, const MDL_FS& fs)
    : ui::Form(host, "Frm_USER_PATH"), fs_(fs) {
    Caption("Select User Path for Flights and Plans..");
    // A little larger than designed, so that the drive list and the button lie wholly inside
    // the window's frame on this system.
    Move(0, 0, 5145, 3510);
    BorderStyle(3);
    MinButton(false);
    MaxButton(false);
    add(Dir1, "Dir1");
    Dir1.Move(120, 120, 3855, 2340);
    add(Drive1, "Drive1");
    Drive1.Move(120, 2640, 3855, 315);
    add(Cmd_OK, "Cmd_OK");
    Cmd_OK.Caption("&O K");
    Cmd_OK.Move(4080, 2520, 855, 495);

    on_load = [this] { Form_Load(); };
    Dir1.on_click = [this] { Cmd_OK.Enabled(true); };
    Drive1.on_change = [this] { Dir1.Path(Drive1.Drive()); };
    Cmd_OK.on_click = [this] {
        accepted_ = true;
        Hide();
    };
}

void Frm_USER_PATH::Form_Load() {
    accepted_ = false;
    center_on_screen();
    Cmd_OK.Enabled(false);
    if (!fs_.USER_PATH.empty() && platform::fs::folder_exists(ui::resolve_path(fs_.USER_PATH)))
        Dir1.Path(fs_.USER_PATH);
}

std::string Frm_USER_PATH::Chosen_Folder() const {
    // The highlighted row, a sub-folder or one of the path's folders; List(-1) is the folder
    // shown.
    return Dir1.List(Dir1.ListIndex());
}

} // namespace simexport
