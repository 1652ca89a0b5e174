// Saving the route being edited as a main or alternate route file, and opening such a file
// again for editing.
#pragma once

#include <cstdint>

#include "routebuilder/core/route_lines.h"

#include <string>

namespace routebuilder {

class Program;

// Writes the route file through the save dialog: a main route (edit_mode 1) into
// Flplan\Flightplans, an alternate route into Flplan\Alternate. The file is replaced whole or
// not at all; true only when it was written.
bool Route_Save(Program& p);

// Opens a route file chosen by the user for editing. The file is read and checked whole first:
// a cancel changes nothing, a damaged file is reported and changes nothing. True when opened.
bool Route_Open(Program& p);
// The dialog and the reading of Route_Open: true when a good file replaced the sections.
bool Route_Load(Program& p);

// The great-circle reference between the first and last enroute points (gc_ref_dist), and the
// enroute distance along the section's points.
double Enroute_Distance(Program& p);

// The section table's records without their trailing CR LF, as files take them.
Rows Cut_Rows(const ui::ListControl& list);

// After a save: status_text for the caption, and with a reference distance the box with the
// enroute distance and its great-circle index ("ROUTE SAVED" or "TRUNC-ROUTE SAVED") and the
// editor rebuilt.
void Confirm_Saved(Program& p, const char* what, double enroute);

// The route file's box titles and messages shared with the trunc route files.
inline constexpr const char* kSaveTitle = "SAVE ROUTE..";
inline constexpr const char* kOpenErrorText =
    "Can not open this File! (Possibly to old Version?)   ";
inline constexpr const char* kOpenErrorTitle = "FILE OPEN ERROR";
// The box text of a route or trunc route file that is not read: the file named under it.
std::string Open_Error_Text(const std::string& title);
inline constexpr const char* kCycleTitle = "CYCLE ERROR";

// The box of a save that could not be written; the old file stays.
void Save_Failed(Program& p, const char* what, const std::string& file);

// No route or trunc route file comes near this: a larger one is no such file.
inline constexpr std::uintmax_t kMaxRouteFileBytes = 1u << 20;
// Reads the route or trunc route file the user chose (`file`, titled `title`); a file larger
// than kMaxRouteFileBytes is refused with a box that says so, and `said` set.
bool Read_Route_Data(Program& p, const std::string& file, const std::string& title,
                     std::string& data, bool& said);

} // namespace routebuilder
