// The route file and the trunc route file as the route builder writes and reads them: one layer
// each, shared by the writers (the route builder's save commands, the demo-route generator and
// the route-set generator) and the route builder's own readers.
#pragma once

#include "routebuilder/core/counted_section.h"

#include <optional>
#include <string>
#include <string_view>

namespace routebuilder {

// The NAT trunc files of the organised tracks lie in this folder with names beginning "N!".
inline constexpr const char* kTruncFolder = "Flplan\\Trunc";
inline constexpr const char* kRouteFolder = "Flplan\\Flightplans";
inline constexpr const char* kAlternateFolder = "Flplan\\Alternate";

// A route file: header, the two airport records, the assembled flight plan, the departure,
// enroute and arrival sections, and for a route over an organised track its flight levels.
struct RouteFile {
    std::string header, apt1, apt2;
    Rows plan, departure, enroute, arrival;
    std::optional<Rows> levels;
};

// The route builder's header: "OTS" or "REM", "!C" and the cycle, "!A" and the owner, "!V " and
// the route text (which begins with a blank), and on an "OTS" header the NAT trunc name.
std::string route_header(bool ots, std::string_view cycle, std::string_view owner,
                         std::string_view route_text, std::string_view nat_trunc_name);

// The route-set generator's header: "OTS!C" + cycle + " " + route text + NAT trunc name.
std::string route_set_header(std::string_view cycle, std::string_view route_text,
                             std::string_view nat_trunc_name);

// The file's lines (CR LF after each), every one through the file transform when `encoded`.
std::string route_file_text(const RouteFile& f, bool encoded);

// What a reader takes from a header.
struct RouteHeader {
    std::optional<std::string> cycle; // columns 6-11 when 4-5 are "!C"
    std::string nat_trunc_name;       // from the first "N!" after "!V" to the end, or none
};
RouteHeader parse_route_header(std::string_view header);

// A route file read whole: the header made plain (also the old encoded header, whose first
// five characters alone are stored transformed), the airport lines and the four sections; the
// level section is not read. False when the file ends before its counts do, or a count line is
// not a whole number of lines (random bytes, a negative count).
bool read_route_file(std::string_view data, RouteFile& out);

// True when every record of the airport lines and the departure, enroute and arrival sections
// reaches the end of its layout (an empty line, and an airport "None selected", are no record)
// and holds no control character, and every section record is a procedure's head row ("*Proc"
// at 8) or a point whose position (50-71) reads: a file cut inside its last record, a count that
// takes the next count line for a record, or bytes put into a record, fail.
bool route_records_whole(const RouteFile& f);

// The point lines of a NAT trunc file as the route map reads them: the header line (its first
// character tells the encoding), the level section skipped, then the point section. A file
// that ends before its counts are met gives the point lines it holds.
Rows read_nat_trunc_points(std::string_view data);

// A NAT trunc name as it may stand in a header: a plain file name beginning "N!".
bool is_nat_trunc_name(std::string_view name);

// Trunc route kinds, and what line 2 of a between-points file holds.
enum class TruncKind { Between, Outbound, Inbound };
inline constexpr const char* kTruncTypeLine = "TRC";

// A trunc route file: the header "!C" + cycle + "!A" + owner, the airport record or "TRC", the
// departure section (not between points), the enroute section and the arrival section (not
// between points).
struct TruncFile {
    std::string header, type_line;
    Rows departure, enroute, arrival;
};
std::string trunc_header(std::string_view cycle, std::string_view owner);
std::string trunc_file_text(TruncKind kind, const TruncFile& f, bool encoded);

// The head of a trunc route file: the header when the first line begins "!C", then the type
// line; a first line not beginning "!C" is the type line and `header` stays empty. False for an
// empty first line or a file that ends before its type line.
bool read_trunc_head(FileLines& in, std::string& header, std::string& type_line);

// A trunc route file read whole. The header line is optional (a first line not beginning "!C"
// is the type line); sections repeat until the file ends, their empty lines skipped. False for
// an empty first line or counts beyond the file's end. `header` stays empty without one.
bool read_trunc_file(std::string_view data, TruncKind kind, TruncFile& out);
// A trunc route's type line and records hold no control character, and each of its records that
// reaches the end of the layout is a procedure's head row or a point whose position reads.
bool trunc_records_whole(const TruncFile& f);

} // namespace routebuilder
