// Airport files as the main program's start-up loads them into the airport list: apt.dat,
// plain or encoded, after the user's UAPT.DAT.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/support/planner_context.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    static const bool laid_out = (fuzz::lay_out_demo(s), true);
    (void)laid_out;
    s.write("NAVDB\\apt.dat", fuzz::as_text(data, size));

    fuzz::PlannerContext c(s.install());
    planner::MAINPAGE(c.ld());
    std::string missing;
    planner::Load_APT(c.ld(), missing);
    if (!missing.empty()) std::abort();
    s.check_contained();
    return 0;
}
