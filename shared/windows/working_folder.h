// The installation folder as the data-request library's working folder: a program whose
// folder is not there (a wrong TRAVENOR_INSTALL, a removed installation) can read nothing of
// it, so its start-up says which folder it tried and ends as failed.
#pragma once

#include <string>

namespace platform::fs {
class Installation;
}
namespace ui {
class Host;
}

namespace shared {

// The box of a refused working folder: "Could not set the correct Application Path!   " and,
// on the next line, the folder tried.
std::string Working_Folder_Text(const std::string& folder);

// When `result` (of the library's set_working_folder) is below 0: shows the box titled
// "SET PATH ERROR" and ends the program as failed. True when the start-up may go on.
bool Working_Folder_Set(ui::Host& host, int result, const std::string& folder);

// Whether the settings file XVK.INI is read by the program later in its start-up (which names
// its damage then) or is to be looked at here.
enum class SettingsFile { read_later, named_here };

// The first step of every program's start-up: an installation is a folder holding the shared
// settings file XVK.INI or, new, the set-up file XVK.CFG that the set-up tool unpacks. A folder
// that is not there ("Could not set the correct Application Path!   " and the folder, titled
// "SET PATH ERROR") or that is no installation ("Incomplete Installation : File XVK.INI not
// found !   " and the folder, titled "FILE OPEN ERROR ...") is named in a box, nothing is
// written there, and the program ends as failed: false. With SettingsFile::named_here a damaged
// XVK.INI is named too (the program goes on).
bool Installation_Found(ui::Host& host, const platform::fs::Installation& inst,
                        SettingsFile settings);

} // namespace shared
