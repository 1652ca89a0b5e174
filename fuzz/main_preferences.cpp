// XVK.INI as the main program reads it at start-up (the preferences and the developer key), then
// saved by the main program and read again by a second start: the developer key reads back as
// it was read, whatever else the file holds.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/support/planner_context.h"
#include "planner/data/preferences.h"
#include "planner/mainwin/main_program.h"
#include "platform/ui/test_host.h"

namespace {

struct Started {
    explicit Started(const platform::fs::Installation& inst) : p(options(inst, host)) { p.start(); }
    ui::TestHost host;
    planner::MainProgram p;

private:
    static ui::ProgramOptions options(const platform::fs::Installation& inst, ui::TestHost& h) {
        ui::ProgramOptions o;
        o.install_dir = inst.root().string();
        o.host = &h;
        return o;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    static const bool laid_out = (fuzz::lay_out_demo(s), true);
    (void)laid_out;
    s.write(planner::kPrefFile, fuzz::as_text(data, size));
    // The start-up asks only that the navigation indexes exist.
    s.write("NAVDB\\map.ind", "");

    std::string key;
    {
        Started first(s.install());
        key = first.p.dev_key_setting();
        first.p.Save_Preferences();
    }
    Started second(s.install());
    if (second.p.dev_key_setting() != key) std::abort();
    s.check_contained();
    return 0;
}
