// Airport set files Weather\METAR\SETS\*.MST: any text read as a set. The lines of a set read
// back as the same set, with the file's name standing for an empty remark.
#include <cstdint>
#include <cstdlib>

#include "fuzz/support/scratch.h"
#include "planner/windows/weather_sets.h"
#include "platform/text/lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto lines = platform::text::split_lines(fuzz::as_text(data, size)).lines;
    const planner::AirportSet set = planner::Airport_Set(lines);
    if (!lines.empty() && set.entries.size() + 1 != lines.size()) std::abort();
    const auto written = planner::Airport_Set_Lines(set, "SET.MST");
    const auto again = platform::text::split_lines(platform::text::join_crlf(written)).lines;
    const planner::AirportSet back = planner::Airport_Set(again);
    if (back.entries != set.entries) std::abort();
    if (back.remark != (set.remark.empty() ? "SET.MST" : set.remark)) std::abort();
    return 0;
}
