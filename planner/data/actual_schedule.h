// The actual schedule as the main list and the schedule planner read it.
#pragma once

#include "shared/schedule/schedule_file.h"

namespace planner {

class Program;

// Reads Flplan\Company\Schedule.sdl through the schedule reader. A damaged file is named in
// one box with its first damaged line and the flights kept, a file that cannot be read in one
// box too; the same finding of the other reader (the start-up reads the file for both) is not
// named a second time. A missing file is the caller's to say.
shared::schedule::ScheduleRecords Read_Actual_Schedule(Program& prg);

} // namespace planner
