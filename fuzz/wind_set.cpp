// Wind set files Weather\*.WCF: any text read as the seven weather slots. Only plain file
// names reach a slot, a short file changes none, and the slots written back read back the same.
#include <cstdint>
#include <cstdlib>

#include "fuzz/support/scratch.h"
#include "planner/windows/weather_sets.h"
#include "platform/fs/paths.h"
#include "platform/text/lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto lines = platform::text::split_lines(fuzz::as_text(data, size)).lines;
    const auto slots = planner::Wind_Set_Slots(lines);
    if (!slots) {
        if (lines.size() >= planner::kWeatherSlots) std::abort();
        return 0;
    }
    for (const std::string& name : *slots)
        if (name != planner::kNoSlotFile && !platform::fs::is_plain_name(name)) std::abort();
    const auto back = planner::Wind_Set_Slots(planner::Wind_Set_Lines(*slots));
    if (!back || *back != *slots) std::abort();
    return 0;
}
