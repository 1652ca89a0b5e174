// The processor time of the calling thread, user and system: on a shared machine the wall clock
// also counts the time others had the processor, so same-run ratios are taken on this.
#pragma once

#include <ctime>

namespace bench_time {

// Seconds of this thread's processor time that `f()` took.
template <class F> double Thread_Seconds(F&& f) {
    const auto now = [] {
        timespec t{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    const double t0 = now();
    f();
    return now() - t0;
}

} // namespace bench_time
