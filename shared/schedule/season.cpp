/*
 * Turns a calendar day into the season it lies in or the next summer or winter, by comparing day
 * numbers with the last Sundays of March and October.
 */
#include "shared/schedule/season.h"

namespace shared::schedule {

namespace {

std::int64_t Days(const CivilDate& d) {
    return Days_From_Civil(d.year, d.month, d.day);
}

} // namespace

CivilDate Last_Sun(std::int64_t year, int month) {
    // 1970-01-01 was a Thursday: day 0 has weekday 5 counted from Sunday = 1.
    const std::int64_t days = Days_From_Civil(year, month, 31);
    // Weekday of the 31st, Sunday = 1; the added 7 keeps it positive before 1970. 31 October 2024
    // is a Thursday: w = 5, giving 32 - 5 = 27.
    const int w = static_cast<int>(((days + 4) % 7 + 7) % 7) + 1;
    return CivilDate{year, month, w == 1 ? 31 : 32 - w};
}

CivilDate Season::to() const {
    return Civil_From_Days(Days(next) - 1);
}

Season current_season(const CivilDate& today) {
    const std::int64_t y = today.year, t = Days(today);
    const CivilDate m = Last_Sun(y, 3), o = Last_Sun(y, 10);
    if (t < Days(m)) return {Last_Sun(y - 1, 10), m};
    if (t < Days(o)) return {m, o};
    return {o, Last_Sun(y + 1, 3)};
}

Season next_summer(const CivilDate& today) {
    const std::int64_t y = today.year;
    const CivilDate m = Last_Sun(y, 3);
    // On the changeover day itself this test fails, so the summer starting today is not "next".
    if (Days(today) < Days(m)) return {m, Last_Sun(y, 10)};
    return {Last_Sun(y + 1, 3), Last_Sun(y + 1, 10)};
}

Season next_winter(const CivilDate& today) {
    const std::int64_t y = today.year;
    const CivilDate o = Last_Sun(y, 10);
    if (Days(today) < Days(o)) return {o, Last_Sun(y + 1, 3)};
    return {Last_Sun(y + 1, 10), Last_Sun(y + 2, 3)};
}

} // namespace shared::schedule
