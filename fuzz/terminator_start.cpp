// The terminator's start text as the user types it: accepted, it is "NOW" or the fixed form of
// an hour of a day from 1901 to 2036; refused, it gives one of the three messages and leaves
// the start as it was.
#include <cstdint>
#include <string>

#include "fuzz/support/fail.h"
#include "plotter/overlay/terminator.h"
#include "plotter/overlay/utc_time.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::int64_t now = plotter::UtcSeconds(2026, 12, 16, 10);
    plotter::TTerminator t(120, [now] { return now; });
    std::string error;
    if (!t.SetStartTime("05Z 05/05/05", error)) fuzz::fail("the kept start refused");
    const std::string before_text = t.startText;
    const std::int64_t before_time = t.startTime;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (t.SetStartTime(text, error)) {
        if (t.startText == "NOW") {
            if (t.startTime != now) fuzz::fail("NOW without the clock");
        } else {
            const std::string& s = t.startText;
            if (s.size() != 14 || s[2] != 'Z' || s[3] != ' ' || s[6] != '/' || s[9] != '/')
                fuzz::fail("a start text not in the fixed form");
            const std::int64_t low = plotter::UtcSeconds(1901, 1, 1, 0);
            const std::int64_t high = plotter::UtcSeconds(2036, 12, 31, 99);
            if (t.startTime < low || t.startTime > high) fuzz::fail("a start out of range");
        }
    } else {
        if (error != "Bad Hour Format" && error != "Bad DD/MM/(YY)YY format" &&
            error != "Year out of range (1901-2036)")
            fuzz::fail("an unknown message");
        if (t.startText != before_text || t.startTime != before_time)
            fuzz::fail("a refused text changed the start");
    }
    return 0;
}
