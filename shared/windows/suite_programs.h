// The program files of the installation folder that one program starts from another: the
// set-up tool, the index builder, the route builder, the plotter and the data-request program.
#pragma once

#include <string>
#include <string_view>

namespace platform::fs {
class Installation;
}
namespace ui {
class Host;
}

namespace shared {

// Whether the program file lies in the installation folder: "XVK_DSET.exe" is that file or the
// executable "XVK_DSET" beside it.
bool Suite_Exists(const platform::fs::Installation& inst, std::string_view program_file);
// The path to start the program file by, or "" when it is missing.
std::string Suite_Path(const platform::fs::Installation& inst, std::string_view program_file);
// Starts the program file in a normal window without waiting; false when it is missing or did
// not start.
bool Start_Suite(ui::Host& host, const platform::fs::Installation& inst,
                 std::string_view program_file);

} // namespace shared
