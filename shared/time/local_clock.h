// The local wall clock: today's date and the time of day where the user sits, and the local
// time of a file's last change. A program owns one; tests set the time it reads.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "shared/time/dates.h"

namespace shared {

struct LocalTime {
    CivilDate date;
    int hour = 0, minute = 0, second = 0;
};

// Seconds since 1970-01-01 00:00 UTC as the local calendar date and time of this system.
LocalTime Local_Of(UtcSeconds t);
// A local date and time given as seconds since 1970-01-01 00:00 of the local calendar.
LocalTime Local_Of_Calendar_Seconds(std::int64_t s);
// Its inverse: the seconds since 1970-01-01 00:00 of the local calendar of a local date and time.
std::int64_t Calendar_Seconds_Of(const LocalTime& t);
// The UTC seconds of a local date and time of this system (the inverse of Local_Of).
UtcSeconds Utc_Of_Local(const LocalTime& t);

// The same day `months` calendar months later, or that month's last day when the day does not
// exist in it (31 January and one month give 28 or 29 February).
CivilDate Add_Months(const CivilDate& date, int months);

class LocalClock {
public:
    // The system's clock.
    LocalClock();
    // A clock that reads `source` (tests: a fixed "now").
    explicit LocalClock(std::function<LocalTime()> source);
    // The system's clock, or one standing at `fixed` (seconds of the local calendar) when set.
    static LocalClock Fixed_Or_System(const std::optional<std::int64_t>& fixed);

    LocalTime now() const { return source_(); }
    CivilDate today() const { return now().date; }
    void set(std::function<LocalTime()> source) { source_ = std::move(source); }

private:
    std::function<LocalTime()> source_;
};

} // namespace shared
