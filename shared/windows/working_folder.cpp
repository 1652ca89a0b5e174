#include "shared/windows/working_folder.h"

#include "platform/ui/host.h"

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

} // namespace shared
