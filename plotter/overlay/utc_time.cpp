/*
 * Converts between calendar fields and seconds through a day count, leaving the calendar
 * arithmetic to the shared date functions.
 */
#include "plotter/overlay/utc_time.h"

#include "shared/time/dates.h"

namespace plotter {

std::int64_t DaysFromCivil(int year, int month, int day) {
    return shared::Days_From_Civil(year, month, day);
}

std::int64_t UtcSeconds(int year, int month, int day, std::int64_t hour) {
    return DaysFromCivil(year, month, day) * shared::kSecondsPerDay + hour * 3600;
}

UtcFields UtcFieldsOf(std::int64_t seconds) {
    std::int64_t days = seconds / shared::kSecondsPerDay;
    std::int64_t in_day = seconds % shared::kSecondsPerDay;
    // Division rounds towards zero, so second -1 first gives day 0 and -1; the correction makes it
    // day -1, 23:59:59.
    if (in_day < 0) in_day += shared::kSecondsPerDay, --days; // before 1970
    const shared::CivilDate date = shared::Civil_From_Days(days);
    UtcFields f;
    f.year = static_cast<int>(date.year);
    f.month = date.month;
    f.day = date.day;
    f.hour = static_cast<int>(in_day / 3600);
    f.minute = static_cast<int>(in_day % 3600 / 60);
    f.second = static_cast<int>(in_day % 60);
    return f;
}

bool IsCalendarDate(int year, int month, int day) {
    if (month < 1 || month > 12 || day < 1 || day > 31) return false;
    const shared::CivilDate back =
        shared::Civil_From_Days(shared::Days_From_Civil(year, month, day));
    // A day past the month's end runs into the next month, so 31/02 comes back in March and the
    // month differs.
    return back.month == month && back.day == day;
}

} // namespace plotter
