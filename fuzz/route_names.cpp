// The route builder's file and name helpers over any bytes: a file read whole as it stands,
// and route file names made from the lines of the input as if they were airport records and
// route points. A name that is a plain file name stays one once numbered, counting past the files
// of that name which exist. Nothing is written outside the installation.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/support/scratch.h"
#include "platform/fs/paths.h"
#include "platform/text/lines.h"
#include "routebuilder/core/route_names.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    const platform::fs::Installation& inst = s.fresh();
    const std::string_view text = fuzz::as_text(data, size);
    s.write("Weather\\MSG.TXT", text);
    if (routebuilder::File_Read(inst, "weather\\msg.txt") != text) std::abort();
    if (!routebuilder::File_Read(inst, "Weather\\missing.txt").empty()) std::abort();
    const std::string cut = routebuilder::Cut_CRLF(text);
    if (cut != text && cut + "\r\n" != text) std::abort();

    const auto lines = platform::text::split_lines(text).lines;
    const auto line = [&lines](std::size_t i) {
        return i < lines.size() ? std::string_view(lines[i]) : std::string_view();
    };
    const std::string names[] = {
        routebuilder::main_route_name(line(0), line(1)),
        routebuilder::alternate_route_name(line(0), line(1), line(2), line(3)),
        routebuilder::trunc_route_name(routebuilder::TruncKind::Outbound, line(0), line(1), line(2),
                                       line(3)),
        routebuilder::trunc_route_name(routebuilder::TruncKind::Between, line(0), line(1), line(2),
                                       line(3)),
    };
    for (const std::string& n : names) {
        if (n.empty()) continue;
        // A name that can be written as a file of its folder, once numbered.
        const std::string numbered = n + routebuilder::Get_FileNo(inst, n, "Flplan\\Flightplans",
                                                                  routebuilder::main_route_ext(0));
        if (platform::fs::is_plain_name(n) && !platform::fs::is_plain_name(numbered)) std::abort();
    }
    s.check_contained();
    return 0;
}
