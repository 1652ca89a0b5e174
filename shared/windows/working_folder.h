// The installation folder as the data-request library's working folder: a program whose
// folder is not there (a wrong TRAVENOR_INSTALL, a removed installation) can read nothing of
// it, so its start-up says which folder it tried and ends as failed.
#pragma once

#include <string>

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

} // namespace shared
