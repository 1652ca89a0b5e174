// Route lines as the route builder's procedures handle them: the work tables read as rows,
// fields written into lines that may come short from a damaged file, and the candidate line
// made from a procedure record.
#pragma once

#include "shared/navdb/field.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class ListControl;
}

namespace routebuilder {

using Rows = std::vector<std::string>;

Rows rows_of(const ui::ListControl& list);
// Replaces the rows that differ, so an unchanged table stays as it is.
void store_rows(ui::ListControl& list, const Rows& rows);

// Writes v into the field of a route line; a line too short for the field is first filled
// with blanks up to it (before a trailing CR LF), so the value is never lost.
void stamp(std::string& line, shared::navdb::Field f, std::string_view v);

// True when the line has a position (columns 50-54 not blank).
bool has_position(std::string_view line);

// The ident (columns 8-12) of the first or last line of a section; none for an empty section,
// so that two empty sections never join.
std::optional<std::string> first_ident(const Rows& section);
std::optional<std::string> last_ident(const Rows& section);

// The route line of a procedure leg: the name field blanked and the ident taken from the
// waypoint key's fix ident, or "*Proc" when the leg has none.
std::string candidate_line(const std::string& procedure_record);

} // namespace routebuilder
