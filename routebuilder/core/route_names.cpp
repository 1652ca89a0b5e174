/*
 * Builds file names from fixed columns of airport, procedure and waypoint lines, and finds a free
 * numbered extension by probing the installation. The route name builders touch no files and pass
 * the joined text through Clean_File_Name as their last step. Get_FileNo takes such a name with
 * its extension and returns the extension with the number added, not a full path.
 */
#include "routebuilder/core/route_names.h"

#include "platform/fs/paths.h"
#include "shared/navdb/route_record.h"
#include "shared/segment/file_name.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace routebuilder {
namespace {

using shared::navdb::RouteRecord;

std::string icao(std::string_view apt) {
    return std::string(shared::Cols(apt, 1, 4));
}

} // namespace

std::string trunc_point_name(std::string_view point) {
    return std::string(
               shared::Cols(point, RouteRecord::KeyRegion.first, RouteRecord::KeyRegion.last())) +
           std::string(shared::RTrim(
               shared::Cols(point, RouteRecord::Ident.first, RouteRecord::Ident.last())));
}

// Bit 2 is tested first, so flags of 3 give ".M".
std::string main_route_ext(std::uint8_t track_flags) {
    if (track_flags & 2) return ".M";
    if (track_flags & 1) return ".D";
    return ".";
}

std::string main_route_name(std::string_view apt1, std::string_view apt2) {
    return shared::Clean_File_Name(icao(apt1) + icao(apt2));
}

std::string alternate_route_name(std::string_view apt1, std::string_view apt2,
                                 std::string_view first_departure, std::string_view last_arrival) {
    // Blank procedure columns add nothing: two blank records between EDDF and KJFK give
    // "EDDF_KJFK" before cleaning.
    const auto proc = [](std::string_view rec) {
        return std::string(shared::RTrim(shared::Cols(rec, 1, 6)));
    };
    return shared::Clean_File_Name(icao(apt1) + proc(first_departure) + "_" + icao(apt2) +
                                   proc(last_arrival));
}

std::string trunc_route_name(TruncKind kind, std::string_view apt1, std::string_view apt2,
                             std::string_view first_point, std::string_view last_point) {
    switch (kind) {
    case TruncKind::Outbound:
        return shared::Clean_File_Name("O@" + icao(apt1) + "_" + trunc_point_name(last_point));
    case TruncKind::Inbound:
        return shared::Clean_File_Name("I@" + icao(apt2) + "_" + trunc_point_name(first_point));
    case TruncKind::Between:
        // Leaves the switch for the return below, which also gives a result for a value outside
        // the enumerators.
        break;
    }
    return shared::Clean_File_Name("T@" + trunc_point_name(first_point) + "_" +
                                   trunc_point_name(last_point));
}

std::string Get_FileNo(const platform::fs::Installation& inst, std::string_view name,
                       std::string_view folder, std::string_view ext) {
    const bool two = ext.size() >= 2 && (ext[1] == 'D' || ext[1] == 'M');
    const int limit = two ? 99 : 999;
    // Up to the limit the result is four characters long: "." becomes ".001" and ".M" becomes
    // ".M01". The size test keeps the unsigned subtraction from wrapping for a longer ext.
    const std::size_t digits = ext.size() < 4 ? 4 - ext.size() : 0;
    const auto numbered = [&](int n) {
        std::string d = std::to_string(n);
        if (d.size() < digits) d.insert(0, digits - d.size(), '0');
        return std::string(ext) + d;
    };
    const std::string base = std::string(folder) + "\\" + std::string(name);
    // Counting starts at 1, so a gap left by a deleted file is filled before higher numbers are
    // used.
    int n = 1;
    while (n <= limit && inst.exists(base + numbered(n))) ++n;
    return numbered(n);
}

std::string Cut_CRLF(std::string_view text) {
    if (text.size() >= 2 && text.substr(text.size() - 2) == "\r\n") text.remove_suffix(2);
    return std::string(text);
}

std::string File_Read(const platform::fs::Installation& inst, std::string_view path) {
    std::string data;
    // A failed read returns a new empty string, so nothing it may have left in data gets out.
    if (!inst.read_file(path, data)) return {};
    return data;
}

} // namespace routebuilder
