/*
 * Holds a program's start while the marker file XVK.CFG exists. It starts the set-up tool, polls
 * the file and reports the result in a box. The file alone decides the result; the tool's end or
 * the time limit only ends the wait.
 */
#include "shared/windows/setup_completion.h"

#include <thread>

#include "platform/fs/paths.h"
#include "platform/ui/host.h"
#include "shared/windows/suite_programs.h"

namespace shared {

void Complete_Setup(ui::Host& h, const platform::fs::Installation& inst, const SetupWait& wait) {
    if (!inst.file_exists("XVK.CFG")) return;
    h.MsgBox("Going to complete Setup first ...  ", ui::vbOKOnly | ui::vbExclamation,
             "INCOMPLETE DATA ERROR ...");
    if (!Start_Suite(h, inst, "XVK_DSET.exe")) {
        // Without the set-up tool nothing was completed; saying so is the honest answer.
        h.MsgBox("Setup program XVK_DSET.exe not found: Setup not completed !   ",
                 ui::vbOKOnly | ui::vbCritical, "INCOMPLETE DATA ERROR ...");
        return;
    }
    const auto until = std::chrono::steady_clock::now() + wait.limit;
    // With `running` unset the loop body is skipped. Each round handles pending window events,
    // then sleeps 200 ms, which holds the polling to about five rounds a second.
    while (inst.file_exists("XVK.CFG") && wait.running && wait.running() &&
           std::chrono::steady_clock::now() < until) {
        h.do_events();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    if (!inst.file_exists("XVK.CFG"))
        h.MsgBox("Setup completed !", ui::vbOKOnly | ui::vbInformation);
    else
        h.MsgBox("Setup not completed !   ", ui::vbOKOnly | ui::vbCritical,
                 "INCOMPLETE DATA ERROR ...");
}

} // namespace shared
