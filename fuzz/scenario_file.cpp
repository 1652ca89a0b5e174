// Scenario files Flplan\EROPS\*, plain or encoded, opened in the STOPS/EROPS scenario editor. A
// file the editor refuses leaves its list and title as they were; one it takes, a file of
// airport lines only, becomes the list whole.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/support/planner_context.h"
#include "planner/scenario/frm_stops.h"
#include "planner/scenario/scenario_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    static const bool laid_out = (fuzz::lay_out_demo(s), true);
    (void)laid_out;
    const std::string_view text = fuzz::as_text(data, size);
    s.write("Flplan\\EROPS\\FUZZ.000", text);

    fuzz::PlannerContext c(s.install());
    planner::Frm_STOPS stops(c.prg());
    stops.Load();
    const std::vector<std::string> before = {"EIDW             S  ", "KBOS         S      "};
    for (const std::string& l : before) stops.Lst_EAPT.AddItem(l);
    stops.Lbl_ScenFILE.Caption("EIDWKBOS.000");

    const bool taken = stops.SC_OPEN("Flplan\\EROPS\\FUZZ.000");
    const std::optional<planner::ScenarioFile> parsed = planner::Parse_Scenario(text);
    if (taken != parsed.has_value()) std::abort();
    if (!taken) {
        if (stops.Lbl_ScenFILE.Caption() != "EIDWKBOS.000") std::abort();
        if (stops.Lst_EAPT.ListCount() != 2) std::abort();
        for (int i = 0; i < 2; ++i)
            if (stops.Lst_EAPT.List(i) != before[static_cast<std::size_t>(i)]) std::abort();
    } else {
        if (stops.Lbl_ScenFILE.Caption() != parsed->title) std::abort();
        if (stops.Lst_EAPT.ListCount() != static_cast<int>(parsed->lines.size())) std::abort();
        if (stops.Lst_EAPT.ListIndex() != -1) std::abort();
        // Only airport lines are taken, and what was read saves back to the same lines.
        for (const std::string& l : parsed->lines)
            if (!planner::Scenario_Line_Readable(l)) std::abort();
        planner::ScenarioFile again{parsed->title, parsed->lines};
        const platform::fs::Path out = s.install().resolve("Flplan\\EROPS\\AGAIN.000");
        if (!planner::Write_Scenario(platform::fs::Place::in_own_folder(out), again, 0))
            std::abort();
        const std::optional<planner::ScenarioFile> back = planner::Read_Scenario(out);
        // A title beginning at 128 or above reads back as encoded: only compare plain files.
        const bool plain =
            parsed->title.empty() || static_cast<unsigned char>(parsed->title[0]) < 128;
        if (plain && (!back || back->lines != parsed->lines)) std::abort();
    }
    s.check_contained();
    return 0;
}
