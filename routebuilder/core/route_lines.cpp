/*
 * Moves rows between a list control and a vector of strings, and reads or overwrites fixed columns
 * of a single route line. The rows are copies: editing them changes no table until store_rows
 * writes them back.
 */
#include "routebuilder/core/route_lines.h"

#include "platform/ui/list_control.h"
#include "shared/navdb/route_record.h"

namespace routebuilder {

namespace navdb = shared::navdb;
using navdb::RouteRecord;

Rows rows_of(const ui::ListControl& list) {
    Rows rows;
    rows.reserve(static_cast<std::size_t>(list.ListCount()));
    for (int i = 0; i < list.ListCount(); ++i) rows.push_back(list.List(i));
    return rows;
}

// Stops at the shorter of the two, so rows are neither added nor removed here.
void store_rows(ui::ListControl& list, const Rows& rows) {
    for (int i = 0; i < list.ListCount() && i < static_cast<int>(rows.size()); ++i)
        if (list.List(i) != rows[static_cast<std::size_t>(i)])
            list.List(i, rows[static_cast<std::size_t>(i)]);
}

void stamp(std::string& line, navdb::Field f, std::string_view v) {
    const bool line_end = line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0;
    const std::size_t body = line.size() - (line_end ? 2 : 0);
    // With a field ending at column 12, a line of 8 characters plus CR LF gets 4 blanks at offset
    // 8, and the line end stays last.
    const auto need = static_cast<std::size_t>(f.last());
    if (body < need) line.insert(body, need - body, ' ');
    navdb::put(line, f, v);
}

bool has_position(std::string_view line) {
    return !navdb::blank(line, navdb::Field{RouteRecord::Position.first, 5});
}

std::optional<std::string> first_ident(const Rows& section) {
    if (section.empty()) return std::nullopt;
    return navdb::get(section.front(), RouteRecord::Ident);
}

std::optional<std::string> last_ident(const Rows& section) {
    if (section.empty()) return std::nullopt;
    return navdb::get(section.back(), RouteRecord::Ident);
}

std::string candidate_line(const std::string& procedure_record) {
    std::string line = procedure_record;
    stamp(line, RouteRecord::Name, std::string(RouteRecord::Name.width, ' '));
    // Read from the untouched record, not from the line being changed; columns 1-5 of the fix
    // decide between it and "*Proc".
    const std::string fix = navdb::get(procedure_record, RouteRecord::KeyIdent);
    stamp(line, RouteRecord::Ident, navdb::blank(fix, {1, 5}) ? "*Proc" : fix);
    return line;
}

} // namespace routebuilder
