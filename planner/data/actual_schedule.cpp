/*
 * Reads the schedule and shows a message box for a damaged or unreadable file, remembering in the
 * program what was last said so that two readers do not repeat it.
 */
#include "planner/data/actual_schedule.h"

#include "planner/data/program.h"
#include "platform/ui/host.h"

namespace planner {

namespace sch = shared::schedule;

shared::schedule::ScheduleRecords Read_Actual_Schedule(Program& prg) {
    const auto path = prg.install().resolve(sch::kActualSchedule);
    sch::ScheduleRecords read = sch::read_schedule_records(path);
    const bool too_large = read.status == sch::ScheduleStatus::too_large;
    const bool unreadable = too_large || read.status == sch::ScheduleStatus::read_failed;
    if (read.damaged_line == 0 && !unreadable) {
        // A good read forgets the last finding, so the same damage is named again if it comes
        // back.
        prg.schedule_damage_named.clear();
        return read;
    }
    const std::string text =
        too_large ? std::string("Schedule File Schedule.sdl can not be read : it is too large for "
                                "a schedule (more than 4 MB) ..  ")
        : unreadable ? std::string("Schedule File Schedule.sdl can not be read ..  ")
                     : sch::damaged_text("Schedule.sdl", read);
    // The records are part of the comparison but not of the box, so the same message with other
    // flights counts as new.
    std::string said = text;
    for (const std::string& r : read.records) said += '\n' + r;
    if (said == prg.schedule_damage_named) return read;
    prg.schedule_damage_named = said;
    prg.host().MsgBox(text, ui::vbOKOnly | ui::vbExclamation, "FILE ERROR ..");
    return read;
}

} // namespace planner
