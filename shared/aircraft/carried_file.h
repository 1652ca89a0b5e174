// What an import may land of an aircraft: only what the programs read back whole. The aircraft
// file must read in the editor's and the main program's order, with a main record the editor
// opens and items the main program plans with; a performance list must be one the main
// program's table reader takes whole (table_check.h) and name itself in its header. Every other
// file is carried as it stands.
#pragma once

#include <string>
#include <string_view>

#include "platform/fs/paths.h"

namespace aircraft {

// `target` is the file's path below the installation as the suite names it
// ("\Aircraft\A320-DEM-TVA\NCR.CRS"), `file` where it was written. Empty when it may land,
// else why not, naming `target`.
std::string Carried_File_Problem(std::string_view target, const platform::fs::Path& file);

} // namespace aircraft
