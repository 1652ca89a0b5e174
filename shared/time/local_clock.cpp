/*
 * Moves between UTC seconds, local date and time, and calendar seconds, which count a local
 * reading as if it were UTC. Local_Of and Utc_Of_Local go through the system's time zone, while
 * the calendar conversions use date arithmetic alone. LocalClock wraps a source of the current
 * time, either the system's or one fixed reading.
 */
#include "shared/time/local_clock.h"

#include <ctime>

namespace shared {

LocalTime Local_Of(UtcSeconds t) {
    const std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    LocalTime l;
    l.date = {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
    l.hour = tm.tm_hour;
    l.minute = tm.tm_min;
    l.second = tm.tm_sec;
    return l;
}

LocalTime Local_Of_Calendar_Seconds(std::int64_t s) {
    std::int64_t days = s / kSecondsPerDay, rest = s % kSecondsPerDay;
    // One second before the epoch leaves rest at -1, which becomes 86399 on day -1: 23:59:59 on 31
    // December 1969.
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    LocalTime l;
    l.date = Civil_From_Days(days);
    l.hour = static_cast<int>(rest / 3600);
    l.minute = static_cast<int>(rest / 60 % 60);
    l.second = static_cast<int>(rest % 60);
    return l;
}

std::int64_t Calendar_Seconds_Of(const LocalTime& t) {
    return Days_From_Civil(t.date.year, t.date.month, t.date.day) * kSecondsPerDay + t.hour * 3600 +
           t.minute * 60 + t.second;
}

UtcSeconds Utc_Of_Local(const LocalTime& t) {
    std::tm tm{};
    tm.tm_year = static_cast<int>(t.date.year - 1900);
    tm.tm_mon = t.date.month - 1;
    tm.tm_mday = t.date.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    // Lets mktime work out whether summer time applies; 0 would read the time as standard time.
    tm.tm_isdst = -1;
    return static_cast<UtcSeconds>(std::mktime(&tm));
}

CivilDate Add_Months(const CivilDate& date, int months) {
    const std::int64_t index = date.year * 12 + (date.month - 1) + months;
    CivilDate r;
    // Rounds down for negative indexes too, which keeps the month within 1 to 12. January 2026
    // less one month has index 24311, giving year 2025 and month 12.
    r.year = index >= 0 ? index / 12 : (index - 11) / 12;
    r.month = static_cast<int>(index - r.year * 12) + 1;
    // The last day of the target month: the day before the first of the month after it.
    const CivilDate next =
        r.month == 12 ? CivilDate{r.year + 1, 1, 1} : CivilDate{r.year, r.month + 1, 1};
    const int last = Civil_From_Days(Days_From_Civil(next.year, next.month, 1) - 1).day;
    // 31 January 2026 plus one month becomes 28 February.
    r.day = date.day <= last ? date.day : last;
    return r;
}

LocalClock::LocalClock()
    : source_([] { return Local_Of(static_cast<UtcSeconds>(std::time(nullptr))); }) {}

LocalClock::LocalClock(std::function<LocalTime()> source) : source_(std::move(source)) {}

LocalClock LocalClock::Fixed_Or_System(const std::optional<std::int64_t>& fixed) {
    if (!fixed) return LocalClock();
    const LocalTime t = Local_Of_Calendar_Seconds(*fixed);
    // The reading is captured by value, so this clock stands still at it and the time zone plays
    // no part.
    return LocalClock([t] { return t; });
}

} // namespace shared
