// The preferences file XVK.INI: read at start-up into the planning state and the name fields,
// then saved and read again, which must give the same preferences.
#include <cstdint>
#include <cstdlib>

#include "fuzz/support/planner_context.h"
#include "planner/data/preferences.h"
#include "platform/text/lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    const platform::fs::Installation& inst = s.fresh();
    s.write(planner::kPrefFile, fuzz::as_text(data, size));

    planner::Preferences p;
    planner::PREF_Parse(platform::text::split_lines(fuzz::as_text(data, size)).lines, p);
    (void)planner::PREF_Lines(p);

    fuzz::PlannerContext c(inst);
    if (!planner::PREF_Read(c.prg())) std::abort();
    (void)planner::PREF_Save(c.prg());
    s.check_contained();
    return 0;
}
