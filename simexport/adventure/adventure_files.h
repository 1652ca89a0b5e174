// The files of an adventure by target: the script, the compiler and its command line, the
// compiled file and its copies; and the messages that name a file that failed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/paths.h"
#include "simexport/mdl_fs.h"

namespace simexport {

// "C:\tmp.apl" (FS2000/2) or APLC32_PATH "\tmp.txt" (FS98).
std::string Script_File(const MDL_FS& m, bool fs2k);
// The compiler program: APLC_PATH "\aplc.exe" or APLC32_PATH "\aplc32.exe".
std::string Compiler_File(const MDL_FS& m, bool fs2k);
// The compiler's path arguments: the script (FS2000/2), or the script and the compiled file.
std::vector<std::string> Compiler_Arguments(const MDL_FS& m, bool fs2k);
// "tmp.adv" beside the script.
std::string Compiled_File(const MDL_FS& m, bool fs2k);
// Where the compiled adventure goes: the FS2002 and FS2000 folders that are set, or FS98's.
std::vector<std::string> Adventure_Copies(const MDL_FS& m, bool fs2k);

// A suite path as the user finds the file on disk: resolved under the installation (one kind of
// separator throughout), or as given when it names no place.
std::string Shown_File(const platform::fs::Installation& inst, std::string_view file);
// The boxes' texts, naming the file as Shown_File does.
std::string Not_Written(const platform::fs::Installation& inst, std::string_view file);
std::string Not_Readable(const platform::fs::Installation& inst, std::string_view file);

} // namespace simexport
