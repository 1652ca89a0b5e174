// Runs a piece of a test in a child process and waits for it a bounded time, for tests of what
// must never block or loop (a pipe with no writer, a device that never ends): if it does, the
// child is killed and the test fails instead of holding the whole run.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

namespace travenor::testing {

inline constexpr int kTimedOut = -1;

// The exit code of `body` (its result, 0..255) run in a child process, or kTimedOut when it did
// not end within `seconds` (or died otherwise).
inline int run_within(int seconds, const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid < 0) return kTimedOut;
    if (pid == 0) std::_Exit(body()); // no exit handlers of the test framework in the child
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    for (;;) {
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : kTimedOut;
        if (r < 0) return kTimedOut;
        if (std::chrono::steady_clock::now() > end) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return kTimedOut;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace travenor::testing
