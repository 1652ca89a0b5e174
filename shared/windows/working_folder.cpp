/*
 * Start-up checks of the folder a program works in. A failed check shows one box, asks the host to
 * end the program as failed and returns false, so a caller has to stop its start-up on false.
 */
#include "shared/windows/working_folder.h"

#include "platform/fs/paths.h"
#include "platform/ui/host.h"
#include "shared/settings/settings_lines.h"

namespace shared {

std::string Working_Folder_Text(const std::string& folder) {
    return "Could not set the correct Application Path!   \r" + folder;
}

bool Working_Folder_Set(ui::Host& host, int result, const std::string& folder) {
    if (result >= 0) return true;
    host.MsgBox(Working_Folder_Text(folder), ui::vbOKOnly | ui::vbCritical, "SET PATH ERROR");
    host.end_program_failed();
    return false;
}

bool Installation_Found(ui::Host& host, const platform::fs::Installation& inst,
                        SettingsFile settings) {
    // The folder is tested first, because a missing folder would otherwise be reported as a
    // missing XVK.INI.
    if (!platform::fs::folder_exists(inst.root())) {
        host.MsgBox(Working_Folder_Text(inst.folder()), ui::vbOKOnly | ui::vbCritical,
                    "SET PATH ERROR");
    } else if (!inst.file_exists("XVK.INI") && !inst.file_exists("XVK.CFG")) {
        host.MsgBox("Incomplete Installation : File XVK.INI not found !   \r" + inst.folder(),
                    ui::vbOKOnly | ui::vbCritical, "FILE OPEN ERROR ...");
    } else {
        // This branch is also reached with only XVK.CFG present, so XVK.INI may not exist when it
        // is read here.
        if (settings == SettingsFile::named_here)
            settings::Read_Settings_File(host, inst, "XVK.INI");
        return true;
    }
    host.end_program_failed();
    return false;
}

} // namespace shared
