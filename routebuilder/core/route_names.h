// The names the route builder proposes for the files it saves, and the numbered extension of a
// new file.
#pragma once

#include "routebuilder/core/route_file.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::fs {
class Installation;
}

namespace routebuilder {

// The extension of a main route by the autorouter's track flags: ".M" for a minimal-time
// track (bit 2), ".D" for a ground-distance track (bit 1), "." otherwise.
std::string main_route_ext(std::uint8_t track_flags);

// DEP4 DES4: the ICAO columns of the two airport records run together.
std::string main_route_name(std::string_view apt1, std::string_view apt2);

// APT1 P1 "_" APT2 P2: the airports' ICAO columns, the first departure record's and the last
// arrival record's procedure names (trailing blanks removed).
std::string alternate_route_name(std::string_view apt1, std::string_view apt2,
                                 std::string_view first_departure, std::string_view last_arrival);

// Region (the waypoint key's first two columns) and ident, trailing blanks cut, of a route
// point: how trunc and NAT trunc file names name their end points.
std::string trunc_point_name(std::string_view point);

// "O@" + departure ICAO + "_" + region and ident of the last point; "I@" + destination ICAO +
// "_" + region and ident of the first point; "T@" + first point + "_" + last point.
std::string trunc_route_name(TruncKind kind, std::string_view apt1, std::string_view apt2,
                             std::string_view first_point, std::string_view last_point);

// ext followed by the lowest number n for which folder\name + ext + n does not exist: three
// digits after ".", two after ".D" or ".M"; with every number up to 999 (99) taken, 1000 (100).
std::string Get_FileNo(const platform::fs::Installation& inst, std::string_view name,
                       std::string_view folder, std::string_view ext);

// The text without one trailing CR LF.
std::string Cut_CRLF(std::string_view text);

// The whole content of a file, empty when it cannot be read.
std::string File_Read(const platform::fs::Installation& inst, std::string_view path);

} // namespace routebuilder
