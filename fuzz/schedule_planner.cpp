// The schedule planner's files as its window reads them: every aircraft file's main record for
// the aircraft box and the actual schedule when the window loads, then a schedule file opened
// with OPEN Schedule. The input holds the aircraft file, the actual schedule and the opened file,
// split at "\n--8<--\n". The list only ever holds schedule records, and a refused file leaves
// it as it was.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/support/planner_context.h"
#include "planner/windows/frm_schedule.h"
#include "platform/text/lines.h"
#include "platform/ui/list_control.h"
#include "shared/schedule/schedule_file.h"
#include "shared/schedule/schedule_record.h"

namespace {

std::vector<std::string> Rows(const ui::ListControl& l) {
    std::vector<std::string> r;
    for (int i = 0; i < l.ListCount(); ++i) r.push_back(l.List(i));
    return r;
}

bool All_Records(const std::vector<std::string>& rows) {
    for (const std::string& r : rows)
        if (!shared::schedule::has_record_layout(r)) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    static const bool laid_out = (fuzz::lay_out_demo(s), true);
    (void)laid_out;
    const auto parts = fuzz::split_parts(fuzz::as_text(data, size), 3);
    const auto part = [&parts](std::size_t i) {
        return i < parts.size() ? parts[i] : std::string_view();
    };
    s.write("Aircraft\\FUZZ-ACFT.AIR", part(0));
    s.write(shared::schedule::kActualSchedule, part(1));
    const platform::fs::Path opened = s.write("Flplan\\Company\\OPENED.sdl", part(2));

    fuzz::PlannerContext c(s.install());
    ui::ComboBox airports;
    planner::Frm_SCHEDULE w(c.prg(), airports);
    w.Load();
    const std::vector<std::string> loaded = Rows(w.Lst_Schedule);
    if (!All_Records(loaded)) std::abort();
    for (const std::string& a : Rows(w.Cbo_ACFT))
        if (a.empty()) std::abort();

    c.host().queue_file(opened.string());
    w.mnu_Load.user_click();
    const std::vector<std::string> after = Rows(w.Lst_Schedule);
    if (!All_Records(after)) std::abort();
    const auto lines = platform::text::split_lines(part(2)).lines;
    if (after != loaded && after != lines) std::abort();
    s.check_contained();
    return 0;
}
