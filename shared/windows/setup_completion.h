// A new installation is completed by the set-up tool before a program reads it: while XVK.CFG
// lies in the installation folder the program starts the set-up tool and waits for it.
#pragma once

#include <chrono>
#include <functional>

namespace platform::fs {
class Installation;
}
namespace ui {
class Host;
}

namespace shared {

struct SetupWait {
    // Whether the started set-up tool still runs; unset, it has ended at once.
    std::function<bool()> running;
    // How long the wait lasts at most.
    std::chrono::milliseconds limit{std::chrono::minutes(30)};
};

// When XVK.CFG is present: says so, starts XVK_DSET.exe and waits until XVK.CFG is gone or the
// set-up tool has ended; only a gone XVK.CFG is a completed set-up (a stopped set-up keeps the
// file). Missing set-up tool, stopped set-up and completion each say so in a box. The caller
// goes on in every case.
void Complete_Setup(ui::Host& host, const platform::fs::Installation& inst, const SetupWait& wait);

} // namespace shared
