// Where a program file finds its installation: the folder of the program file itself, or the
// folder named by the environment variable TRAVENOR_INSTALL (tests and the demo set it).
#pragma once

#include <filesystem>

namespace qtui {

inline constexpr const char* kInstallVariable = "TRAVENOR_INSTALL";

// Empty when neither the variable nor the program file can be found.
std::filesystem::path installation_folder();

} // namespace qtui
