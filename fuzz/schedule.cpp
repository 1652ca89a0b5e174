// Schedule files Flplan\Company\Schedule.sdl: read whole as the schedule planner reads them and
// loaded into the flight list for the day, the weekday and the whole schedule as the main
// window loads them, the first flight chosen.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/support/planner_context.h"
#include "shared/schedule/schedule_file.h"
#include "shared/schedule/schedule_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace sch = shared::schedule;
    fuzz::Scratch& s = fuzz::scratch();
    static const bool laid_out = (fuzz::lay_out_demo(s), true);
    (void)laid_out;
    const auto path = s.write(sch::kActualSchedule, fuzz::as_text(data, size));

    std::vector<std::string> lines;
    if (sch::read_schedule(path, lines) != sch::ScheduleStatus::ok) std::abort();
    for (const std::string& rec : lines) {
        (void)sch::aircraft_id(rec);
        (void)sch::flight_type(rec);
        (void)sch::valid_from_day(rec);
        for (int day = 1; day <= 7; ++day) (void)sch::operates_on(rec, day);
    }

    fuzz::PlannerContext c(s.install());
    planner::MAINPAGE(c.ld());
    std::string missing;
    planner::Load_APT(c.ld(), missing);
    if (!planner::AIRLN_Load(c.ld())) std::abort();
    for (std::uint8_t mode : {2, 1, 0}) {
        planner::SCHED_Load(c.ld(), mode);
        // Only records with the record layout and a validity that reads are listed.
        for (int i = 0; i < c.m().Lst_Flight.ListCount(); ++i)
            if (!sch::has_record_layout(c.m().Lst_Flight.List(i)) ||
                !sch::valid_from_day(c.m().Lst_Flight.List(i)) ||
                !sch::valid_to_day(c.m().Lst_Flight.List(i)))
                std::abort();
        if (c.m().Cbo_AIRLN.ListCount() > 0 && c.m().Cbo_AIRLN.ListIndex() < 0)
            c.m().Cbo_AIRLN.ListIndex(0);
    }
    s.check_contained();
    return 0;
}
