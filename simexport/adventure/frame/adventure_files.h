// The files of an adventure by target: the script, the compiler and its command line, the
// compiled file and its copies. The messages that name a file that failed are in
// simexport/app/shown_file.h.
#pragma once

#include <string>
#include <vector>

#include "simexport/app/mdl_fs.h"
#include "simexport/app/shown_file.h"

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

} // namespace simexport
