// XVK_FS.ini as the utility first writes it, and the encoding test of the script libraries.
#pragma once

#include <string>
#include <string_view>

#include "platform/fs/paths.h"

namespace simexport {

inline constexpr std::string_view kIniFile = "XVK_FS.ini";
inline constexpr std::string_view kSubLib = "UtLib\\SUB.lib";

// The 21 lines of a new XVK_FS.ini, each ended by CR LF.
std::string New_Settings_Text();

// Lib_Encoded from SUB.lib: 0 when the first line that is not blank begins with a character
// below 128, else -1; -1 too when the file is missing or holds no such line. Reading stops at
// that line, so a long file is not read through.
int Lib_Encoding(const platform::fs::Installation& inst);

} // namespace simexport
