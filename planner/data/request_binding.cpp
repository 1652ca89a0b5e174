/*
 * Makes the start-up calls to the data-request library and passes their results to the planning
 * state, the debug log or the user. They need a Program whose installation folder is already
 * known.
 */
#include "planner/data/request_binding.h"

#include "planner/data/program.h"
#include "platform/ui/host.h"
#include "shared/time/utc_clock.h"
#include "shared/windows/working_folder.h"

namespace planner {

std::string Version_Text(const Program& prg) {
    return prg.name() + " V" + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) +
           "." + std::to_string(kVersionRevision);
}

void Request_Locale(Program& prg) {
    prg.fman.log_name = "_debug.log";
    if (prg.small_screen()) {
        prg.Debug_Log("!");
        return;
    }
    const std::int32_t result = prg.request().set_locale("C");
    // Logged after the locale call, so the fresh log begins with that call's result.
    prg.Debug_Log("!");
    prg.Debug_Log(std::to_string(result));
}

void Request_Version(Program& prg) {
    prg.request().set_program_version(Version_Text(prg));
}

std::int32_t Request_WorkDir(Program& prg) {
    const std::int32_t result = prg.request().set_working_folder(prg.install().folder());
    shared::Working_Folder_Set(prg.host(), result, prg.install().folder());
    // start() stops on a negative value.
    return result;
}

void Clock_UTC(Program& prg) {
    prg.fman.utc_now = shared::Get_UTC_Sec(prg.request());
}

} // namespace planner
